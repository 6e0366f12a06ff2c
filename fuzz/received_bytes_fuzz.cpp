// Arbitrary bytes handed to the client as one received envelope, with every controller listening,
// then one frame: nothing crashes, leaks or reads out of bounds, whatever the bytes.
#include <google/protobuf/stubs/logging.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "Controller/NewGameCoreController/NewGameCoreController.h"
#include "Controller/NewMiniPokerController/NewMiniPokerController.h"
#include "Network/SocketAdapter/GlobalService.h"
#include "Network/SocketAdapter/NativeEntryPoints.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "host/HostBridge.h"
#include "host/HostLink.h"
#include "scenes/SceneBase.h"

namespace {

void ignoreLibraryLog(google::protobuf::LogLevel, const char*, int, const std::string&) {}

// A screen, so that what the controllers post has a receiver.
class Screen : public SceneBase {
public:
    Screen() { init(); }
};

Screen* g_screen = nullptr;

// Takes whatever the client sends and keeps nothing.
class SilentHost : public host::HostBridge {
public:
    void sendCommand(int, const std::string&, const std::string&) override {}
    void sendBytes(const unsigned char*, size_t) override {}
    void showLocalNotification(const std::string&, int, int) override {}
    void cancelLocalNotification(int) override {}
    void sendChannelMessage(const std::string&) override {}
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    google::protobuf::SetLogHandler(&ignoreLibraryLog);
    engine::Log::setSink([](const std::string&) {});
    static SilentHost host;
    host::HostLink::setBridge(&host);
    NativeEntryPoints::install();

    g_screen = new Screen();  // joins the controllers every screen listens to
    NewMiniPokerController::getInstance();
    NewGameCoreController::getInstance();
    GlobalService::ConnectServer("127.0.0.1", 8001);  // the log-in roster
    host::HostLink::connected();
    engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    host::HostLink::receiveEnvelope(data, size);
    engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
    return 0;
}
