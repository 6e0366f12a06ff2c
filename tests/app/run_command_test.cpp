/*
 * Runs the built client as a separate process through its demo tour and judges it only by what it
 * prints. runClient builds a shell command, drains the client's standard output through a pipe and
 * turns the shell's wait status into an exit code. The test then walks through the expected tour
 * lines in order, each search starting where the previous one matched. After that it looks through
 * the whole output for pictures with a size and for messages that must be absent. The expected
 * texts have to match the client's output exactly, so a change of wording there needs a change
 * here.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace {

// The exit code stays -1 when the pipe cannot be opened and becomes -1 when the command did not
// exit normally, so neither can pass for a successful 0.
struct ClientRun {
    int exitCode = -1;
    std::string out;
};

// The client executable as the README's run command starts it, its standard output collected and
// its log lines kept in the folder.
ClientRun runClient(const std::string& options, const TempFolder& folder) {
    // The executable and the log path are quoted for the shell, while the options go in bare so
    // that the shell splits them into arguments; callers quote paths inside the options
    // themselves. The folder's path is joined straight to the file name, so it has to end with a
    // slash.
    const std::string command = std::string("'") + DRAVO_EXECUTABLE + "' " + options + " 2>'" + folder.path() + "log'";
    ClientRun run;
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[4096];
    // fread gives 0 at the end of the output, which ends the loop. Appending by count rather than
    // as a C string keeps a partly filled buffer correct, since nothing terminates it.
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
    // pclose waits for the command to finish, so it comes after the output is drained; closing the
    // pipe early could cut off a client that is still writing.
    const int status = ::pclose(pipe);
    // The status is a wait status, not an exit code: WEXITSTATUS has a meaning only after
    // WIFEXITED has confirmed a normal exit.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The first line of `text` that holds `fragment`, or "".
std::string lineWith(const std::string& text, const std::string& fragment) {
    const size_t at = text.find(fragment);
    if (at == std::string::npos) return "";
    const size_t start = text.rfind('\n', at) + 1;  // npos + 1 is 0
    // For "a\nbc\nd" and the fragment "c", the match is at 3, the line starts at 2 and the next
    // newline is at 4, so substr(2, 2) gives "bc". On a last line without a newline the length
    // comes out huge and substr stops at the end of the text.
    return text.substr(start, text.find('\n', at) - start);
}

}  // namespace

TEST(RunCommandTest,
     TheDemoGoesThroughAGuestLogInTheLobbyATaiXiuRoundTheShopAndASlotSpinIntoAHandOfTienLenAndStopsByItself) {
    TempFolder folder;

    // The tour ends the run by itself after less than a minute of real time; the bound, several
    // times that, only stops a tour that is stuck, so a busy machine does not cut a good one short.
    const ClientRun run = runClient("--demo --settings '" + folder.path() + "settings' --run-for 300", folder);

    EXPECT_EQ(run.exitCode, 0) << run.out;
    // An entry may be just the beginning of a line: the slot machine's "balance " stops before the
    // number, so any balance passes. "screen: NewMainScene" stands here twice, for the log-in and
    // for the return from the slot machine, which works because the search only moves forward.
    const std::vector<std::string> inOrder = {"screen: NewSplashScene",
                                              "screen: NewLoginScene",
                                              "tapping the guest log-in button",
                                              "screen: NewMainScene",
                                              "lobby reached: 11 games on 2 pages",
                                              "tapping the floating Tài Xỉu button",
                                              "Tài Xỉu: betting",
                                              "Tài Xỉu: the dice roll",
                                              "Tài Xỉu: result 13 (Tài)",
                                              "closing the Tài Xỉu window",
                                              "tapping the \"+\" of the gold balance",
                                              "the shop is open with the tabs CARD, IN APP, BUY GOLD",
                                              "the shop's tab CARD shows DialogTheCao",
                                              "tapping the shop's tab IN APP",
                                              "the shop's tab IN APP shows DialogListPurchase",
                                              "tapping the shop's back button",
                                              "the shop has closed; back in the lobby",
                                              "swiping the lobby's games to page 2",
                                              "tapping the slot machine's game icon",
                                              "screen: NewSlotMachineScene",
                                              "tapping the spin button",
                                              "slot machine: the reels spin",
                                              "slot machine: the reels stop; winning lines 1, 3",
                                              "slot machine: won 21.500, credited; balance ",
                                              "tapping the slot machine's back button",
                                              "screen: NewMainScene",
                                              "tapping the game Southern Tien Len",
                                              "screen: NewBoardListScene",
                                              "tapping the first room",
                                              "screen: NewGameTienLenScene",
                                              "dealt 13 cards; the tour's turn",
                                              "tapping the lowest card",
                                              "tapping Play",
                                              "cards on the board: 1",
                                              "tapping Skip",
                                              "the hand is over; the result is shown",
                                              "the table waits for the next hand",
                                              "the tour is over"};
    // The balance the slot machine's line names is the client's count; the server keeps its own.
    size_t from = 0;
    for (const std::string& line : inOrder) {
        // The "] " ties the text to the end of a bracketed prefix, so the same words in the middle
        // of a line do not count.
        const size_t at = run.out.find("] " + line, from);
        // A missing line ends the test here, because without its position there is nowhere to
        // start the search for the next one.
        ASSERT_NE(at, std::string::npos) << "missing or out of order: " << line << "\n" << run.out;
        from = at;
    }
    EXPECT_NE(run.out.find("text=\"1.000.000\""), std::string::npos) << "the lobby's dump shows the balance";
    // The build's placeholder art gives the lobby's, the shop's and the slot machine's pictures their sizes.
    for (const char* picture :
         {"picture=\"ic_game_tlmn.png\"", "frame=\"header_left.png\"", "frame=\"bg_gold.png\"", "frame=\"tab_bar.png\"",
          "frame=\"back_frame.png\"", "picture=\"slot_btn_rotate.png\""}) {
        // Only the first line that names the picture is looked at.
        const std::string line = lineWith(run.out, picture);
        // An empty line would also pass the size check below, so the picture's presence is checked
        // separately.
        EXPECT_FALSE(line.empty()) << picture << " is not on the screen";
        EXPECT_EQ(line.find("size=(0,0)"), std::string::npos) << line;
    }
    // These three searches cover the output of the whole run, so a single occurrence at any moment
    // of the tour fails the test.
    EXPECT_EQ(run.out.find("Layer_Settings"), std::string::npos) << "the closed settings panel is off the screen";
    EXPECT_EQ(run.out.find("the tap reached no"), std::string::npos);
    EXPECT_EQ(run.out.find("nothing to tap"), std::string::npos);
}
