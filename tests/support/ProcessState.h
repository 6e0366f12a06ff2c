#pragma once

// Everything the client and the engine keep for the whole process, put back between two tests so
// that each starts as a fresh process would. The screens leave first (their exit hooks still reach
// the controllers), then the controllers and helpers go and are made again on their next use, then
// the engine's caches, the host bridge and the stores are emptied.
class ProcessState {
public:
    static void reset();

private:
    static void leaveScreens();
    static void unplugHost();
    static void logOut();
    static void dropSingletons();
    static void emptyEngine();
};
