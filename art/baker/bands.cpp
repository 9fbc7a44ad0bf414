#include "baker/bands.h"

#include <librsvg/rsvg.h>

#include <fstream>

#include "baker/support.h"
#include "engine/draw/pictureBands.h"

namespace tavorin::art {

namespace fs = std::filesystem;
namespace bands = pictureBands;

namespace {

bool isPlainPng(std::string_view bytes) {
    constexpr int bitDepth = 24, colourType = 25, interlace = 28;
    const auto colour = static_cast<std::uint8_t>(bytes[colourType]);
    return bytes[bitDepth] == 8 && (colour == 2 || colour == 6) && bytes[interlace] == 0;
}

GdkPixbuf* decoded(std::string_view bytes) {
    g_autoptr(GdkPixbufLoader) loader = gdk_pixbuf_loader_new_with_type("png", nullptr);
    if (!loader) throw ArtError("cannot read PNG files");
    g_autoptr(GError) error = nullptr;
    if (!gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(bytes.data()), bytes.size(), &error) ||
        !gdk_pixbuf_loader_close(loader, &error)) {
        throw ArtError("cannot be cut into bands: {}", error->message);
    }
    return GDK_PIXBUF(g_object_ref(gdk_pixbuf_loader_get_pixbuf(loader)));
}

std::string encoded(GdkPixbuf* image) {
    g_autofree gchar* bytes = nullptr;
    gsize size = 0;
    g_autoptr(GError) error = nullptr;
    if (!gdk_pixbuf_save_to_buffer(image, &bytes, &size, "png", &error, "compression", "2", nullptr)) {
        throw ArtError("band cannot be encoded: {}", error->message);
    }
    return {bytes, size};
}

}  // namespace

void cutIntoBands(const fs::path& file) {
    // Most pictures are small: their head is enough.
    std::string head(29, '\0');
    std::ifstream(file, std::ios::binary).read(head.data(), std::ssize(head));
    const auto size = bands::pngSize(head);
    const int rows = size && isPlainPng(head) ? bands::rowsPerBand(*size) : 0;
    const fs::path folder = bands::folderOf(file);
    if (rows == 0) {
        fs::remove_all(folder);
        return;
    }
    const std::string bytes = readFile(file);
    const std::string stamp = bands::stampOf(bytes.size(), std::string_view(bytes).substr(bytes.size() - 16), rows);
    std::error_code unreadable;
    if (fs::exists(folder / "stamp", unreadable) && readFile(folder / "stamp") == stamp) return;

    // The stamp goes last, so that bands left half written are never taken.
    fs::remove_all(folder);
    g_autoptr(GdkPixbuf) whole = decoded(bytes);
    for (int top = 0, band = 0; top < size->height; top += rows, ++band) {
        g_autoptr(GdkPixbuf) piece =
            gdk_pixbuf_new_subpixbuf(whole, 0, top, size->width, std::min(rows, size->height - top));
        writeFile(bands::bandFile(file, band), encoded(piece));
    }
    writeFile(folder / "stamp", stamp);
}

}  // namespace tavorin::art
