#pragma once

// Everything the client and the engine keep for the whole process, put back between two tests so
// that each starts as a fresh process would. The settings and protected store are detached first,
// since the test's folder they point into is gone. The screens leave next (their exit hooks still reach
// the controllers); the host and the platform stand-ins are unplugged, so the log-out
// that follows writes nowhere and the address and connection flags go back to their start values;
// then the controllers and helpers go, to be made again on their next use, with the values kept in
// statics; last the engine's caches are emptied and its clock and random source start afresh.
class ProcessState {
public:
    static void reset();

private:
    static void detachStores();
    static void leaveScreens();
    static void unplugHost();
    static void logOut();
    static void dropSingletons();
    static void forgetStatics();
    static void emptyEngine();
};
