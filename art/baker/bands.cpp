#include "baker/bands.h"

#include <SDL_image.h>
#include <jpeglib.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "baker/support.h"
#include "engine/draw/pictureBands.h"

namespace tavorin::art {

namespace fs = std::filesystem;
namespace bands = pictureBands;

namespace {

// A JPEG is cut from its coded blocks, as they are: no pixel is coded again, and a band decodes to the very rows of
// the whole, apart from its margins.

[[noreturn]] void failJpeg(j_common_ptr coder) {
    char message[JMSG_LENGTH_MAX];
    (*coder->err->format_message)(coder, message);
    throw ArtError("cannot be cut into bands: {}", message);
}

struct JpegErrors : jpeg_error_mgr {
    JpegErrors() {
        jpeg_std_error(this);
        error_exit = failJpeg;
        output_message = [](j_common_ptr) {};
    }
};

struct CodedJpeg {
    explicit CodedJpeg(std::string_view bytes) {
        source.err = &errors;
        jpeg_create_decompress(&source);
        jpeg_mem_src(&source, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        jpeg_read_header(&source, TRUE);
    }
    ~CodedJpeg() { jpeg_destroy_decompress(&source); }
    CodedJpeg(const CodedJpeg&) = delete;
    CodedJpeg& operator=(const CodedJpeg&) = delete;

    /// Whether its bands decode to the rows of the whole: colours that the client decodes in one way, and blocks no
    /// taller than a band's margin.
    bool isCuttable() const {
        const bool isColour = source.jpeg_color_space == JCS_YCbCr && source.num_components == 3;
        const bool isGray = source.jpeg_color_space == JCS_GRAYSCALE && source.num_components == 1;
        return (isColour || isGray) && source.max_v_samp_factor * DCTSIZE <= bands::jpegMargin;
    }

    /// Its rows from `first` to `end`, which start a row of blocks unless `end` is the last, as a JPEG of their own.
    std::string rows(int first, int end) {
        if (!blocks) blocks = jpeg_read_coefficients(&source);
        jpeg_compress_struct band{};
        band.err = &errors;
        jpeg_create_compress(&band);
        unsigned char* coded = nullptr;
        unsigned long length = 0;
        const auto release = [&](jpeg_compress_struct* each) {
            jpeg_destroy_compress(each);
            std::free(coded);
        };
        const std::unique_ptr<jpeg_compress_struct, decltype(release)> owner(&band, release);
        jpeg_mem_dest(&band, &coded, &length);
        jpeg_copy_critical_parameters(&source, &band);
        band.image_height = end - first;
        band.optimize_coding = TRUE;
        // Each part holds whole rows of blocks for each row of the largest ones, as in the file.
        const int blockRow = source.max_v_samp_factor * DCTSIZE;
        const auto common = reinterpret_cast<j_common_ptr>(&band);
        std::vector<jvirt_barray_ptr> arrays;
        std::vector<JDIMENSION> heights;
        for (int each = 0; each < source.num_components; ++each) {
            const jpeg_component_info& component = source.comp_info[each];
            const int down = component.v_samp_factor;
            const auto height = static_cast<JDIMENSION>((band.image_height + blockRow - 1) / blockRow * down);
            heights.push_back(height);
            arrays.push_back(
                (*band.mem->request_virt_barray)(common, JPOOL_IMAGE, TRUE, component.width_in_blocks, height, down));
        }
        (*band.mem->realize_virt_arrays)(common);
        for (int each = 0; each < source.num_components; ++each) {
            const jpeg_component_info& component = source.comp_info[each];
            const auto from = static_cast<JDIMENSION>(first / blockRow * component.v_samp_factor);
            for (JDIMENSION row = 0; row < heights[each]; ++row) {
                JBLOCKARRAY to = (*band.mem->access_virt_barray)(common, arrays[each], row, 1, TRUE);
                JBLOCKARRAY in = (*source.mem->access_virt_barray)(reinterpret_cast<j_common_ptr>(&source),
                                                                   blocks[each], from + row, 1, FALSE);
                std::memcpy(to[0], in[0], sizeof(JBLOCK) * component.width_in_blocks);
            }
        }
        jpeg_write_coefficients(&band, arrays.data());
        jpeg_finish_compress(&band);
        return {reinterpret_cast<const char*>(coded), length};
    }

    JpegErrors errors;
    jpeg_decompress_struct source{};
    jvirt_barray_ptr* blocks = nullptr;
};

/// Pixels as the client decodes them.
struct Decoded {
    explicit Decoded(std::string_view bytes) {
        static std::once_flag started;
        std::call_once(started, [] { IMG_Init(IMG_INIT_JPG); });
        surface = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    }
    ~Decoded() { SDL_FreeSurface(surface); }
    Decoded(const Decoded&) = delete;
    Decoded& operator=(const Decoded&) = delete;

    std::string_view row(int y) const {
        const auto* pixels = static_cast<const char*>(surface->pixels);
        return {pixels + std::size_t{1} * y * surface->pitch,
                std::size_t{1} * surface->w * surface->format->BytesPerPixel};
    }

    SDL_Surface* surface = nullptr;
};

/// The bands of a large JPEG, or nothing for one that cannot be cut, or that its bands would not decode like.
std::optional<std::vector<std::string>> jpegBands(std::string_view bytes, int rows, int height) {
    CodedJpeg jpeg(bytes);
    if (!jpeg.isCuttable()) return std::nullopt;
    const Decoded whole(bytes);
    if (!whole.surface || whole.surface->h != height) return std::nullopt;
    std::vector<std::string> cut;
    for (int band = 0; band * rows < height; ++band) {
        const bands::BandRows held = bands::rowsOfBand(band, rows, height, true);
        const int first = held.top - held.above;
        std::string& coded = cut.emplace_back(jpeg.rows(first, first + held.held));
        const Decoded piece(coded);
        if (!piece.surface || piece.surface->w != whole.surface->w || piece.surface->h != held.held ||
            piece.surface->format->format != whole.surface->format->format) {
            return std::nullopt;
        }
        for (int y = 0; y < held.count; ++y) {
            if (piece.row(held.above + y) != whole.row(held.top + y)) return std::nullopt;
        }
    }
    return cut;
}

/// The size of a JPEG that may be cut, and how many rows each of its bands holds; 0 rows for one that is not cut, and
/// for any other file: the pixels that the baker keeps of a PNG decode faster.
std::pair<std::optional<bands::PictureSize>, int> bandsOf(const fs::path& file) {
    if (!bands::isJpeg(file)) return {std::nullopt, 0};
    // The client looks no further for a JPEG's size.
    std::string head(1 << 16, '\0');
    std::ifstream in(file, std::ios::binary);
    in.read(head.data(), std::ssize(head));
    head.resize(in.gcount());
    const auto size = bands::jpegSize(head);
    return {size, size ? bands::rowsPerBand(*size, true) : 0};
}

}  // namespace

void cutIntoBands(const fs::path& file) {
    const auto [size, rows] = bandsOf(file);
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
    // A JPEG that cannot be cut keeps a stamp without bands, so that it is not tried again.
    const auto cut = jpegBands(bytes, rows, size->height);
    for (std::size_t band = 0; cut && band < cut->size(); ++band) {
        writeFile(bands::bandFile(file, static_cast<int>(band)), (*cut)[band]);
    }
    writeFile(folder / "stamp", stamp);
}

}  // namespace tavorin::art
