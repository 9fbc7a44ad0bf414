/*
 * Turns SVG drawings into pixels with librsvg and Cairo, lays bitmaps over one another, and
 * encodes them as PNG or JPEG with GdkPixbuf. Cairo works straight on the bitmap's own pixel
 * vector, so there is nothing to copy back after drawing, but the vector must stay alive and
 * unresized while a surface or context refers to it. Encoding first converts the premultiplied
 * pixels to separate channels.
 */
#include "baker/bitmap.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>

#include "baker/support.h"
#include "engine/core/unique.h"

namespace tavorin::art {
namespace {

using Surface = Unique<cairo_surface_t, cairo_surface_destroy>;
using Context = Unique<cairo_t, cairo_destroy>;

/// Cairo takes writable pixels even for a surface that it only reads.
Surface surfaceOf(const Bitmap& bitmap) {
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(bitmap.pixels.data()));
    return Surface(
        cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height, bitmap.width * 4));
}

// The surface wrapper ends with this function, but cairo_create takes a reference of its own, so
// the surface lives as long as the context.
Context contextOf(Bitmap& bitmap) {
    return Context(cairo_create(surfaceOf(bitmap).get()));
}

/// Without alpha, what is transparent comes out black.
std::vector<guchar> toChannels(const Bitmap& bitmap, bool hasAlpha) {
    std::vector<guchar> channels;
    channels.reserve(bitmap.pixels.size() * 4);
    for (const std::uint32_t pixel : bitmap.pixels) {
        const std::uint32_t alpha = pixel >> 24;
        const bool isBlended = hasAlpha && alpha != 0 && alpha != 255;
        for (const int shift : {16, 8, 0}) {
            const std::uint32_t channel = (pixel >> shift) & 255;
            // Undoes the premultiplying, rounded to nearest: a channel of 64 under alpha 128 gives
            // (64 * 255 + 64) / 128 = 128. Alpha 0 is left out above because it would divide by
            // zero.
            channels.push_back(static_cast<guchar>(isBlended ? (channel * 255 + alpha / 2) / alpha : channel));
        }
        if (hasAlpha) channels.push_back(static_cast<guchar>(alpha));
    }
    return channels;
}

}  // namespace

Bitmap Bitmap::render(const Drawing& drawing, double scale) {
    // Part of a pixel still needs a whole one: a width of 15 at scale 0.5 takes 8 pixels, while
    // the viewport stays 7.5 wide so that the drawing is not stretched.
    Bitmap bitmap(static_cast<int>(std::ceil(drawing.width * scale)),
                  static_cast<int>(std::ceil(drawing.height * scale)));
    const RsvgRectangle viewport{.width = drawing.width * scale, .height = drawing.height * scale};
    g_autoptr(GError) error = nullptr;
    const Unique<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(drawing.svg.data()), drawing.svg.size(), &error));
    if (!handle || !rsvg_handle_render_document(handle.get(), contextOf(bitmap).get(), &viewport, &error)) {
        throw ArtError("cannot be drawn: {}", error->message);
    }
    return bitmap;
}

Area Bitmap::visibleArea() const {
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Premultiplied colours are 0 wherever alpha is, so a single comparison finds the
            // fully transparent pixels.
            if (at(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    return right < 0 ? Area{0, 0, 1, 1} : Area{left, top, right - left + 1, bottom - top + 1};
}

Bitmap Bitmap::cropped(const Area& area) const {
    Bitmap piece(area.width, area.height);
    // The negative offset moves the area's corner to 0, 0. Cairo clips the rest, and any part of
    // the area outside this bitmap stays transparent.
    piece.paste(*this, -area.x, -area.y);
    return piece;
}

void Bitmap::paste(const Bitmap& other, int x, int y) {
    const Context context = contextOf(*this);
    cairo_set_source_surface(context.get(), surfaceOf(other).get(), x, y);
    cairo_paint(context.get());
}

std::string Bitmap::encodeFor(std::string_view path) const {
    const bool isPng = !path.ends_with(".jpg");
    const std::vector<guchar> channels = toChannels(*this, isPng);
    // The image borrows the channels instead of copying them, so they must outlive it. Its rows
    // are packed without padding, hence the explicit row length.
    g_autoptr(GdkPixbuf) image = gdk_pixbuf_new_from_data(channels.data(), GDK_COLORSPACE_RGB, isPng, 8, width, height,
                                                          width * (isPng ? 4 : 3), nullptr, nullptr);
    g_autofree gchar* bytes = nullptr;
    gsize size = 0;
    g_autoptr(GError) error = nullptr;
    if (!gdk_pixbuf_save_to_buffer(image, &bytes, &size, isPng ? "png" : "jpeg", &error,
                                   isPng ? "compression" : "quality", isPng ? "2" : "93", nullptr)) {
        throw ArtError("cannot be encoded: {}", error->message);
    }
    return {bytes, size};
}

}  // namespace tavorin::art
