/*
 * Turns a PNG or JPEG held in memory into tightly packed RGBA pixels. The signature picks the
 * libpng or the libjpeg path; each reads the header, checks the size, and only then allocates
 * pixels and decodes into a result of its own. That result is moved to the caller's image as the
 * last step, so a failed decode leaves the image as it was.
 */
#include "host/ImageDecoder.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>
#include <jerror.h>
#include <png.h>

#include "engine/Log.h"

namespace host {

namespace {

// Runs on the header's numbers before pixel memory is taken, so the largest buffer is 4096 * 4096
// * 4 = 67,108,864 bytes.
bool sizeAllowed(long width, long height) {
    return width > 0 && height > 0 && width <= ImageDecoder::kMaxSide && height <= ImageDecoder::kMaxSide;
}

// libjpeg reports errors through a callback that must not return; it jumps back to the decoder.
struct JpegErrorManager {
    // Must stay the first member: jpegErrorExit gets a pointer to base and casts it to the whole
    // struct to reach jump.
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

[[noreturn]] void jpegErrorExit(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegErrorManager*>(info->err)->jump, 1);
}

// Warnings are kept out of the log; a file that ends early is a failure, since its missing part
// would be painted grey.
void jpegWarning(j_common_ptr info, int level) {
    // Levels below 0 are warnings, the others trace messages. After any other warning decoding
    // goes on.
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) jpegErrorExit(info);
}

}  // namespace

bool ImageDecoder::isPng(const unsigned char* bytes, size_t length) {
    return length >= 8 && png_sig_cmp(bytes, 0, 8) == 0;
}

bool ImageDecoder::isJpeg(const unsigned char* bytes, size_t length) {
    return length >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

bool ImageDecoder::decode(const std::string& bytes, DecodedImage* image) {
    return decode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), image);
}

bool ImageDecoder::decode(const unsigned char* bytes, size_t length, DecodedImage* image) {
    bool decoded = false;
    if (isPng(bytes, length)) {
        decoded = decodePng(bytes, length, image);
    } else if (isJpeg(bytes, length)) {
        decoded = decodeJpeg(bytes, length, image);
    } else {
        engine::Log::format("ImageDecoder: %zu bytes are neither PNG nor JPEG", length);
        return false;
    }
    if (!decoded) engine::Log::format("ImageDecoder: could not decode the %s image", isPng(bytes, length) ? "PNG" : "JPEG");
    return decoded;
}

bool ImageDecoder::decodePng(const unsigned char* bytes, size_t length, DecodedImage* image) {
    png_image png;
    std::memset(&png, 0, sizeof(png));
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes, length)) return false;
    if (!sizeAllowed(png.width, png.height)) {
        png_image_free(&png);
        return false;
    }
    png.format = PNG_FORMAT_RGBA;
    DecodedImage result;
    result.width = static_cast<int>(png.width);
    result.height = static_cast<int>(png.height);
    // PNG_IMAGE_SIZE reads the format, so that has to be set first. At four bytes per pixel a 3 x
    // 2 image takes 24 bytes.
    result.rgba.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, result.rgba.data(), 0, nullptr)) {
        png_image_free(&png);
        return false;
    }
    *image = std::move(result);
    return true;
}

bool ImageDecoder::decodeJpeg(const unsigned char* bytes, size_t length, DecodedImage* image) {
    jpeg_decompress_struct info;
    JpegErrorManager errors;
    // jpeg_std_error fills in the whole handler table, so the two replacements come after it, and
    // all of it before jpeg_create_decompress, which can already report errors.
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = jpegErrorExit;
    errors.base.emit_message = jpegWarning;
    // Everything that must survive a jump back is declared above; nothing with a destructor lives
    // between here and the jump.
    DecodedImage* result = new DecodedImage();
    // Gives 0 at first and 1 when a libjpeg error or the size check below jumps back. A jump runs
    // no destructors, so this branch frees the decompressor and the result by hand.
    if (setjmp(errors.jump) != 0) {
        jpeg_destroy_decompress(&info);
        delete result;
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes, static_cast<unsigned long>(length));
    jpeg_read_header(&info, TRUE);
    if (!sizeAllowed(info.image_width, info.image_height)) std::longjmp(errors.jump, 1);
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    result->width = static_cast<int>(info.output_width);
    result->height = static_cast<int>(info.output_height);
    result->rgba.resize(static_cast<size_t>(result->width) * static_cast<size_t>(result->height) * 4);
    while (info.output_scanline < info.output_height) {
        // output_scanline moves on with the rows read. At width 100, row 2 starts at byte 2 * 100
        // * 4 = 800.
        JSAMPROW row = result->rgba.data() + static_cast<size_t>(info.output_scanline) * result->width * 4;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    *image = std::move(*result);
    delete result;
    return true;
}

}  // namespace host
