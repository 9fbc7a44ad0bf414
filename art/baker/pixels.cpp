#include "baker/pixels.h"

#include <fstream>
#include <optional>

#include "baker/support.h"
#include "engine/draw/pictureBands.h"
#include "engine/draw/pictureFile.h"
#include "engine/draw/pixelFile.h"

namespace tavorin::art {
namespace {

namespace fs = std::filesystem;

/// A JPEG of more bytes than this for each of its pixels is a photograph or a painting, whose pixels never compress to
/// its size, where the game's masks take a fiftieth of a byte: it is not decoded to find out, as every bake would.
constexpr double jpegBytesPerPixelKept = 1.0 / 16;

/// The stamp of the pixel file that is there, if it can be read.
std::optional<std::string> stampThere(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const auto header = in ? pixelFile::readHeader(in) : std::nullopt;
    return header ? std::optional(header->stamp) : std::nullopt;
}

/// The pixels of the file as the client's own decoder gives them, premultiplied.
std::optional<std::vector<Tint>> decoded(PictureFile& picture) {
    std::vector<Tint> pixels(std::size_t{1} * picture.width() * picture.height());
    const auto rowAt = [&](int y) { return &pixels[std::size_t{1} * y * picture.width()]; };
    if (!picture.read(rowAt, 0, picture.width(), picture.height())) return std::nullopt;
    return pixels;
}

}  // namespace

bool keepPixels(const fs::path& file) {
    const fs::path kept = pixelFile::of(file);
    const bool isJpeg = pictureBands::isJpeg(file);
    const std::string bytes = file.extension() == ".png" || isJpeg ? readFile(file) : std::string();
    const auto size = isJpeg ? pictureBands::jpegSize(bytes) : pictureBands::pngSize(bytes);
    if (!size || bytes.size() < 16 || (isJpeg && bytes.size() > jpegBytesPerPixelKept * size->width * size->height)) {
        fs::remove(kept);
        return false;
    }
    const std::string stamp = pictureBands::stampOf(bytes.size(), std::string_view(bytes).substr(bytes.size() - 16),
                                                    pixelFile::rowsPerPart(size->width));
    if (stampThere(kept) == stamp) return true;

    const auto picture = PictureFile::open(file);
    const auto pixels = picture ? decoded(*picture) : std::nullopt;
    if (!pixels) throw ArtError("cannot be decoded");
    std::string keeping = pixelFile::encode(picture->width(), picture->height(), picture->isOpaque(), stamp,
                                            reinterpret_cast<const std::uint8_t*>(pixels->data()));
    // A JPEG is kept only where its pixels cost no room: they decode far faster, but so do its bands.
    if (isJpeg && keeping.size() > bytes.size()) {
        fs::remove(kept);
        return false;
    }
    writeFile(kept, keeping);
    return true;
}

}  // namespace tavorin::art
