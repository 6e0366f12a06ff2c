/*
 * Checks how FileUtils turns property lists into value maps and lists, both from files and from
 * memory, and what it gives back for bad input. Failures show up as empty results, with a log
 * message for files that cannot be read, so callers have no exception to catch. The fixture needs
 * only a temporary folder and the shared FileUtils, with "res" as the search path.
 */
#include <gtest/gtest.h>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

// Adds the XML header and the plist element around a body that is pasted in as it stands, so a
// test can also pass a malformed one.
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + body + "</plist>";
}

class PlistTest : public ::testing::Test {
protected:
    void SetUp() override {
        files->setResourceRoot(folder.path());
        files->setSearchPaths({"res"});
    }
    TempFolder folder;
    FileUtils* files = FileUtils::getInstance();
};

}  // namespace

TEST_F(PlistTest, ReadsEveryValueKindThroughTheSearchPaths) {
    folder.write("res/languages/localizedStrings_en.plist",
                 plist("<dict>"
                       "<key>en</key><dict><key>Xin chờ ...</key><string>Please wait ...</string></dict>"
                       "<key>count</key><integer>42</integer>"
                       "<key>big</key><integer>9000000000</integer>"
                       "<key>ratio</key><real>0.5</real>"
                       "<key>on</key><true/><key>off</key><false/>"
                       "<key>list</key><array><string>a</string><integer>2</integer><dict/></array>"
                       "<key>blob</key><data>aGVs\n bG8=</data>"
                       "<key>when</key><date>2024-03-09T12:00:00Z</date>"
                       "<key>empty</key><string/>"
                       "</dict>"));

    ValueMap root = files->getValueMapFromFile("languages/localizedStrings_en.plist");

    EXPECT_EQ(root.at("en").asValueMap().at("Xin chờ ...").asString(), "Please wait ...");
    EXPECT_EQ(root.at("count").getType(), Value::Type::Integer);
    EXPECT_EQ(root.at("count").asInt(), 42);
    // Too large for 32 bits, so it has to be read through the 64-bit getter.
    EXPECT_EQ(root.at("big").asInt64(), 9000000000LL);
    EXPECT_DOUBLE_EQ(root.at("ratio").asDouble(), 0.5);
    EXPECT_TRUE(root.at("on").asBool());
    EXPECT_FALSE(root.at("off").asBool());
    const ValueVector& list = root.at("list").asValueVector();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1].asInt(), 2);
    // An empty dictionary keeps its place in the list as an empty map.
    EXPECT_EQ(list[2].getType(), Value::Type::Map);
    // The data is Base64 with a line break in the middle, which is skipped: "aGVs" gives "hel" and
    // "bG8=" gives "lo".
    EXPECT_EQ(root.at("blob").asString(), "hello");
    // Dates are not parsed; their text is kept unchanged.
    EXPECT_EQ(root.at("when").asString(), "2024-03-09T12:00:00Z");
    EXPECT_EQ(root.at("empty").asString(), "");
}

TEST_F(PlistTest, BadFilesYieldEmptyResultsLoggedOnce) {
    folder.write("broken.plist", plist("<dict><key>a</key><string>x</string>"));  // unclosed
    folder.write("keyless.plist", plist("<dict><string>x</string></dict>"));
    folder.write("array.plist", plist("<array><integer>1</integer><integer>2</integer></array>"));
    LogCapture log;

    // The second round would double the messages if failures were reported on each attempt.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(files->getValueMapFromFile("missing.plist").empty());
        EXPECT_TRUE(files->getValueMapFromFile("broken.plist").empty());
        EXPECT_TRUE(files->getValueMapFromFile("keyless.plist").empty());
    }
    EXPECT_TRUE(files->getValueMapFromFile("array.plist").empty());  // the root is a list
    // The same file reads well as a list, so the root type has to match the getter. It lies
    // outside "res", which shows that the root folder itself is searched too.
    EXPECT_EQ(files->getValueVectorFromFile("array.plist").size(), 2u);
    EXPECT_EQ(log.countContaining("missing.plist"), 1u);
    EXPECT_EQ(log.countContaining("broken.plist"), 1u);
    EXPECT_EQ(log.countContaining("keyless.plist"), 1u);
}

TEST_F(PlistTest, ExcessiveNestingIsRefusedInsteadOfRecursedInto) {
    std::string deep;
    // Each opening tag gets its closing tag, so the text is well formed for all its depth.
    for (int i = 0; i < 200; ++i) deep += "<array>";
    for (int i = 0; i < 200; ++i) deep += "</array>";
    std::string text = plist(deep);
    EXPECT_TRUE(files->getValueMapFromData(text.data(), text.size()).empty());
    std::string shallow = plist("<dict><key>k</key><array><array/></array></dict>");
    // Modest nesting still loads, and the one key at the root comes through.
    EXPECT_EQ(files->getValueMapFromData(shallow.data(), shallow.size()).size(), 1u);
}
