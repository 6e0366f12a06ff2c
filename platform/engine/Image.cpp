/*
 * Turns PNG or JPEG bytes into RGBA pixels held in memory. initWithImageData() drops the old
 * picture, picks a decoder by the leading bytes rather than the file name, and clears everything
 * again on failure, so a caller sees a full picture or an empty one. Both decoders read the header
 * and check the size before the pixel buffer is allocated, which stops a tiny file from claiming a
 * huge amount of memory.
 */
#include "engine/Image.h"

#include <jpeglib.h>
#include <png.h>

#include <csetjmp>
#include <cstring>

#include "engine/FileUtils.h"

namespace engine {

namespace {
// The sides are tested before the product, so the multiplication can't overflow even a 32-bit
// long: at most 8192 * 8192 = 67108864. A picture of 8192 x 2048 just passes; 8192 x 2049 doesn't.
bool acceptableSize(long width, long height) {
    return width > 0 && height > 0 && width <= Image::MAX_SIDE && height <= Image::MAX_SIDE &&
           width * height <= Image::MAX_PIXELS;
}

// libjpeg reports a fatal error by calling error_exit, which must not return: jump back out of the
// decoder. Only plain C data lives between the setjmp and the jump.
struct JpegErrorManager {
    // Must stay the first member: onJpegError() casts the address of this part back to the whole
    // struct.
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

void onJpegError(j_common_ptr info) {
    auto* manager = reinterpret_cast<JpegErrorManager*>(info->err);
    std::longjmp(manager->jump, 1);
}

// Replaces libjpeg's default, which prints its messages to stderr.
void silenceJpegMessage(j_common_ptr) {}

// Decodes into `pixels` (already constructed by the caller, so no destructor is skipped by the jump).
bool decodeJpegInto(const unsigned char* data, size_t length, std::vector<unsigned char>& pixels, int& width,
                    int& height) {
    jpeg_decompress_struct info;
    JpegErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onJpegError;
    errors.base.output_message = silenceJpegMessage;
    // setjmp gives 0 on the first pass and 1 when onJpegError() jumps back, so an error in the
    // libjpeg calls below ends here. It must be armed before the first of them.
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, const_cast<unsigned char*>(data), static_cast<unsigned long>(length));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK ||
        !acceptableSize(static_cast<long>(info.image_width), static_cast<long>(info.image_height))) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    // Has to come after the header is read, which sets the default, and before decompression
    // starts. Grey pictures are expanded to three channels this way.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    width = static_cast<int>(info.output_width);
    height = static_cast<int>(info.output_height);
    // JPEG carries no alpha, so the fill value 255 makes each pixel opaque. The loop below
    // overwrites three bytes of four: pixel 2 goes from row bytes 6..8 to output bytes 8..10, and
    // byte 11 stays 255.
    pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 255);
    // The row belongs to libjpeg's image pool and is released with the decoder, also after an
    // error jump.
    JSAMPARRAY row =
        (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE, info.output_width * 3, 1);
    while (info.output_scanline < info.output_height) {
        // Taken before the read, because jpeg_read_scanlines() advances output_scanline.
        size_t y = info.output_scanline;
        jpeg_read_scanlines(&info, row, 1);
        unsigned char* out = &pixels[y * static_cast<size_t>(width) * 4];
        for (int x = 0; x < width; ++x) {
            std::memcpy(out + x * 4, row[0] + x * 3, 3);
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}
}  // namespace

Image* Image::create() {
    auto* image = new Image();
    image->autorelease();
    return image;
}

// The length is tested before the bytes, so null or short data is Unknown. Damage further in is
// left to the decoder to detect.
Image::Format Image::detectFormat(const unsigned char* data, size_t length) {
    static const unsigned char pngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (data && length >= 8 && std::memcmp(data, pngSignature, 8) == 0) return Format::Png;
    if (data && length >= 3 && data[0] == 0xff && data[1] == 0xd8 && data[2] == 0xff) return Format::Jpeg;
    return Format::Unknown;
}

bool Image::initWithImageData(const unsigned char* data, size_t length) {
    width_ = height_ = 0;
    format_ = Format::Unknown;
    pixels_.clear();
    bool ok = false;
    switch (detectFormat(data, length)) {
        case Format::Png:
            ok = decodePng(data, length);
            break;
        case Format::Jpeg:
            ok = decodeJpeg(data, length);
            break;
        case Format::Unknown:
            break;
    }
    // A decoder can fail halfway with the size and some rows already stored, so the members are
    // reset here.
    if (!ok) {
        width_ = height_ = 0;
        format_ = Format::Unknown;
        pixels_.clear();
    }
    return ok;
}

bool Image::initWithImageFile(const std::string& filename) {
    // A file that can't be read gives no bytes, which are detected as Unknown and return false.
    std::vector<unsigned char> bytes = FileUtils::getInstance()->getDataFromFile(filename);
    return initWithImageData(bytes.data(), bytes.size());
}

bool Image::decodePng(const unsigned char* data, size_t length) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, length)) return false;
    if (!acceptableSize(static_cast<long>(image.width), static_cast<long>(image.height))) {
        png_image_free(&image);
        return false;
    }
    // Set before PNG_IMAGE_SIZE, which depends on it. libpng converts palette, grey and 16-bit
    // pictures to four 8-bit channels.
    image.format = PNG_FORMAT_RGBA;
    pixels_.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means tightly packed rows from the top.
    if (!png_image_finish_read(&image, nullptr, pixels_.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    width_ = static_cast<int>(image.width);
    height_ = static_cast<int>(image.height);
    format_ = Format::Png;
    return true;
}

bool Image::decodeJpeg(const unsigned char* data, size_t length) {
    if (!decodeJpegInto(data, length, pixels_, width_, height_)) return false;
    format_ = Format::Jpeg;
    return true;
}

}  // namespace engine
