/*
 * Checks a key-value store that keeps its entries in one file. Each test works in a new temporary
 * folder, and a second ProtectedStore on the same path plays the restart, so what it returns must
 * have come from the file. The tests also cover the file's permissions, its temporary file, the
 * log and stores that cannot load or save.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "host/ProtectedStore.h"
#include "support/LogCapture.h"

using host::ProtectedStore;

namespace {

class ProtectedStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so this must be a writable array and not a pointer to
        // a literal.
        char pattern[] = "/tmp/dravo-store-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder_ = pattern;
        path_ = folder_ + "/secrets";
    }
    // rmdir removes only an empty folder, so both possible files go first.
    void TearDown() override {
        ::unlink(path_.c_str());
        ::unlink((path_ + ".tmp").c_str());
        ::rmdir(folder_.c_str());
    }
    std::string fileText() const {
        std::ifstream file(path_);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    std::string folder_;
    std::string path_;
};

}  // namespace

TEST_F(ProtectedStoreTest, TheFileIsOwnerOnlyAndSurvivesARestart) {
    // A permissive umask must not widen the file.
    const mode_t previous = ::umask(0);
    {
        ProtectedStore store(path_);
        ASSERT_TRUE(store.set("transactionReceipt", "receipt-1"));
        ASSERT_TRUE(store.set("password", "s3cr\xc3\xa9t"));
    }
    ::umask(previous);
    struct stat info;
    ASSERT_EQ(::stat(path_.c_str(), &info), 0);
    // The mask drops the file type bits, which st_mode also holds.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    ProtectedStore restarted(path_);
    std::string value;
    ASSERT_TRUE(restarted.get("transactionReceipt", &value));
    EXPECT_EQ(value, "receipt-1");
    ASSERT_TRUE(restarted.get("password", &value));
    EXPECT_EQ(value, "s3cr\xc3\xa9t");
    EXPECT_FALSE(restarted.get("missing", &value));
}

TEST_F(ProtectedStoreTest, ReplacingAndRemovingAreKeptAndLeaveNoTemporaryFile) {
    ProtectedStore store(path_);
    ASSERT_TRUE(store.set("transactionReceipt", "first"));
    ASSERT_TRUE(store.set("transactionReceipt", "second"));
    ASSERT_TRUE(store.set("password", "p"));
    ASSERT_TRUE(store.remove("password"));
    // A non-zero result means the file does not exist: nothing is left beside the store after four
    // writes.
    EXPECT_NE(::access((path_ + ".tmp").c_str(), F_OK), 0);

    ProtectedStore restarted(path_);
    std::string value;
    ASSERT_TRUE(restarted.get("transactionReceipt", &value));
    EXPECT_EQ(value, "second");
    EXPECT_FALSE(restarted.get("password", &value));
}

TEST_F(ProtectedStoreTest, ValuesNeverReachTheLog) {
    LogCapture log;
    ProtectedStore store(path_);
    ASSERT_TRUE(store.set("password", "hunter2"));
    // The byte ff never occurs in UTF-8, so the value is refused.
    EXPECT_FALSE(store.set("password", "bad \xff utf-8 hunter3"));
    std::string value;
    ASSERT_TRUE(store.get("password", &value));
    EXPECT_EQ(value, "hunter2") << "a refused value leaves the stored one";
    // "hunter" is part of both values, so the search covers the stored one and the refused one.
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.find("hunter"), std::string::npos) << line;
    }
}

TEST_F(ProtectedStoreTest, AnUnreadableFileStartsEmptyAndWithoutAPathNothingIsKept) {
    {
        std::ofstream broken(path_);
        broken << "{not json";
    }
    LogCapture log;
    ProtectedStore store(path_);
    std::string value;
    EXPECT_FALSE(store.get("password", &value));
    // A file that cannot be read does not block later writes.
    EXPECT_TRUE(store.set("password", "p"));
    EXPECT_TRUE(log.anyContains("unreadable"));

    ProtectedStore unset;
    EXPECT_FALSE(unset.set("password", "p"));
    EXPECT_FALSE(unset.get("password", &value));
}
