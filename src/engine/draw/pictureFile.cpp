/*
 * Decodes PNG and JPEG files through libpng and libjpeg into rows of premultiplied pixels of four
 * bytes. PictureFile::open() picks a decoder by the file's first bytes and hands it out only once
 * its start() has accepted the header. A single read() then goes down the rows, asking the caller
 * where each one belongs. A library error jumps back into the method that set the jump, which
 * returns false, and the destructors release the library's state and the file.
 */
#include "engine/draw/pictureFile.h"

#include <png.h>
// The coding library's header needs the standard one's types before it.
#include <jpeglib.h>
#include <cstdio>

#include <csetjmp>
#include <cstring>
#include <vector>

#include "engine/draw/pixelFile.h"

namespace tavorin {
namespace {

/// No picture of the game comes near them; a damaged header that claims more would take all the memory.
constexpr std::uint64_t largestSide = 1 << 15, mostPixels = 1 << 24;

struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, Closer>;

// Taking 64 bits keeps the product from overflowing. Both limits count: 32768 by 512 is exactly
// the 16777216 pixels allowed, and one row more is refused.
bool isOfASize(std::uint64_t width, std::uint64_t height) {
    return width > 0 && height > 0 && width <= largestSide && height <= largestSide && width * height <= mostPixels;
}

// Both libraries report a damaged file by jumping out of the call that found it, so each function that calls them
// sets the jump first and holds nothing that needs destroying.

class PngFile final : public PictureFile {
public:
    explicit PngFile(File file) : file_(std::move(file)) {}
    ~PngFile() override { png_destroy_read_struct(&png_, &info_, nullptr); }
    PngFile(const PngFile&) = delete;
    PngFile& operator=(const PngFile&) = delete;

    bool start() {
        png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, [](png_structp, png_const_charp) {});
        info_ = png_ ? png_create_info_struct(png_) : nullptr;
        return info_ && readHeader();
    }

    // The buffer belongs to this method because a jump lands in readRows(), which then returns
    // here normally, and the vector is freed. An interlaced picture of 1000 by 500 needs 2000000
    // bytes, any other of that size 4000.
    bool read(const std::function<Tint*(int)>& rowAt, int left, int count, int end) override {
        // Passes of an interlaced file each fill in some pixels of every row, so they all stay until the last.
        std::vector<png_byte> rows(std::size_t{4} * width_ * (passes_ > 1 ? height_ : 1));
        return readRows(rows.data(), rowAt, left, count, end);
    }

private:
    [[noreturn]] static void fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }

    bool readHeader() {
        if (setjmp(png_jmpbuf(png_))) return false;
        png_init_io(png_, file_.get());
        png_read_info(png_, info_);
        const int type = png_get_color_type(png_, info_);
        // Asked before the conversions below, as the opacity they add would make every file seem
        // to have its own. It goes by the format: a file with an opacity channel counts as not
        // opaque even if all its pixels are.
        isOpaque_ = (type & PNG_COLOR_MASK_ALPHA) == 0 && png_get_valid(png_, info_, PNG_INFO_tRNS) == 0;
        // Whatever its kind, each pixel comes out as four bytes: red, green, blue and opacity.
        png_set_expand(png_);
        png_set_strip_16(png_);
        png_set_gray_to_rgb(png_);
        png_set_add_alpha(png_, 0xff, PNG_FILLER_AFTER);
        passes_ = png_set_interlace_handling(png_);
        // Must follow all the requests above: it works them into the row size checked below, on
        // which the buffers rely.
        png_read_update_info(png_, info_);
        width_ = static_cast<int>(png_get_image_width(png_, info_));
        height_ = static_cast<int>(png_get_image_height(png_, info_));
        return isOfASize(png_get_image_width(png_, info_), png_get_image_height(png_, info_)) &&
               png_get_rowbytes(png_, info_) == std::size_t{4} * width_;
    }

    bool readRows(png_bytep rows, const std::function<Tint*(int)>& rowAt, int left, int count, int end) {
        if (setjmp(png_jmpbuf(png_))) return false;
        const std::size_t stride = passes_ > 1 ? std::size_t{4} * width_ : 0;
        for (int pass = 0; pass < passes_; ++pass) {
            const bool isLast = pass == passes_ - 1;
            // Rows can only be read in order, so each earlier pass runs to the full height and
            // only the last may stop at `end`.
            for (int y = 0; y < (isLast ? end : height_); ++y) {
                png_bytep row = rows + stride * y;
                png_read_row(png_, row, nullptr);
                if (!isLast) continue;
                if (Tint* into = rowAt(y)) premultiply(row + std::size_t{4} * left, into, count);
            }
        }
        // Fits only once all rows are read. It goes through the rest of the file, so an error
        // there gives false although the rows have been handed out.
        if (end == height_) png_read_end(png_, nullptr);
        return true;
    }

    File file_;
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
    int passes_ = 1;
};

struct JpegErrors : jpeg_error_mgr {
    std::jmp_buf jump;
};

class JpegFile final : public PictureFile {
public:
    explicit JpegFile(File file) : file_(std::move(file)) {
        // The standard handlers are filled in first, then two of them replaced: the library's own
        // error_exit would end the program.
        jpeg_.err = jpeg_std_error(&errors_);
        errors_.error_exit = [](j_common_ptr jpeg) { std::longjmp(static_cast<JpegErrors*>(jpeg->err)->jump, 1); };
        errors_.output_message = [](j_common_ptr) {};
    }
    ~JpegFile() override {
        if (isCreated_) jpeg_destroy_decompress(&jpeg_);
    }
    JpegFile(const JpegFile&) = delete;
    JpegFile& operator=(const JpegFile&) = delete;

    bool start() {
        if (setjmp(errors_.jump)) return false;
        jpeg_create_decompress(&jpeg_);
        isCreated_ = true;
        jpeg_stdio_src(&jpeg_, file_.get());
        jpeg_read_header(&jpeg_, TRUE);
        width_ = static_cast<int>(jpeg_.image_width);
        height_ = static_cast<int>(jpeg_.image_height);
        isOpaque_ = true;
        // Must come after the header is read, which sets a default. The library fills the fourth
        // byte with 255, so readRows() can copy pixels without premultiplying them.
        jpeg_.out_color_space = JCS_EXT_RGBA;
        return jpeg_.num_components != 4 && isOfASize(jpeg_.image_width, jpeg_.image_height);
    }

    bool read(const std::function<Tint*(int)>& rowAt, int left, int count, int end) override {
        std::vector<JSAMPLE> row(std::size_t{4} * width_);
        return readRows(row.data(), rowAt, left, count, end);
    }

private:
    bool readRows(JSAMPROW row, const std::function<Tint*(int)>& rowAt, int left, int count, int end) {
        if (setjmp(errors_.jump)) return false;
        jpeg_start_decompress(&jpeg_);
        if (jpeg_.output_width != jpeg_.image_width || jpeg_.output_components != 4) return false;
        while (static_cast<int>(jpeg_.output_scanline) < end) {
            const int y = static_cast<int>(jpeg_.output_scanline);
            if (jpeg_read_scanlines(&jpeg_, &row, 1) != 1) return false;
            if (Tint* into = rowAt(y)) std::memcpy(into, row + std::size_t{4} * left, std::size_t{4} * count);
        }
        // Finishing with rows unread is an error to the library, so a partial read aborts instead.
        if (end == height_) {
            jpeg_finish_decompress(&jpeg_);
        } else {
            jpeg_abort_decompress(&jpeg_);
        }
        return true;
    }

    File file_;
    JpegErrors errors_{};
    jpeg_decompress_struct jpeg_{};
    bool isCreated_ = false;
};

}  // namespace

std::unique_ptr<PictureFile> PictureFile::open(const std::filesystem::path& path) {
    File file(std::fopen(path.c_str(), "rb"));
    if (!file) return nullptr;
    unsigned char head[8] = {};
    const std::size_t length = std::fread(head, 1, sizeof head, file.get());
    // Both libraries read the signature themselves, so they must start from the first byte.
    std::rewind(file.get());
    if (length == sizeof head && png_sig_cmp(head, 0, sizeof head) == 0) {
        auto png = std::make_unique<PngFile>(std::move(file));
        return png->start() ? std::move(png) : nullptr;
    }
    if (length >= 3 && head[0] == 0xff && head[1] == 0xd8 && head[2] == 0xff) {
        auto jpeg = std::make_unique<JpegFile>(std::move(file));
        return jpeg->start() ? std::move(jpeg) : nullptr;
    }
    return nullptr;
}

void premultiply(const std::uint8_t* rgba, Tint* into, int count) {
    // Source and target may be the same memory, for pixels already in place, but must not overlap
    // in part, which memcpy forbids.
    if (static_cast<const void*>(rgba) != into) std::memcpy(into, rgba, std::size_t{4} * count);
    for (Tint* pixel = into; pixel != into + count; ++pixel) {
        const auto weighted = [&](int channel) { return pixelFile::premultiplied(channel, pixel->a); };
        if (pixel->a != 255) *pixel = {weighted(pixel->r), weighted(pixel->g), weighted(pixel->b), pixel->a};
    }
}

}  // namespace tavorin
