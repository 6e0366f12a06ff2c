#pragma once

#include <string>

// Socket helpers of the loopback test servers. Everything listens on 127.0.0.1 only.
class LoopbackSocket {
public:
    // A listening socket on 127.0.0.1 with an ephemeral port; -1 (and a test failure) on error.
    static int listen(int* port);
    // A port on 127.0.0.1 that nothing listens on (bound, then closed again).
    static int closedPort();
    static bool writeAll(int fd, const std::string& bytes);
    // A descriptor that poll() sees readable once signal() was called.
    static int makeWake();
    static void signal(int wake);
};
