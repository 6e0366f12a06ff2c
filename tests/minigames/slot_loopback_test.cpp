/*
 * Plays one whole bonus round against a scripted loopback server: a spin, a fruit pick and a gift
 * pick, each started by a tap on the real screen. Answers are registered per slot command before
 * the first tap, so each request finds its reply waiting. After a tap, receive takes in the reply
 * and the frames are then advanced far enough for the animation to reach the next thing to tap. At
 * the end the test checks the balance and the requests the server recorded.
 */
#include <gtest/gtest.h>

#include <string>

#include "Controller/NewLoginController/NewLoginController.h"
#include "Controller/NewSlotMachineController/NewSlotMachineController.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/TouchInjector.h"
#include "minigames/MiniGameLoopbackFixture.h"
#include "minigames/SlotScreenTest.h"
#include "support/LoopbackTestServer.h"

namespace {

// Builds the reply to a pick. The first mutable_minigamemsg call creates the nested message and
// the later ones return that same message, so the three fields end up together.
SlotMachineMessage pickAnswer(SlotMachineCommand command, int index, MiniGameResultType result, int64_t win) {
    SlotMachineMessage answer;
    answer.set_command(command);
    answer.mutable_minigamemsg()->set_selectedindex(index);
    answer.mutable_minigamemsg()->set_result(result);
    answer.mutable_minigamemsg()->set_winmoney(win);
    return answer;
}

// Captures the command by value, because the matcher is used after this function has returned. The
// message type is tested first: on another kind of message slotmachinemsg() yields a default
// instance, whose default command could match by accident.
LoopbackTestServer::Matcher slotRequest(SlotMachineCommand command) {
    return LoopbackTestServer::request([command](const DravoMessage& request) {
        return request.msgtype() == SLOT_MACHINE_CMD && request.slotmachinemsg().command() == command;
    });
}

using SlotLoopbackTest = MiniGameLoopbackFixture;

}  // namespace

TEST_F(SlotLoopbackTest, ASpinThatWinsTheBonusGameIsPlayedThroughFruitsAndAGift) {
    NewSlotMachineController::getInstance();  // as the lobby makes it, before the data is asked for
    connectAsPlayer(77, 5000);
    server.sendEnvelope(ServerMessages::envelope(SLOT_MACHINE_CMD, SlotScreenTest::dataAnswer()));
    // The data is taken in before the screen is created below.
    receive();

    server.answer(slotRequest(SLM_START_V2),
                  {ServerMessages::envelope(SLOT_MACHINE_CMD, SlotScreenTest::result({{0}}, 12))});
    // BOOM on the fruit pick ends that stage and brings up the gifts, so a single fruit tap is
    // enough to get there.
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
    // An ASSERT, since a spin that never starts would make each later step fail for the wrong
    // reason.
    ASSERT_TRUE(engine::TouchInjector::tap(machine->getChildByTag(NewSlotMachineScene::SLOT_BTN_ROTATE)));
    receive();
    // The bonus state is set as soon as the reply arrives, well before the reels have finished
    // turning and the fruits appear.
    ASSERT_TRUE(slot->getIsBonusGame());
    frames.advance(9.0f);  // reels, one line, the final step, the bonus banner
    ASSERT_TRUE(machine->getFruits()[5]->isVisible());

    ASSERT_TRUE(engine::TouchInjector::tap(machine->getFruits()[5]));
    receive();
    frames.advance(1.5f);  // the bomb, then the gifts
    ASSERT_TRUE(machine->getGifts()[0]->isVisible());
    ASSERT_TRUE(engine::TouchInjector::tap(machine->getGifts()[0]));
    receive();
    frames.advance(3.0f);

    EXPECT_FALSE(slot->getIsBonusGame());
    // The player connected with 5000 and the spin's lines add 100. The 800 in the gift reply is
    // not part of this balance.
    EXPECT_EQ(NewLoginController::getInstance()->getUserMoney(FREE_MONEY), 5100) << "the spin's line win";
    bool pickedFruit = false;
    bool pickedGift = false;
    for (const DravoMessage& request : server.requestMessages()) {
        // The server records other traffic too, so messages that are not slot commands are passed
        // over.
        if (request.msgtype() != SLOT_MACHINE_CMD) continue;
        // Once true the flag stays true, whatever requests follow. The index is compared as well,
        // to show that the tapped fruit is the one that was sent.
        pickedFruit = pickedFruit || (request.slotmachinemsg().command() == SLM_MINIGAME_SELECT_ITEM &&
                                      request.slotmachinemsg().minigamemsg().selectedindex() == 5);
        pickedGift = pickedGift || request.slotmachinemsg().command() == SLM_MINIGAME_SELECT_GIFT;
    }
    EXPECT_TRUE(pickedFruit);
    EXPECT_TRUE(pickedGift);
}
