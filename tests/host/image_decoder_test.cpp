/*
 * Checks that ImageDecoder::decode turns PNG and JPEG bytes into RGBA pixels and refuses other
 * input. The pictures are generated by ImageFixtures, so their sizes and colours are known in
 * advance. A refusal must return false, write a log line and leave the caller's DecodedImage as it
 * was.
 */
#include <gtest/gtest.h>

#include "host/ImageDecoder.h"
#include "support/ImageFixtures.h"
#include "support/LogCapture.h"

using host::DecodedImage;
using host::ImageDecoder;

TEST(ImageDecoder, DecodesPngAndJpegIntoRgbaOfTheirSize) {
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {{"png", ImageFixtures::png(7, 3)}, {"jpeg", ImageFixtures::jpeg(7, 3)}};
    for (const auto& c : cases) {
        DecodedImage image;
        ASSERT_TRUE(ImageDecoder::decode(c.bytes, &image)) << c.name;
        EXPECT_EQ(image.width, 7) << c.name;
        EXPECT_EQ(image.height, 3) << c.name;
        // Four bytes per pixel without row padding give 84 bytes. Pixel (6, 2) is the last one and
        // starts at (2 * 7 + 6) * 4 = 80, so a wrong row stride would show there.
        ASSERT_EQ(image.rgba.size(), 7u * 3u * 4u) << c.name;
        // Pixel (6, 2): red 96, green 32, blue 128, opaque (JPEG within its loss).
        const uint8_t* p = &image.rgba[(2 * 7 + 6) * 4];
        EXPECT_NEAR(p[0], 96, 12) << c.name;
        EXPECT_NEAR(p[1], 32, 12) << c.name;
        EXPECT_NEAR(p[2], 128, 12) << c.name;
        EXPECT_EQ(p[3], 255) << c.name;
    }
}

TEST(ImageDecoder, EverythingElseFailsCleanly) {
    const std::string png = ImageFixtures::png(16, 16);
    const std::string jpeg = ImageFixtures::jpeg(16, 16);
    // The GIF bytes contain zeros, so their length of 10 is given explicitly. The cut files keep
    // their signature, so recognising the format is not enough to accept them.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"text", "<html>not found</html>"},
        {"gif", std::string("GIF89a\x01\x00\x01\x00", 10)},
        {"png signature only", png.substr(0, 8)},
        {"truncated png", png.substr(0, png.size() / 2)},
        {"truncated jpeg", jpeg.substr(0, jpeg.size() / 2)},
        {"jpeg header then garbage", jpeg.substr(0, 3) + std::string(64, '\x55')},
    };
    for (const auto& c : cases) {
        // A capture per case keeps one case's log line from satisfying the next.
        LogCapture log;
        DecodedImage image;
        image.width = -1;
        EXPECT_FALSE(ImageDecoder::decode(c.bytes, &image)) << c.name;
        EXPECT_EQ(image.width, -1) << c.name << ": the output is untouched";
        EXPECT_TRUE(log.anyContains("ImageDecoder")) << c.name;
    }
}

TEST(ImageDecoder, RefusesImagesAboveTheSideLimit) {
    // The limit itself is allowed. A height of 1 keeps these pictures small.
    DecodedImage image;
    EXPECT_FALSE(ImageDecoder::decode(ImageFixtures::png(ImageDecoder::kMaxSide + 1, 1), &image));
    EXPECT_TRUE(ImageDecoder::decode(ImageFixtures::png(ImageDecoder::kMaxSide, 1), &image));
}
