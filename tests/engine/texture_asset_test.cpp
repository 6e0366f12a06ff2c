/*
 * Checks the way from image bytes to cached textures. The decoder takes PNG and JPEG data and
 * refuses foreign, damaged or oversized input; the cache keeps one texture per key, made from a
 * file, a decoded image or a bare size. Files come from a temporary folder that the fixture sets
 * as resource root. The cache is shared, so it is emptied after each test.
 */
#include <gtest/gtest.h>

#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "support/EngineScope.h"
#include "support/ImageFixtures.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

// The length is passed along with the pointer, so zero bytes inside the data do not end it.
bool decodes(const std::string& bytes, Image& image) {
    return image.initWithImageData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

class TextureTest : public ::testing::Test {
protected:
    void SetUp() override {
        FileUtils::getInstance()->setResourceRoot(folder.path());
        // Drops search paths set elsewhere, so that names are resolved against the temporary
        // folder.
        FileUtils::getInstance()->setSearchPaths({});
    }
    void TearDown() override { cache->removeAllTextures(); }
    EngineScope scope;
    TempFolder folder;
    TextureCache* cache = TextureCache::getInstance();
};

}  // namespace

TEST_F(TextureTest, PngAndJpegDecodeToTheirSize) {
    Image png;
    ASSERT_TRUE(decodes(ImageFixtures::png(3, 2), png));
    EXPECT_EQ(png.getFormat(), Image::Format::Png);
    EXPECT_EQ(png.getWidth(), 3);
    EXPECT_EQ(png.getHeight(), 2);
    // Four bytes a pixel: 3 * 2 * 4 = 24.
    EXPECT_EQ(png.getPixels().size(), 3u * 2u * 4u);

    Image jpeg;
    ASSERT_TRUE(decodes(ImageFixtures::jpeg(5, 4), jpeg));
    EXPECT_EQ(jpeg.getFormat(), Image::Format::Jpeg);
    EXPECT_EQ(jpeg.getWidth(), 5);
    EXPECT_EQ(jpeg.getHeight(), 4);
    // Index 3 is the alpha of the first pixel. JPEG data carries none, so the decoder has to fill
    // it in.
    EXPECT_EQ(jpeg.getPixels()[3], 255);  // opaque
}

TEST_F(TextureTest, OtherOrDamagedDataIsRefused) {
    std::string png = ImageFixtures::png(4, 4);
    std::string jpeg = ImageFixtures::jpeg(4, 4);
    // Foreign data, files cut off early and pictures that are too large. The last one has 4097 *
    // 4097 = 16,785,409 pixels and is refused for that number, not for its sides.
    const std::string cases[] = {
        "",
        "GIF89a....",
        "<html>not found</html>",
        png.substr(0, png.size() / 2),
        jpeg.substr(0, 20),
        ImageFixtures::png(Image::MAX_SIDE + 1, 1),
        ImageFixtures::png(4097, 4097),  // within the side limit, beyond the pixel limit
    };
    for (const std::string& bytes : cases) {
        Image image;
        EXPECT_FALSE(decodes(bytes, image)) << bytes.size();
        // A refusal leaves nothing half decoded behind in the image.
        EXPECT_TRUE(image.isEmpty());
    }
}

TEST_F(TextureTest, FilesAreCachedByTheirNameWithTheirSize) {
    folder.write("Chat/Chat.png", ImageFixtures::png(64, 32));
    Texture2D* first = cache->addImage("Chat/Chat.png");
    EXPECT_EQ(first->getContentSize(), Size(64, 32));
    EXPECT_FALSE(first->isPlaceholder());
    EXPECT_EQ(cache->addImage("Chat/Chat.png"), first);
    EXPECT_EQ(cache->getTextureForKey("Chat/Chat.png"), first);

    // The test's own reference, so that the texture can still be read after the cache has let go
    // of it.
    first->retain();
    cache->removeTextureForKey("Chat/Chat.png");
    cache->removeTextureForKey("friend_frameavatar.png");  // not a texture key: nothing happens
    EXPECT_EQ(cache->getTextureForKey("Chat/Chat.png"), nullptr);
    EXPECT_EQ(first->getKey(), "Chat/Chat.png");  // whoever holds it keeps it
    first->release();
}

TEST_F(TextureTest, MissingOrUndecodableFilesBecomePlaceholdersLoggedOnce) {
    folder.write("Image/General.png", "not a picture");
    LogCapture log;
    // The second round shows that a repeated failure gives a placeholder again without a second
    // log line.
    for (int i = 0; i < 2; ++i) {
        Texture2D* missing = cache->addImage("Invite/Invite.png");
        EXPECT_TRUE(missing->isPlaceholder());
        EXPECT_EQ(missing->getContentSize(), Size::ZERO);
        EXPECT_TRUE(cache->addImage("Image/General.png")->isPlaceholder());
    }
    // The two failures are cached differently: a missing file leaves no entry under its key, while
    // an undecodable one stays there as a placeholder.
    EXPECT_EQ(cache->getTextureForKey("Invite/Invite.png"), nullptr);
    EXPECT_NE(cache->getTextureForKey("Image/General.png"), nullptr);
    EXPECT_EQ(log.countContaining("Invite/Invite.png"), 1u);
    EXPECT_EQ(log.countContaining("Image/General.png"), 1u);
}

TEST_F(TextureTest, ADecodedImageIsCachedOnceUnderItsKey) {
    Image* first = Image::create();
    Image* second = Image::create();
    ASSERT_TRUE(decodes(ImageFixtures::png(8, 8), *first));
    ASSERT_TRUE(decodes(ImageFixtures::png(16, 16), *second));
    Texture2D* kept = cache->addImage(first, "md5-of-url");
    EXPECT_EQ(cache->addImage(second, "md5-of-url"), kept);  // the first fetch stays
    EXPECT_EQ(kept->getContentSize(), Size(8, 8));
    // An image without pixels gives null and not a placeholder, so callers of this overload have
    // to check the result.
    EXPECT_EQ(cache->addImage(Image::create(), "empty"), nullptr);

    cache->addTexture("unused", Size(1, 1));
    // Marks this texture as in use: after the drain it is held by cache and test, while the other
    // one is held by the cache alone and gets dropped.
    kept->retain();
    AutoreleasePool::getInstance().drain();  // the new textures were still waiting in the pool
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->getKeys(), std::vector<std::string>{"md5-of-url"});
    EXPECT_NE(cache->getCachedTextureInfo().find("\"md5-of-url\""), std::string::npos);
    kept->release();
}
