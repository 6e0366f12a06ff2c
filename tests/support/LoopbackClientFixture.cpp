/*
 * Wires a complete client to a loopback server and gives tests steps that wait for real network
 * events before moving the virtual clock. The host's calls arrive through the forwarder; each
 * helper waits until the expected number has passed, then steps one frame so the client handles
 * them. Running totals of connections, envelopes and requests let each wait ask for the next one
 * instead of matching an old one.
 */
#include "support/LoopbackClientFixture.h"

#include <vector>

#include "Controller/LoginFixtures.h"
#include "Controller/NewGameCoreController/NewGameCoreController.h"
#include "Controller/NewGameCoreController/PlayerInfoObj.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "Network/SocketAdapter/GlobalService.h"
#include "Network/SocketAdapter/NativeEntryPoints.h"
#include "engine/FileUtils.h"
#include "engine/Settings.h"
#include "engine/SpriteFrameCache.h"
#include "host/HostLink.h"
#include "host/ProtectedStore.h"
#include "support/BuildFolders.h"

LoopbackClientFixture::LoopbackClientFixture()
    : desktop(std::make_unique<host::DesktopHost>(host::DesktopHost::Settings{"2.0.1", "dravo.test"})) {
    // Settings and the protected store are pointed at the temporary folder before the client is
    // set up, keeping the test off the user's own files.
    engine::Settings::getInstance()->setFilePath(folder.path() + "settings.xml");
    host::ProtectedStore::shared().setPath(folder.path() + "protected.store");
    engine::FileUtils::getInstance()->setResourceRoot(BuildFolders::sourceRoot() + "/");
    engine::FileUtils::getInstance()->setSearchPaths({BuildFolders::artFolder()});
    host::HostLink::setBridge(desktop.get());
    NativeEntryPoints::install();
    // Has to follow the install, because the forwarder wraps the entry points it finds in place.
    forwarder = std::make_unique<ForwardingEntryPoints>();
    engine::Director::getInstance()->setFrameSize(engine::Size(1280, 720));
}

LoopbackClientFixture::~LoopbackClientFixture() {
    NewGameCoreController::setInstance(nullptr);
    host::HostLink::setBridge(nullptr);
    // The host goes first, while the forwarder it reports to still exists. The forwarder then puts
    // the client's entry points back, and only after that are they uninstalled.
    desktop.reset();
    forwarder.reset();
    NativeEntryPoints::uninstall();
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
}

void LoopbackClientFixture::connectAsGuest() {
    GlobalService::setIP("127.0.0.1");
    GlobalService::setPort(server.port());
    NewLoginController::getInstance()->setAccountType(GUEST);
    // The log-in waits for the host's client information, which the log-in screen would have asked for.
    if (!NewLoginController::getInstance()->hasClientInfoFromHost()) login_fixtures::giveClientInfo();
    GlobalService::ConnectServer(GlobalService::getIP(), GlobalService::getPort());
    awaitConnected();
}

void LoopbackClientFixture::awaitConnected() {
    ASSERT_TRUE(forwarder->waitFor(Kind::Connected, ++connections_));
    frames.step();
}

void LoopbackClientFixture::connectAsPlayer(int userId, int64_t freeMoney) {
    GlobalService::ConnectServer("127.0.0.1", server.port());
    awaitConnected();
    PlayerInfo record;
    record.set_userid(userId);
    record.set_free_money(freeMoney);
    PlayerInfoObj* me = PlayerInfoObj::create(&record);
    NewLoginController::getInstance()->setMyPlayerInfoObj(me);
    me->release();
    ASSERT_TRUE(server.waitForConnections(1));
}

void LoopbackClientFixture::receive(size_t count) {
    // The forwarder counts from its construction, so the target is a running total: receiving 1
    // and then 2 waits for 1 and then 3.
    envelopes_ += count;
    ASSERT_TRUE(forwarder->waitFor(Kind::Envelope, envelopes_));
    frames.step();
}

void LoopbackClientFixture::serverSends(const std::string& envelope) {
    server.sendEnvelope(envelope);
    receive();
}

DravoMessage LoopbackClientFixture::awaitRequest(const RequestTest& accepts) {
    // Waits for one unread request at a time. With the cursor at 2 it waits for a third request,
    // scans from index 2, and if nothing fits waits for a fourth. The search ends when a wait runs
    // out.
    for (size_t seen = requestCursor_ + 1; server.waitForRequests(seen); ++seen) {
        const std::vector<DravoMessage> requests = server.requestMessages();
        for (size_t k = requestCursor_; k < requests.size(); ++k) {
            if (!accepts(requests[k])) continue;
            // Requests passed over before the match are skipped for later calls too.
            requestCursor_ = k + 1;
            return requests[k];
        }
    }
    ADD_FAILURE() << "no such request";
    return DravoMessage();
}

void LoopbackClientFixture::skipRequestsSoFar() { requestCursor_ = server.requestMessages().size(); }
