#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Controller/NewGameCoreController/PlayerInfoObj.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "Controller/NewSlotMachineController/NewSlotMachineController.h"
#include "Network/SocketAdapter/GlobalService.h"
#include "Network/SocketAdapter/NativeEntryPoints.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/NodeQuery.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TouchInjector.h"
#include "host/DesktopHost.h"
#include "host/HostLink.h"
#include "host/ProtectedStore.h"
#include "minigames/SlotScreenTest.h"
#include "support/ForwardingEntryPoints.h"
#include "support/LoopbackTestServer.h"

using Kind = ForwardingEntryPoints::Kind;

namespace {

SlotMachineMessage pickAnswer(SlotMachineCommand command, int index, MiniGameResultType result, int64_t win) {
    SlotMachineMessage answer;
    answer.set_command(command);
    answer.mutable_minigamemsg()->set_selectedindex(index);
    answer.mutable_minigamemsg()->set_result(result);
    answer.mutable_minigamemsg()->set_winmoney(win);
    return answer;
}

LoopbackTestServer::Matcher slotRequest(SlotMachineCommand command) {
    return LoopbackTestServer::request([command](const DravoMessage& request) {
        return request.msgtype() == SLOT_MACHINE_CMD && request.slotmachinemsg().command() == command;
    });
}

// The slot screen on the desktop host, connected to a game server on loopback.
class SlotLoopbackTest : public ::testing::Test {
protected:
    SlotLoopbackTest() {
        engine::Settings::getInstance()->setFilePath(folder.path() + "settings.xml");
        host::ProtectedStore::shared().setPath(folder.path() + "protected.store");
        LanguageTables::useShipped(2);
        writeSlotSheets(folder, {}, engine::Size(100, 50));
        engine::FileUtils::getInstance()->setResourceRoot(folder.path());
        engine::SpriteFrameCache::getInstance()->registerFrame("main_background.png", engine::Size(960, 640));
        engine::Director* director = engine::Director::getInstance();
        director->setFrameSize(engine::Size(960, 640));
        director->setDesignResolutionSize(960, 640, engine::ResolutionPolicy::NoBorder);
        host::HostLink::setBridge(desktop.get());
        NativeEntryPoints::install();
        forwarder = std::make_unique<ForwardingEntryPoints>();
    }
    ~SlotLoopbackTest() override {
        host::HostLink::setBridge(nullptr);
        desktop.reset();
        forwarder.reset();
        NativeEntryPoints::uninstall();
    }

    // The server's envelope has reached the client and been delivered.
    void delivered(size_t envelopes) {
        ASSERT_TRUE(forwarder->waitFor(Kind::Envelope, envelopes));
        frames.step();
    }

    EngineScope scope;
    TempFolder folder;
    LoopbackTestServer server;
    std::unique_ptr<host::DesktopHost> desktop =
        std::make_unique<host::DesktopHost>(host::DesktopHost::Settings{"2.0.1", "dravo.test"});
    std::unique_ptr<ForwardingEntryPoints> forwarder;
    FrameStepper frames;
};

}  // namespace

TEST_F(SlotLoopbackTest, ASpinThatWinsTheBonusGameIsPlayedThroughFruitsAndAGift) {
    NewSlotMachineController::getInstance();  // as the lobby makes it, before the data is asked for
    GlobalService::ConnectServer("127.0.0.1", server.port());
    ASSERT_TRUE(forwarder->waitFor(Kind::Connected));
    frames.step();
    PlayerInfo record;
    record.set_userid(77);
    record.set_free_money(5000);
    PlayerInfoObj* me = PlayerInfoObj::create(&record);
    NewLoginController::getInstance()->setMyPlayerInfoObj(me);
    me->release();
    ASSERT_TRUE(server.waitForConnections(1));
    server.sendEnvelope(ServerMessages::envelope(SLOT_MACHINE_CMD, SlotScreenTest::dataAnswer()));
    delivered(1);

    server.answer(slotRequest(SLM_START_V2),
                  {ServerMessages::envelope(SLOT_MACHINE_CMD, SlotScreenTest::result({{0}}, 12))});
    server.answer(slotRequest(SLM_MINIGAME_SELECT_ITEM),
                  {ServerMessages::envelope(SLOT_MACHINE_CMD, pickAnswer(SLM_MINIGAME_SELECT_ITEM, 5, BOOM, 0))});
    server.answer(slotRequest(SLM_MINIGAME_SELECT_GIFT),
                  {ServerMessages::envelope(SLOT_MACHINE_CMD, pickAnswer(SLM_MINIGAME_SELECT_GIFT, 0, X2, 800))});
    engine::Scene* scene = engine::Scene::create();
    NewSlotMachineScene* machine = NewSlotMachineScene::create();
    scene->addChild(machine);
    engine::Director::getInstance()->runWithScene(scene);
    frames.step();

    NewSlotMachineController* slot = NewSlotMachineController::getInstance();
    ASSERT_TRUE(engine::TouchInjector::tap(machine->getChildByTag(NewSlotMachineScene::SLOT_BTN_ROTATE)));
    delivered(2);
    ASSERT_TRUE(slot->getIsBonusGame());
    frames.advance(9.0f);  // reels, one line, the final step, the bonus banner
    ASSERT_TRUE(machine->getFruits()[5]->isVisible());

    ASSERT_TRUE(engine::TouchInjector::tap(machine->getFruits()[5]));
    delivered(3);
    frames.advance(1.5f);  // the bomb, then the gifts
    ASSERT_TRUE(machine->getGifts()[0]->isVisible());
    ASSERT_TRUE(engine::TouchInjector::tap(machine->getGifts()[0]));
    delivered(4);
    frames.advance(3.0f);

    EXPECT_FALSE(slot->getIsBonusGame());
    EXPECT_EQ(NewLoginController::getInstance()->getUserMoney(FREE_MONEY), 5100) << "the spin's line win";
    bool pickedFruit = false;
    bool pickedGift = false;
    for (const DravoMessage& request : server.requestMessages()) {
        if (request.msgtype() != SLOT_MACHINE_CMD) continue;
        pickedFruit = pickedFruit || (request.slotmachinemsg().command() == SLM_MINIGAME_SELECT_ITEM &&
                                      request.slotmachinemsg().minigamemsg().selectedindex() == 5);
        pickedGift = pickedGift || request.slotmachinemsg().command() == SLM_MINIGAME_SELECT_GIFT;
    }
    EXPECT_TRUE(pickedFruit);
    EXPECT_TRUE(pickedGift);
}
