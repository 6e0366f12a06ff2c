#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace {

struct ClientRun {
    int exitCode = -1;
    std::string out;
};

// The client executable as the README's run command starts it, its standard output collected and
// its log lines kept in the folder.
ClientRun runClient(const std::string& options, const TempFolder& folder) {
    const std::string command = std::string("'") + DRAVO_EXECUTABLE + "' " + options + " 2>'" + folder.path() + "log'";
    ClientRun run;
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[4096];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace

TEST(RunCommandTest, TheDemoGoesThroughAGuestLogInAndTheLobbyIntoAHandOfTienLenAndStopsByItself) {
    TempFolder folder;

    const ClientRun run = runClient("--demo --settings '" + folder.path() + "settings' --run-for 40", folder);

    EXPECT_EQ(run.exitCode, 0) << run.out;
    const std::vector<std::string> inOrder = {"screen: NewSplashScene", "screen: NewLoginScene",
                                              "tapping the guest log-in button", "screen: NewMainScene",
                                              "lobby reached: 11 games on 2 pages",
                                              "tapping the game Southern Tien Len", "screen: NewBoardListScene",
                                              "tapping the first room", "screen: NewGameTienLenScene",
                                              "dealt 13 cards; the tour's turn", "tapping the lowest card",
                                              "tapping Play", "cards on the board: 1", "tapping Skip",
                                              "the hand is over; the result is shown",
                                              "the table waits for the next hand", "the tour is over"};
    size_t from = 0;
    for (const std::string& line : inOrder) {
        const size_t at = run.out.find("] " + line, from);
        ASSERT_NE(at, std::string::npos) << "missing or out of order: " << line << "\n" << run.out;
        from = at;
    }
    EXPECT_NE(run.out.find("text=\"1.000.000\""), std::string::npos) << "the lobby's dump shows the balance";
    EXPECT_NE(run.out.find("picture=\"ic_game_tlmn.png\""), std::string::npos) << "and the game icons";
    EXPECT_EQ(run.out.find("Layer_Settings"), std::string::npos) << "the closed settings panel is off the screen";
    EXPECT_EQ(run.out.find("the tap reached no"), std::string::npos);
    EXPECT_EQ(run.out.find("nothing to tap"), std::string::npos);
}
