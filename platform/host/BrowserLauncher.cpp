#include "host/BrowserLauncher.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "engine/Log.h"

namespace host {

namespace {

// The program path is found before fork(): after it only async-signal-safe calls are allowed.
std::string findInPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        if (dir.empty() || dir[0] != '/') continue;
        const std::string candidate = dir + "/" + program;
        struct stat info;
        if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
    }
    return "";
}

}  // namespace

bool BrowserLauncher::open(const std::string& address) {
    const std::string program = findInPath("xdg-open");
    if (program.empty()) {
        engine::Log::write("BrowserLauncher::open: xdg-open not found; nothing opened");
        return false;
    }
    char* const argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(address.c_str()), nullptr};
    const pid_t child = ::fork();
    if (child < 0) {
        engine::Log::format("BrowserLauncher::open: fork failed: %s", std::strerror(errno));
        return false;
    }
    if (child == 0) {
        // The child starts the opener in a grandchild and leaves at once, so the grandchild is
        // adopted by init and this process has nothing left to reap.
        if (::fork() == 0) {
            ::execv(argv[0], argv);
            ::_exit(127);
        }
        ::_exit(0);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return true;
}

}  // namespace host
