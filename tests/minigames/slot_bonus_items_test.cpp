/*
 * Taps the fruits and gifts of the slot bonus game, plays their reveals, and runs the header that
 * shows the countdown and the bonus money. A tap sends a pick through the connected client, where
 * picks() counts it; the test then plays the server's part by calling the reveal animation itself.
 * When a reveal ends, the item reports its index and money to the record callback, which fills
 * revealed. The header is tested alone, with time advanced slightly past whole seconds.
 */
#include "Controller/NewSlotMachineController/NewSlotMachineController.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/TouchInjector.h"
#include "minigames/SlotWidgetTest.h"
#include "minigames/slotmachine/PanelSlotBonusMoney.h"
#include "minigames/slotmachine/UISlotBonusItem.h"
#include "minigames/slotmachine/UISlotGiftItem.h"
#include "support/ClientHarness.h"
#include "support/LanguageTables.h"

namespace {

class SlotBonusItemsTest : public SlotWidgetTest {
protected:
    void SetUp() override {
        SlotWidgetTest::SetUp();
        client.connect();
        LanguageTables::useShipped(2);
        engine::FileUtils::getInstance()->setResourceRoot(folder.path());
    }
    size_t picks(SlotMachineCommand command) const {
        size_t count = 0;
        for (const DravoMessage& sent : client.sent().envelopes()) {
            // Adds one for a message that matches in both type and command, since the client also
            // records other messages.
            count += sent.msgtype() == SLOT_MACHINE_CMD && sent.slotmachinemsg().command() == command;
        }
        return count;
    }
    template <class Item>
    Item* place(Item* item) {
        item->setPosition(engine::Vec2(480, 320));
        scene->addChild(item);
        return item;
    }
    std::vector<std::pair<int, int64_t>> revealed;
    // Both kinds of item take this callback. It captures the fixture, so reveals from several
    // items in a test gather in one list in the order they finish.
    UISlotBonusItem::RevealCallback record = [this](int index, int64_t amount) {
        revealed.emplace_back(index, amount);
    };
    ClientHarness client;
};

}  // namespace

TEST_F(SlotBonusItemsTest, AFruitSendsOnePickPerRevealAndABombReportsNothingWon) {
    UISlotBonusItem* fruit = place(UISlotBonusItem::create(4, CHERRY, record));
    engine::TouchInjector::tap(fruit);
    // The second tap comes before any reveal, so the fruit is still waiting and sends nothing.
    engine::TouchInjector::tap(fruit);
    EXPECT_EQ(picks(SLM_MINIGAME_SELECT_ITEM), 1u);
    EXPECT_EQ(client.sent().last().slotmachinemsg().minigamemsg().selectedindex(), 4);

    fruit->animation_bonus(true, 5000);
    frames.advance(0.8f);
    // The 5000 passed with the bomb is dropped: the report carries index 4 and 0.
    EXPECT_EQ(revealed, (std::vector<std::pair<int, int64_t>>{{4, 0}}));
    EXPECT_FALSE(fruit->isVisible());
    EXPECT_FLOAT_EQ(fruit->getFruit()->getScale(), 1.0f);

    fruit->setHidden(true);
    fruit->reset(SEVEN);
    EXPECT_FALSE(fruit->isHidden());
    EXPECT_TRUE(fruit->isVisible());
    EXPECT_EQ(fruit->getFruit()->getSpriteFrameName(), "seven.png");
    EXPECT_EQ(fruit->getFruit()->getPosition(), engine::Vec2(kFrame.width / 2, kFrame.height / 2));
    engine::TouchInjector::tap(fruit);
    EXPECT_EQ(picks(SLM_MINIGAME_SELECT_ITEM), 2u) << "after its reveal the fruit takes a pick again";
}

TEST_F(SlotBonusItemsTest, AGiftFliesOffShowsItsResultAndReportsASecondLater) {
    UISlotGiftItem* gift = place(UISlotGiftItem::create(2, X1, record));
    engine::TouchInjector::tap(gift);
    engine::TouchInjector::tap(gift);
    EXPECT_EQ(picks(SLM_MINIGAME_SELECT_GIFT), 1u);

    gift->animation_OpenGift(X15, 7000);
    frames.advance(0.55f);
    auto* result = dynamic_cast<engine::Sprite*>(gift->getChildByTag(UISlotGiftItem::kTagResult));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getSpriteFrameName(), "bonus_x5.png");
    EXPECT_FALSE(gift->isOpening());
    // The result is on show and the opening is over, yet the report is still held back; it comes
    // within the next second, about 1.5 s after the start.
    EXPECT_TRUE(revealed.empty());
    frames.advance(1.0f);
    EXPECT_EQ(revealed, (std::vector<std::pair<int, int64_t>>{{2, 7000}}));

    // Reset takes the result sprite away and makes the gift opaque again, ready for another round.
    gift->reset();
    EXPECT_EQ(gift->getChildByTag(UISlotGiftItem::kTagResult), nullptr);
    EXPECT_EQ(gift->getGift()->getOpacity(), 255);
    EXPECT_EQ(UISlotGiftItem::resultFrame(BOOM), "bomb.png");
    EXPECT_EQ(UISlotGiftItem::resultFrame(X4), "bonus_x4.png");
}

TEST_F(SlotBonusItemsTest, TheCountDownRestartsAtTenAndTellsThePhaseWhenItRunsOut) {
    PanelSlotBonusMoney* header = place(PanelSlotBonusMoney::create(0, FREE_MONEY));
    std::vector<int> expired;
    header->setCountDownDelegate([&](int phase) { expired.push_back(phase); });
    header->showTextOpenFruit();
    EXPECT_NE(header->getTitle()->getString().find("10"), std::string::npos);
    // The extra 0.05 s carries the clock safely past the sixth tick: 10 - 6 leaves 4.
    frames.advance(6.05f);
    EXPECT_EQ(header->getCountDown(), 4);
    header->showTextOpenFruit();
    EXPECT_EQ(header->getCountDown(), 10);
    frames.advance(1.05f);
    // A first countdown still ticking beside the new one would bring this to 8.
    EXPECT_EQ(header->getCountDown(), 9);

    header->showTextOpenGift();
    frames.advance(10.1f);
    // The fruit countdown was replaced before it ran out, so the gift phase is reported alone.
    EXPECT_EQ(expired, (std::vector<int>{PanelSlotBonusMoney::kPhaseGift}));
    EXPECT_NE(header->getTitle()->getString().find("0"), std::string::npos);

    header->showTextOpenFruit();
    frames.advance(7.05f);
    header->stopCountDown();
    const std::string stopped = header->getTitle()->getString();
    // Stopped at 3, the count would have passed zero in these 5 s, so a tick still running would
    // change the text or add a second report.
    frames.advance(5.0f);
    EXPECT_EQ(header->getCountDown(), 3);
    EXPECT_EQ(header->getTitle()->getString(), stopped);
    EXPECT_EQ(expired.size(), 1u);
}

TEST_F(SlotBonusItemsTest, TheBonusMoneyRollsInAboutTenFrames) {
    PanelSlotBonusMoney* header = place(PanelSlotBonusMoney::create(0, FREE_MONEY));
    header->updateBonusMoneyWithEffect(1000);
    frames.step();
    EXPECT_EQ(header->getShownMoney(), 106);  // 1000 / 9.375
    // Nine steps of 106 make 954, and the tenth is cut to land on 1000.
    frames.step(9);
    EXPECT_EQ(header->getMoneyLabel()->getString(), "1.000");
}
