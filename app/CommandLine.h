#pragma once

#include <optional>
#include <string>

// What the client executable is told on its command line.
struct CommandLine {
    struct Server {
        std::string host;
        int port = 0;
    };

    // The settings folder (--settings DIR); empty for the default under the home folder.
    std::string settingsFolder;
    // The game server (--server HOST:PORT); none to take it from the settings.
    std::optional<Server> server;
    // Stop after this many seconds (--run-for SECONDS); none to run until a signal.
    std::optional<double> runForSeconds;
    // The guided demo (--demo): a fresh settings folder unless one is given, the demo server unless
    // a server is given, a guest log-in tapped on the log-in screen, each screen described on
    // standard output, and a stop once the lobby has been shown (or after the bound).
    bool demo = false;
    bool help = false;

    // False, with the reason in `error`, for an unknown option or a malformed value.
    static bool parse(int argc, const char* const* argv, CommandLine* out, std::string* error);
    static const char* usage();
};
