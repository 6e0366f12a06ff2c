/*
 * Reads the argument list left to right into a CommandLine, stopping at the first bad option with
 * a message in `error`. The two flags stand alone; each other option consumes the next argument,
 * which is checked in a local before it reaches `out`. Options accepted before a failure stay in
 * `out`, and a repeated option overwrites its earlier value. Help does not end the scan, so a
 * later mistake still makes the parse fail.
 */
#include "CommandLine.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace {

bool parsePort(const std::string& text, int* port) {
    // Digits only, because strtol alone would also take leading spaces and a sign. Five digits cap
    // the value at 99999, so it cannot overflow; 65536 gets past here and fails the range check
    // below.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 5) return false;
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (value < 1 || value > 65535) return false;
    *port = static_cast<int>(value);
    return true;
}

bool parseServer(const std::string& text, CommandLine::Server* server) {
    // The last colon splits, so "a:b:80" gives host "a:b" and port 80. The host is written before
    // the port is checked, so `server` is only meaningful on success.
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    server->host = text.substr(0, colon);
    return parsePort(text.substr(colon + 1), &server->port);
}

bool parseSeconds(const std::string& text, double* seconds) {
    if (text.empty()) return false;
    // strtod sets errno on a range error but never clears it, so a stale value would reject good
    // input.
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // "5s" stops at the "s" and fails; "inf" and "nan" do parse, hence the finite check.
    if (errno != 0 || *end != '\0' || !std::isfinite(value) || value <= 0) return false;
    *seconds = value;
    return true;
}

}  // namespace

bool CommandLine::parse(int argc, const char* const* argv, CommandLine* out, std::string* error) {
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--help" || option == "-h") {
            out->help = true;
            continue;
        }
        if (option == "--demo") {
            out->demo = true;
            continue;
        }
        if (option != "--settings" && option != "--server" && option != "--run-for") {
            *error = "unknown option " + option;
            return false;
        }
        if (i + 1 >= argc) {
            *error = option + " needs a value";
            return false;
        }
        const std::string value = argv[++i];
        if (option == "--settings") {
            // An empty folder already means the default, so it cannot also be a given value.
            if (value.empty()) {
                *error = "--settings needs a folder";
                return false;
            }
            out->settingsFolder = value;
        } else if (option == "--server") {
            Server server;
            if (!parseServer(value, &server)) {
                *error = "--server needs HOST:PORT with a port from 1 to 65535";
                return false;
            }
            out->server = server;
        } else {
            double seconds = 0;
            if (!parseSeconds(value, &seconds)) {
                *error = "--run-for needs a positive number of seconds";
                return false;
            }
            out->runForSeconds = seconds;
        }
    }
    return true;
}

const char* CommandLine::usage() {
    return "usage: dravo [--demo] [--settings DIR] [--server HOST:PORT] [--run-for SECONDS]\n"
           "  --demo              the guided demo: a guest log-in, the lobby, Tài Xỉu, the shop,\n"
           "                      a slot spin and a hand of Tiến Lên, each screen described on\n"
           "                      standard output; a fresh settings folder unless --settings is\n"
           "                      given; stops once the hand is over (at most 60 s unless\n"
           "                      --run-for says otherwise)\n"
           "  --settings DIR      settings folder (default ~/.dravo)\n"
           "  --server HOST:PORT  game server (default: the host in the settings, port 8001;\n"
           "                      without one, a scripted demo server on 127.0.0.1)\n"
           "  --run-for SECONDS   stop after this long (default: until SIGINT or SIGTERM)\n";
}
