/*
 * Runs table text through ArtTable::parse and ArtWriter, then checks the written files on disk and
 * by loading them with the engine's own caches. Parsing reports problems as a list of messages
 * with file and line, while writing reports a single error string, so a test can tell which stage
 * refused. One test starts the generator program instead and reads its output and exit status. The
 * fixture makes its temporary folder the engine's resource root, so the engine finds what was just
 * generated.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ArtTable.h"
#include "ArtWriter.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "support/EngineScope.h"
#include "support/TempFolder.h"

using placeholder_art::ArtTable;
using placeholder_art::ArtWriter;

namespace {

// Each expected message begins with the name given here, art.tsv.
ArtTable parse(const std::string& text, std::vector<std::string>* errors) {
    return ArtTable::parse(text, "art.tsv", errors);
}

// The red, green and blue of the pixel at (x, y) from the top-left corner.
std::string pixelAt(const engine::Image& image, int x, int y) {
    // Pixels lie row by row from the top, four bytes each. The cast makes the offset a size_t
    // calculation, so a large image does not overflow int.
    const unsigned char* pixel = &image.getPixels()[(static_cast<size_t>(y) * image.getWidth() + x) * 4];
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", pixel[0], pixel[1], pixel[2]);
    // An alpha other than 255 gives a word instead of a colour, so a gap between frames or a
    // half-transparent pixel cannot match an expected colour.
    return pixel[3] == 255 ? text : "transparent";
}

// A table as two engineers' sections give it: one sheet's frames in both, one row in both, a
// frame name that two sheets share, a sheet with no frame of its own yet and a loose picture.
constexpr const char* kTable =
    "# == lobby\n"
    "Lobby/main.plist\tbg.png\t96\t64\t#102030\n"
    "Lobby/main.plist\tbutton.png\t30\t20\t#A0B0C0\n"
    "Lobby/main.plist\tshared.png\t10\t10\t#FF0000\n"
    "-\tImage/avatar.png\t12\t8\t#00FF00\n"
    "# == end lobby\n"
    "\n"
    "# == tables\n"
    "Lobby/main.plist\tbutton.png\t30\t20\t#A0B0C0\n"
    "Lobby/main.plist\tseat.png\t40\t50\t#0000FF\n"
    "Tables/cards.plist\tshared.png\t20\t20\t#FFFF00\n"
    "Later/empty.plist\t-\t-\t-\t-\n"
    "# == end tables\n";

// Members are destroyed in reverse order, so the folder goes while the engine scope is still
// alive; the destructor's body runs before both.
class PlaceholderArtTest : public ::testing::Test {
protected:
    PlaceholderArtTest() {
        engine::FileUtils::getInstance()->setResourceRoot(folder.path());
        // With the search paths emptied, a file left out by the writer is not looked for in a
        // folder set by other code.
        engine::FileUtils::getInstance()->setSearchPaths({});
    }
    // The frame cache is reached through a shared instance, so frames left in it could satisfy a
    // lookup in a later test.
    ~PlaceholderArtTest() override { engine::SpriteFrameCache::getInstance()->removeSpriteFrames(); }

    void generate(const std::string& text) {
        std::vector<std::string> errors;
        const ArtTable table = parse(text, &errors);
        // An ASSERT here leaves only generate, not the calling test, which goes on with whatever
        // was written. The front() call is evaluated only on failure, when the list has an entry.
        ASSERT_TRUE(errors.empty()) << errors.front();
        std::string error;
        ASSERT_TRUE(ArtWriter(folder.path()).writeAll(table, &error)) << error;
    }

    EngineScope scope;
    TempFolder folder;
};

}  // namespace

TEST_F(PlaceholderArtTest, TheEngineLoadsEachSheetAsArtWithEveryFramePackedApartInItsColour) {
    generate(kTable);
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    // The order matters: shared.png is in the first two sheets, and the one loaded first keeps the
    // name.
    cache->addSpriteFramesWithFile("Lobby/main.plist");
    cache->addSpriteFramesWithFile("Tables/cards.plist");
    cache->addSpriteFramesWithFile("Later/empty.plist");

    EXPECT_TRUE(cache->isSpriteFramesWithFileLoaded("Later/empty.plist"));
    // The first sheet gives bg, button, shared and seat; the second adds no new name and the third
    // has no frame, which leaves 4.
    EXPECT_EQ(cache->getSpriteFrameCount(), 4u) << "the repeated row is one frame; the shared name keeps its first";
    engine::Image texture;
    ASSERT_TRUE(texture.initWithImageFile("Lobby/main.png"));
    struct Expected {
        const char* frame;
        float width, height;
        const char* colour;
    };
    // shared.png is expected as the 10 by 10 red frame of Lobby/main.plist, not the 20 by 20
    // yellow one of Tables/cards.plist.
    const Expected frames[] = {{"bg.png", 96, 64, "#102030"},
                               {"button.png", 30, 20, "#A0B0C0"},
                               {"shared.png", 10, 10, "#FF0000"},
                               {"seat.png", 40, 50, "#0000FF"}};
    std::vector<engine::Rect> placed;
    for (const Expected& expected : frames) {
        SCOPED_TRACE(expected.frame);
        engine::SpriteFrame* frame = cache->getSpriteFrameByName(expected.frame);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getOriginalSize(), engine::Size(expected.width, expected.height));
        EXPECT_FALSE(frame->isRotated());
        EXPECT_EQ(frame->getTexture()->getKey(), "Lobby/main.png");
        const engine::Rect& rect = frame->getRect();
        EXPECT_EQ(rect.size, frame->getOriginalSize());
        // Stops the test if the frame reaches outside the image, because pixelAt below indexes the
        // pixels without a bounds check.
        ASSERT_LE(rect.getMaxX(), texture.getWidth());
        ASSERT_LE(rect.getMaxY(), texture.getHeight());
        // Comparing with the frames placed so far covers each pair once.
        for (const engine::Rect& other : placed) EXPECT_FALSE(rect.intersectsRect(other)) << "frames overlap";
        placed.push_back(rect);
        const int left = static_cast<int>(rect.getMinX());
        const int top = static_cast<int>(rect.getMinY());
        EXPECT_EQ(pixelAt(texture, left, top), expected.colour);
        // The far corner is one less than the size: a frame 30 wide starting at column 0 ends at
        // column 29. With the near corner checked above, this shows the frame is painted to both
        // ends.
        EXPECT_EQ(
            pixelAt(texture, left + static_cast<int>(expected.width) - 1, top + static_cast<int>(expected.height) - 1),
            expected.colour);
    }
    engine::Texture2D* loose = engine::TextureCache::getInstance()->addImage("Image/avatar.png");
    EXPECT_FALSE(loose->isPlaceholder());
    EXPECT_EQ(loose->getContentSize(), engine::Size(12, 8));
}

TEST_F(PlaceholderArtTest, EachFileLiesWhereTheClientNamesIt) {
    generate(kTable);
    for (const char* file : {"Lobby/main.plist", "Lobby/main.png", "Tables/cards.plist", "Tables/cards.png",
                             "Later/empty.plist", "Later/empty.png", "Image/avatar.png"}) {
        EXPECT_TRUE(std::filesystem::is_regular_file(folder.path() + file)) << file;
    }
    size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
        files += entry.is_regular_file() ? 1 : 0;
    }
    // Three sheets give a .plist and a .png each, and the loose picture adds one: 3 * 2 + 1 = 7.
    EXPECT_EQ(files, 7u) << "no temporary file is left behind";
}

TEST(PlaceholderArtTableTest, EveryBadRowIsRefusedWithItsLineAndWhatIsWrong) {
    struct Case {
        const char* row;
        const char* message;
    };
    // Each row has a single fault, so the count of one error below also shows that a fault is not
    // reported twice. The sizes 0 and 4097 lie just outside the allowed range.
    const Case cases[] = {
        {"Lobby/main.plist\tbg.png\t10\t10", "5 tab-separated columns"},
        {"Lobby/main.plist bg.png 10 10 #FFFFFF", "5 tab-separated columns"},
        {"Lobby/main.png\tbg.png\t10\t10\t#FFFFFF", "must be a relative file name ending in .plist"},
        {"/abs/main.plist\tbg.png\t10\t10\t#FFFFFF", "must be a relative file name ending in .plist"},
        {"../main.plist\tbg.png\t10\t10\t#FFFFFF", "must be a relative file name ending in .plist"},
        {"-\t../outside.png\t10\t10\t#FFFFFF", "must be a relative file name ending in .png"},
        {"-\tImage/bg.jpg\t10\t10\t#FFFFFF", "must be a relative file name ending in .png"},
        {"Lobby/main.plist\t\t10\t10\t#FFFFFF", "the frame name is missing"},
        {"Lobby/main.plist\tbg.png\t0\t10\t#FFFFFF", "whole numbers from 1 to 4096"},
        {"Lobby/main.plist\tbg.png\t10px\t10\t#FFFFFF", "whole numbers from 1 to 4096"},
        {"Lobby/main.plist\tbg.png\t10\t4097\t#FFFFFF", "whole numbers from 1 to 4096"},
        {"Lobby/main.plist\tbg.png\t-\t10\t#FFFFFF", "whole numbers from 1 to 4096"},
        {"Lobby/main.plist\tbg.png\t10\t10\t#FFFFF", "the colour must be #RRGGBB"},
        {"Lobby/main.plist\tbg.png\t10\t10\tred", "the colour must be #RRGGBB"},
    };
    for (const Case& bad : cases) {
        std::vector<std::string> errors;
        parse(std::string("# a comment\n\n") + bad.row + "\n", &errors);
        ASSERT_EQ(errors.size(), 1u) << bad.row;
        // rfind with start position 0 can match only at the beginning, so this is a prefix test.
        EXPECT_EQ(errors[0].rfind("art.tsv:3: ", 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find(bad.message), std::string::npos) << errors[0];
    }
}

TEST(PlaceholderArtTableTest, ANameGivenTwiceIsOnePictureUnlessItsSizeOrColourDiffers) {
    std::vector<std::string> errors;
    const ArtTable table = parse(
        "A/a.plist\tx.png\t10\t10\t#FFFFFF\n"
        "A/a.plist\tx.png\t10\t10\t#ffffff\n"  // the same frame again: one frame
        "A/a.plist\tx.png\t10\t12\t#FFFFFF\n"  // another size
        "B/b.plist\tx.png\t10\t12\t#000000\n"  // another sheet may hold the same name
        "-\tA/a.png\t10\t10\t#FFFFFF\n"        // the texture of A/a.plist
        "-\tImage/p.png\t5\t5\t#FFFFFF\n"
        "-\tImage/p.png\t5\t5\t#FFFFFE\n",  // another colour
        &errors);

    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], "art.tsv:3: \"x.png\" of A/a.plist is already given on line 1 with another size or colour");
    EXPECT_EQ(errors[1], "art.tsv:7: \"Image/p.png\" is already given on line 6 with another size or colour");
    EXPECT_EQ(errors[2], "art.tsv:5: the loose picture \"A/a.png\" is the texture of the sheet A/a.plist");
    EXPECT_EQ(table.sheets().at("A/a.plist").size(), 1u);
    EXPECT_EQ(table.sheets().at("B/b.plist").size(), 1u);
}

TEST_F(PlaceholderArtTest, TheGeneratorStopsTheBuildOnABadTableAndWritesNothing) {
    folder.write("art.tsv", "Lobby/main.plist\tbg.png\t10\t10\t#FFFFFF\nLobby/main.plist\tbad.png\t10\n");
    const std::string out = folder.path() + "out";
    // The quotes keep a path with spaces as one argument, and 2>&1 sends error output into the
    // pipe, where the test can read it.
    const std::string command =
        std::string("'") + DRAVO_ART_GENERATOR + "' '" + folder.path() + "art.tsv' '" + out + "' 2>&1";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string said;
    char buffer[512];
    // Reads until the program closes its output. This has to come before pclose, which closes the
    // pipe and waits for the exit status.
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) said.append(buffer, n);
    const int status = ::pclose(pipe);

    // The exit code has meaning only after a normal exit, so a program killed by a signal does not
    // pass as a refusal.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << said;
    EXPECT_NE(said.find("art.tsv:2: a row has 5 tab-separated columns"), std::string::npos) << said;
    // The good first row is not written either: one bad row stops the whole run before the output
    // folder exists.
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST(PlaceholderArtTableTest, ASheetTooLargeForOneTextureIsRefused) {
    std::string text;
    // Each frame is within the limit of 4096 a side, so parse accepts all five. Together they
    // cover 5 * 16,000,000 = 80,000,000 pixels, and it is the writer that refuses them.
    for (int i = 0; i < 5; ++i) text += "Big/big.plist\tf" + std::to_string(i) + ".png\t4000\t4000\t#FFFFFF\n";
    std::vector<std::string> errors;
    const ArtTable table = parse(text, &errors);
    ASSERT_TRUE(errors.empty());
    TempFolder folder;
    std::string error;

    EXPECT_FALSE(ArtWriter(folder.path()).writeAll(table, &error));
    EXPECT_NE(error.find("the frames of Big/big.plist need a texture of"), std::string::npos) << error;
    // The sheet's folder is absent too, so the refusal leaves no partial output.
    EXPECT_FALSE(std::filesystem::exists(folder.path() + "Big"));
}
