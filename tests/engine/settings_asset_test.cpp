/*
 * Checks a persistent key-value store against a real file in a temporary folder: typed values are
 * set, the file is read afresh as a new run would do, and the values are read back. The store is
 * one shared instance, so the fixture points it at its own file before each test. Damaged files,
 * leftover temporary files and failed writes are covered too; damage and failed writes must also
 * show in the log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/FileUtils.h"
#include "engine/Settings.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

using engine::Settings;

namespace {

// The directory iterator gives no fixed order, so the result suits a comparison with a single name
// but not with a longer list.
std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
}

class SettingsTest : public ::testing::Test {
protected:
    // Setting the path makes the store read that file, so values of an earlier test do not stay in
    // memory.
    void SetUp() override { Settings::getInstance()->setFilePath(file()); }
    // The name is appended directly, so path() has to end with a separator.
    std::string file() const { return folder.path() + "UserDefault.xml"; }
    // Reading the file afresh is what the next run of the program does.
    void restart() { Settings::getInstance()->setFilePath(file()); }

    TempFolder folder;
    Settings* settings = Settings::getInstance();
};

}  // namespace

TEST_F(SettingsTest, EveryTypeSurvivesARestart) {
    settings->setInteger("Percent_Sound_BG", 40);
    settings->setInteger64("money", 9000000000LL);
    settings->setFloat("ratio", 0.75f);
    // One third has no exact binary form, so this checks that enough digits are written to bring
    // the double back.
    settings->setDouble("precise", 1.0 / 3.0);
    settings->setBool("iSound", false);
    settings->setBool("isVibrate", true);
    settings->setString("pushToken", "tok <&> \"quoted\"");
    // Plain XML text would not carry this: a parser turns \r\n into \n, and XML 1.0 does not allow
    // the character 0x01. The space after \x01 ends the escape; an e directly behind it would be
    // read as another hex digit.
    settings->setString("multiLine", "line 1\nline 2\r\n\x01 end ");
    settings->setString("empty", "");

    restart();

    EXPECT_EQ(settings->getInteger("Percent_Sound_BG", 100), 40);
    EXPECT_EQ(settings->getInteger64("money"), 9000000000LL);
    EXPECT_FLOAT_EQ(settings->getFloat("ratio"), 0.75f);
    EXPECT_DOUBLE_EQ(settings->getDouble("precise"), 1.0 / 3.0);
    EXPECT_FALSE(settings->getBool("iSound", true));
    EXPECT_TRUE(settings->getBool("isVibrate", false));
    EXPECT_EQ(settings->getString("pushToken"), "tok <&> \"quoted\"");
    EXPECT_EQ(settings->getString("multiLine"), "line 1\nline 2\r\n\x01 end ");
    EXPECT_TRUE(settings->hasKey("empty"));
    EXPECT_EQ(settings->getString("empty", "default"), "");
}

TEST_F(SettingsTest, MissingOrUnreadableValuesGiveTheDefault) {
    settings->setString("word", "abc");
    settings->setInteger("big", 5);
    settings->setString("huge", "99999999999");

    EXPECT_EQ(settings->getInteger("absent", 100), 100);
    EXPECT_EQ(settings->getInteger("word", 7), 7);
    EXPECT_EQ(settings->getInteger("huge", 7), 7);  // beyond 32 bits: not truncated
    EXPECT_EQ(settings->getInteger64("huge"), 99999999999LL);
    EXPECT_TRUE(settings->getBool("word", true));
    // A value set as a number can also be read as text.
    EXPECT_EQ(settings->getString("big"), "5");
    EXPECT_FALSE(settings->hasKey("absent"));

    settings->remove("big");
    restart();
    EXPECT_FALSE(settings->hasKey("big"));
    EXPECT_EQ(settings->getString("word"), "abc");
}

TEST_F(SettingsTest, WritesLeaveOnlyTheWholeFile) {
    // Setting a value saves at once, so twenty saves go through here and the folder must still
    // hold just one file.
    for (int i = 0; i < 20; ++i) settings->setInteger("counter", i);
    EXPECT_EQ(filesIn(folder.path()), std::vector<std::string>{"UserDefault.xml"});
    restart();
    EXPECT_EQ(settings->getInteger("counter"), 19);
}

TEST_F(SettingsTest, ALeftoverTemporaryFileFromACrashIsIgnored) {
    settings->setInteger("countRating", 3);
    // Cut off in the middle of an entry, as an interrupted write would leave it. Its name differs
    // from that of the settings file, so loading does not take it up.
    folder.write("UserDefault.xml.tmp-abc123", "<settings><entry key=\"countRa");
    restart();
    EXPECT_EQ(settings->getInteger("countRating"), 3);
}

TEST_F(SettingsTest, ADamagedFileStartsEmptyAndIsLogged) {
    folder.write("UserDefault.xml", "<settings><entry key=\"a\">1</entry");
    // Opened before the restart, because it is the loading that logs.
    LogCapture log;
    restart();
    EXPECT_FALSE(settings->hasKey("a"));
    EXPECT_TRUE(log.anyContains("not a settings file"));
    // The store stays usable: this save replaces the damaged file, as the second restart shows.
    settings->setInteger("a", 2);
    restart();
    EXPECT_EQ(settings->getInteger("a"), 2);
}

TEST_F(SettingsTest, AFailedWriteKeepsTheValueForThisRunAndIsLogged) {
    // write() gives back the path of the new file. Nothing can be created below a plain file, so
    // the save is bound to fail.
    std::string blocker = folder.write("blocker", "a file, not a folder");
    settings->setFilePath(blocker + "/UserDefault.xml");
    LogCapture log;
    settings->setBool("isDisconnect", true);
    EXPECT_TRUE(settings->getBool("isDisconnect"));
    EXPECT_TRUE(log.anyContains("could not save"));
}
