/*
 * Resolves names against real files in a temporary folder and checks what the file helper finds,
 * reads and writes. Relative names go through the search paths in order and then to the root,
 * while absolute names are taken as they are. A name that cannot be found gives an empty result
 * and not an error. The helper is one shared instance, so the fixture sets its root and search
 * paths anew for each test.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/FileUtils.h"
#include "support/TempFolder.h"

using engine::FileUtils;

namespace {

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        files->setResourceRoot(folder.path());
        // Without this, search paths added by an earlier test would still be in force.
        files->setSearchPaths({});
    }
    TempFolder folder;
    FileUtils* files = FileUtils::getInstance();
};

}  // namespace

TEST_F(FileUtilsTest, SearchPathsAreTriedInOrderThenTheRoot) {
    folder.write("a.txt", "root");
    folder.write("res/a.txt", "res");
    folder.write("hd/a.txt", "hd");
    folder.write("res/only_res.txt", "res only");
    folder.write("top.txt", "top");

    files->addSearchPath("res");
    EXPECT_EQ(files->getStringFromFile("a.txt"), "res");
    // The true puts the path in front of those already there, so hd now hides the same name in
    // res.
    files->addSearchPath("hd", true);
    EXPECT_EQ(files->getStringFromFile("a.txt"), "hd");
    // hd has no such file, so the search goes on to res.
    EXPECT_EQ(files->getStringFromFile("only_res.txt"), "res only");
    EXPECT_EQ(files->getStringFromFile("top.txt"), "top");
    // No search path holds a res folder of its own, so this name is found from the root.
    EXPECT_EQ(files->getStringFromFile("res/only_res.txt"), "res only");
    EXPECT_EQ(files->fullPathForFilename("hd/a.txt"), folder.path() + "hd/a.txt");

    files->setSearchPaths({folder.path() + "res"});  // an absolute search path
    EXPECT_EQ(files->getStringFromFile("a.txt"), "res");
}

TEST_F(FileUtilsTest, MissingFilesAndFoldersAreNotFound) {
    std::filesystem::create_directories(folder.path() + "res/dir");
    files->addSearchPath("res");
    EXPECT_EQ(files->fullPathForFilename("nothing.plist"), "");
    EXPECT_EQ(files->fullPathForFilename("dir"), "");  // a folder is not a file
    EXPECT_EQ(files->fullPathForFilename(""), "");
    EXPECT_FALSE(files->isFileExist("nothing.plist"));
    EXPECT_EQ(files->getStringFromFile("nothing.plist"), "");
    // A missing file reads the same as an empty one; isFileExist is what tells them apart.
    EXPECT_TRUE(files->getDataFromFile("nothing.plist").empty());
}

TEST_F(FileUtilsTest, AbsoluteNamesAreUsedAsTheyAre) {
    // The length has to be given because the text starts with a zero byte, where a plain C string
    // would end.
    std::string full = folder.write("abs.bin", std::string("\x00\x01\xff", 3));
    files->addSearchPath("res");
    EXPECT_EQ(files->fullPathForFilename(full), full);
    EXPECT_EQ(files->getDataFromFile(full), (std::vector<unsigned char>{0x00, 0x01, 0xff}));
}

TEST_F(FileUtilsTest, WritingCreatesFoldersAndReplacesTheFileWhole) {
    std::string target = folder.path() + "deep/er/file.txt";
    ASSERT_TRUE(files->writeStringToFile("first", target));
    // Three bytes over five: had the old content not been dropped, the file would now read
    // "secst".
    ASSERT_TRUE(files->writeDataToFile({'s', 'e', 'c'}, target));
    EXPECT_EQ(files->getStringFromFile(target), "sec");
    size_t entries = 0;
    for (auto it = std::filesystem::directory_iterator(folder.path() + "deep/er");
         it != std::filesystem::directory_iterator(); ++it) {
        ++entries;
    }
    EXPECT_EQ(entries, 1u);  // no temporary file left behind
    // An empty path is refused with false.
    EXPECT_FALSE(files->writeStringToFile("x", ""));
    EXPECT_TRUE(files->removeFile(target));
    EXPECT_FALSE(files->isFileExist(target));
}

TEST_F(FileUtilsTest, WritablePathEndsInASlash) {
    files->setWritablePath(folder.path() + "w");
    // The slash is added when it is missing, so a file name can be appended directly.
    EXPECT_EQ(files->getWritablePath(), folder.path() + "w/");
}
