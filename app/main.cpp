// The client on the desktop: the desktop host, the engine loop and the application object.

#include <stdlib.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "AppDelegate.h"
#include "CommandLine.h"
#include "DemoServer.h"
#include "DemoTour.h"
#include "EngineLoop.h"
#include "Network/SocketAdapter/GlobalService.h"
#include "Network/SocketAdapter/NativeEntryPoints.h"
#include "SettingsFolder.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "host/DesktopHost.h"
#include "host/HostLink.h"
#include "host/ProtectedStore.h"
#include "scenes/lobby/NewSplashScene.h"

namespace {

constexpr float kFrameWidth = 1280.0f;
constexpr float kFrameHeight = 720.0f;
constexpr const char* kClientVersion = "1.0.0";
constexpr const char* kPackageId = "dravo.desktop";
// Applies to a demo only when the command line gives no limit of its own.
constexpr double kDemoLimitSeconds = 60.0;

// The type a signal handler may portably write; volatile makes the frame loop read it afresh each
// time. It holds the signal's number, and 0 means none has come.
volatile std::sig_atomic_t stopSignal = 0;

// Does nothing but store the number, since little else is allowed inside a handler; the loop
// notices it before its next frame.
void onStopSignal(int signal) { stopSignal = signal; }

void installStopSignals() {
    // Zeroed, so no flags are set: without SA_RESTART, a blocking system call that the signal
    // interrupts may return early with EINTR.
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

// Has to run before chooseServer(), which reads the configured host from the settings whose file
// is set here.
void useSettingsFolder(const SettingsFolder& folder) {
    engine::Settings::getInstance()->setFilePath(folder.settingsFile());
    host::ProtectedStore::shared().setPath(folder.protectedStoreFile());
    engine::FileUtils::getInstance()->setWritablePath(folder.path());
    engine::FileUtils::getInstance()->setResourceRoot(DRAVO_RESOURCE_ROOT);
}

// The server from the command line, else the host in the settings (which the splash screen applies
// with its port), else the demo server, started here.
bool chooseServer(const CommandLine& options, std::unique_ptr<DemoServer>* demo, CommandLine::Server* chosen,
                  bool* overridesSplash) {
    const std::string configured = engine::Settings::getInstance()->getString(NewSplashScene::kGameServerHostKey);
    *overridesSplash = true;
    if (options.server) {
        *chosen = *options.server;
    } else if (!configured.empty()) {
        *chosen = {configured, NewSplashScene::kGameServerPort};
        *overridesSplash = false;
    } else {
        *demo = std::make_unique<DemoServer>();
        // Started before its port is asked for. On failure main() ends with status 1.
        if (!(*demo)->start()) return false;
        *chosen = {"127.0.0.1", (*demo)->port()};
    }
    return true;
}

// A new owner-only folder under the system's temporary folder, for a demo that starts afresh.
bool makeDemoFolder(std::string* folder, std::string* error) {
    std::error_code failure;
    // mkdtemp() writes the final name over the six X's, so the pattern is a string of its own that
    // can be changed in place.
    std::string pattern = (std::filesystem::temp_directory_path(failure) / "dravo-demo-XXXXXX").string();
    if (failure || ::mkdtemp(pattern.data()) == nullptr) {
        *error = "cannot make a folder for the demo's settings";
        return false;
    }
    *folder = pattern;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine options;
    std::string error;
    if (!CommandLine::parse(argc, argv, &options, &error)) {
        std::fprintf(stderr, "dravo: %s\n%s", error.c_str(), CommandLine::usage());
        // Status 2 marks a bad command line; failures after this point give 1.
        return 2;
    }
    if (options.help) {
        std::fputs(CommandLine::usage(), stdout);
        return 0;
    }
    std::string demoFolder;
    // A demo with a folder given by the user works in that one. demoFolder then stays empty, which
    // keeps the clean-up at the end away from the user's files.
    if (options.demo && options.settingsFolder.empty()) {
        if (!makeDemoFolder(&demoFolder, &error)) {
            std::fprintf(stderr, "dravo: %s\n", error.c_str());
            return 1;
        }
        options.settingsFolder = demoFolder;
    }
    if (options.demo && !options.runForSeconds) options.runForSeconds = kDemoLimitSeconds;
    SettingsFolder folder;
    if (!SettingsFolder::open(options.settingsFolder, &folder, &error)) {
        std::fprintf(stderr, "dravo: %s\n", error.c_str());
        return 1;
    }
    installStopSignals();
    useSettingsFolder(folder);

    // Declared ahead of the host, the tour and the application object, so it is destroyed after
    // them and the server outlasts its clients.
    std::unique_ptr<DemoServer> demo;
    CommandLine::Server server;
    bool overridesSplash = false;
    if (!chooseServer(options, &demo, &server, &overridesSplash)) return 1;
    engine::Log::format("dravo: settings in %s; game server %s:%d%s", folder.path().c_str(), server.host.c_str(),
                        server.port, demo ? " (demo server)" : "");

    // Owned here while the link gets a plain pointer, so the link has to be cleared before this
    // object is destroyed.
    auto desktop = std::make_unique<host::DesktopHost>(host::DesktopHost::Settings{kClientVersion, kPackageId});
    host::HostLink::setBridge(desktop.get());
    NativeEntryPoints::install();
    engine::Director::getInstance()->setFrameSize(engine::Size(kFrameWidth, kFrameHeight));

    DemoTour tour(stdout);
    if (options.demo) {
        DemoTour::giveTouredPicturesTheirSizes();
        tour.start();
    }
    AppDelegate app;
    app.onLaunched();
    // A host from the settings is left to the splash screen; only a server from the command line
    // or the demo server is set here.
    if (overridesSplash) {
        GlobalService::setIP(server.host);
        GlobalService::setPort(server.port);
    }
    // Three things end the run: a signal, the end of the tour, or the time limit if there is one.
    // The tour is captured by reference and outlives the call.
    EngineLoop::run([&tour] { return stopSignal != 0 || tour.isOver(); }, options.runForSeconds);
    engine::Log::format("dravo: stopping after %lu frames%s", engine::Director::getInstance()->getTotalFrames(),
                        stopSignal != 0 ? " on a signal" : "");

    // The host's thread stops before the entry points go; the demo server goes last.
    host::HostLink::setBridge(nullptr);
    // Destroyed by hand rather than at the end of main(), because the entry points must still be
    // installed while the host shuts down.
    desktop.reset();
    NativeEntryPoints::uninstall();
    engine::Director::getInstance()->end();
    if (!demoFolder.empty()) {
        // A failed removal is not reported and leaves the exit status alone.
        std::error_code ignored;
        std::filesystem::remove_all(demoFolder, ignored);
    }
    // A demo that ran out of time before the lobby failed; one stopped by the user did not.
    if (options.demo && !tour.reachedLobby() && stopSignal == 0) {
        std::fputs("dravo: the demo did not reach the lobby in time\n", stderr);
        return 1;
    }
    return 0;
}
