#include "baker/pixels.h"

#include <librsvg/rsvg.h>

#include <fstream>
#include <optional>

#include "baker/support.h"
#include "engine/draw/pictureBands.h"
#include "engine/draw/pixelFile.h"

namespace tavorin::art {
namespace {

namespace fs = std::filesystem;

/// Of these, the image library's pixels are the very ones that the client's PNG decoder gives.
bool isPlainPng(std::string_view bytes) {
    constexpr int bitDepth = 24, colourType = 25, interlace = 28;
    if (!pictureBands::pngSize(bytes) || bytes.size() <= interlace + 16) return false;
    const auto colour = static_cast<std::uint8_t>(bytes[colourType]);
    return bytes[bitDepth] == 8 && (colour == 2 || colour == 6) && bytes[interlace] == 0;
}

GdkPixbuf* decoded(std::string_view bytes) {
    g_autoptr(GdkPixbufLoader) loader = gdk_pixbuf_loader_new_with_type("png", nullptr);
    if (!loader) throw ArtError("cannot read PNG files");
    g_autoptr(GError) error = nullptr;
    if (!gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(bytes.data()), bytes.size(), &error) ||
        !gdk_pixbuf_loader_close(loader, &error)) {
        throw ArtError("cannot be read: {}", error->message);
    }
    return GDK_PIXBUF(g_object_ref(gdk_pixbuf_loader_get_pixbuf(loader)));
}

/// The stamp of the pixel file that is there, if it can be read.
std::optional<std::string> stampThere(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const auto header = in ? pixelFile::readHeader(in) : std::nullopt;
    return header ? std::optional(header->stamp) : std::nullopt;
}

}  // namespace

void keepPixels(const fs::path& file) {
    const fs::path kept = pixelFile::of(file);
    const std::string bytes = file.extension() == ".png" ? readFile(file) : std::string();
    if (!isPlainPng(bytes)) {
        fs::remove(kept);
        return;
    }
    const std::string stamp = pictureBands::stampOf(bytes.size(), std::string_view(bytes).substr(bytes.size() - 16),
                                                    pixelFile::rowsPerPart(pictureBands::pngSize(bytes)->width));
    if (stampThere(kept) == stamp) return;

    g_autoptr(GdkPixbuf) image = decoded(bytes);
    const int width = gdk_pixbuf_get_width(image), height = gdk_pixbuf_get_height(image);
    const bool hasAlpha = gdk_pixbuf_get_has_alpha(image);
    const int channels = gdk_pixbuf_get_n_channels(image), stride = gdk_pixbuf_get_rowstride(image);
    const guint8* rows = gdk_pixbuf_read_pixels(image);
    std::vector<std::uint8_t> pixels(std::size_t{4} * width * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const guint8* from = rows + std::size_t{1} * y * stride + std::size_t{1} * x * channels;
            std::uint8_t* into = &pixels[(std::size_t{1} * y * width + x) * 4];
            const int alpha = hasAlpha ? from[3] : 255;
            for (int channel = 0; channel < 3; ++channel) {
                into[channel] = alpha == 255 ? from[channel] : pixelFile::premultiplied(from[channel], alpha);
            }
            into[3] = static_cast<std::uint8_t>(alpha);
        }
    }
    writeFile(kept, pixelFile::encode(width, height, !hasAlpha, stamp, pixels.data()));
}

}  // namespace tavorin::art
