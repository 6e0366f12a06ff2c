/*
 * Builds a small colour gradient in memory and encodes it with libpng or libjpeg, returning the
 * file's bytes as a string.
 */
#include "support/ImageFixtures.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <jpeglib.h>
#include <png.h>

namespace {

// Fills tightly packed rows, top to bottom, with 3 or 4 channels a pixel. Red and green wrap at
// 256, so column 17 gives 272, stored as 16, and the gradient repeats every 16 pixels.
std::vector<unsigned char> pixels(int width, int height, int channels) {
    std::vector<unsigned char> out(static_cast<size_t>(width) * height * channels);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            unsigned char* p = &out[(static_cast<size_t>(y) * width + x) * channels];
            p[0] = static_cast<unsigned char>(x * 16);
            p[1] = static_cast<unsigned char>(y * 16);
            p[2] = 128;
            if (channels == 4) p[3] = 255;
        }
    }
    return out;
}

}  // namespace

std::string ImageFixtures::png(int width, int height) {
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    const std::vector<unsigned char> rgba = pixels(width, height, 4);
    png_alloc_size_t size = 0;
    // With no buffer given, this first pass only works out the size; the second pass writes into a
    // string of that size. Either one failing yields an empty string.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr)) return "";
    std::string out(size, '\0');
    if (!png_image_write_to_memory(&image, &out[0], &size, 0, rgba.data(), 0, nullptr)) return "";
    out.resize(size);
    return out;
}

std::string ImageFixtures::jpeg(int width, int height) {
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates the output buffer itself; the pointer and size are final only after
    // jpeg_finish_compress.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> rgb = pixels(width, height, 3);
    // Each write moves next_scanline on by the rows it took, which is what ends the loop.
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = &rgb[static_cast<size_t>(info.next_scanline) * width * 3];
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string out(reinterpret_cast<char*>(buffer), size);
    // Destroying the compressor does not free the memory destination's buffer; that is left to the
    // caller, after the copy.
    std::free(buffer);
    return out;
}
