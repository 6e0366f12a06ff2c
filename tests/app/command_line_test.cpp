/*
 * Checks how the program's arguments are parsed and how its settings folder is opened. Both calls
 * return a bool and write their result and an error text through pointers, and the refused cases
 * also require that text to be filled. The folder test uses real files below a temporary folder.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "CommandLine.h"
#include "SettingsFolder.h"
#include "support/TempFolder.h"

namespace {

// Puts a program name in front, as a real argument array has, so a test lists the options alone.
// An empty list still gives a count of 1.
bool parse(std::vector<const char*> arguments, CommandLine* out, std::string* error) {
    arguments.insert(arguments.begin(), "dravo");
    return CommandLine::parse(static_cast<int>(arguments.size()), arguments.data(), out, error);
}

}  // namespace

TEST(CommandLineTest, ReadsEveryOptionItKnows) {
    CommandLine options;
    std::string error;
    ASSERT_TRUE(parse({"--settings", "/tmp/d", "--server", "::1:8001", "--run-for", "0.5"}, &options, &error)) << error;
    EXPECT_EQ(options.settingsFolder, "/tmp/d");
    ASSERT_TRUE(options.server.has_value());
    EXPECT_EQ(options.server->host, "::1");  // the port follows the last colon
    EXPECT_EQ(options.server->port, 8001);
    ASSERT_TRUE(options.runForSeconds.has_value());
    EXPECT_DOUBLE_EQ(*options.runForSeconds, 0.5);
    EXPECT_FALSE(options.help);

    CommandLine bare;
    ASSERT_TRUE(parse({}, &bare, &error));
    EXPECT_TRUE(bare.settingsFolder.empty());
    EXPECT_FALSE(bare.server.has_value());
    EXPECT_FALSE(bare.runForSeconds.has_value());
    ASSERT_TRUE(parse({"-h"}, &bare, &error));
    EXPECT_TRUE(bare.help);
}

TEST(CommandLineTest, RefusesUnknownOptionsAndMalformedValues) {
    // Ports 0 and 65536 lie just outside the valid 1 to 65535. "80a" and "2s" start with a good
    // number, so the whole value must be read, and "inf" and "nan" are refused although number
    // parsers commonly accept them.
    const std::vector<std::vector<const char*>> refused = {
        {"--verbose"},
        {"--server"},
        {"--settings", ""},
        {"--server", "example.org"},
        {"--server", ":8001"},
        {"--server", "example.org:"},
        {"--server", "example.org:0"},
        {"--server", "example.org:65536"},
        {"--server", "example.org:80a"},
        {"--server", "example.org:-1"},
        {"--run-for", "0"},
        {"--run-for", "-2"},
        {"--run-for", "2s"},
        {"--run-for", "inf"},
        {"--run-for", "nan"},
    };
    for (const std::vector<const char*>& arguments : refused) {
        CommandLine options;
        std::string error;
        std::string shown;
        for (const char* argument : arguments) shown += std::string(argument) + " ";
        EXPECT_FALSE(parse(arguments, &options, &error)) << shown;
        EXPECT_FALSE(error.empty()) << shown;
    }
}

TEST(SettingsFolderTest, MakesAMissingFolderForItsOwnerOnly) {
    TempFolder temp;
    // Neither "nested" nor "dravo" exists yet, so both levels have to be made.
    const std::string wanted = temp.path() + "nested/dravo";
    SettingsFolder folder;
    std::string error;
    ASSERT_TRUE(SettingsFolder::open(wanted, &folder, &error)) << error;
    EXPECT_EQ(folder.path(), wanted + "/");
    EXPECT_EQ(folder.settingsFile(), wanted + "/settings.xml");
    EXPECT_EQ(folder.protectedStoreFile(), wanted + "/protected.store");
    struct stat status {};
    ASSERT_EQ(stat(wanted.c_str(), &status), 0);
    // The mask drops the file type bits, leaving read, write and search for the owner and nothing
    // for others.
    EXPECT_EQ(status.st_mode & 0777, 0700u);

    temp.write("plain-file", "x");
    EXPECT_FALSE(SettingsFolder::open(temp.path() + "plain-file", &folder, &error));
    EXPECT_FALSE(error.empty());
}
