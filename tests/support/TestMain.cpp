#include <gtest/gtest.h>

#include "support/ProcessState.h"

namespace {

// Puts the process back after every test, so a binary runs whole, in any order, as its cases
// run one per process.
class ProcessStateListener : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { ProcessState::reset(); }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ProcessStateListener());
    return RUN_ALL_TESTS();
}
