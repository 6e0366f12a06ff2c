/*
 * Checks what a seat shows when a round ends or its player speaks: rank and result captions, money
 * changes, chat bubbles and emoticons. A call on the panel adds child nodes under fixed tags, and
 * the helpers below find them again by tag and parent. Most of these nodes remove themselves after
 * a set time, so the tests step the clock to just before and just after each deadline. Label
 * pointers are therefore fetched again once time has passed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Controller/NewGameCoreController/BonusMoney.h"
#include "engine/Label.h"
#include "engine/NodeQuery.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressTimer.h"
#include "engine/RepeatForever.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "games/SeatPanelTest.h"
#include "games/UIChatDialog.h"
#include "support/LogCapture.h"

namespace {

using engine::Vec2;

// Returns "" for a null node as well as for one that is not a sprite, since dynamic_cast gives
// null in both cases. A missing caption can thus be compared like any other name.
std::string frameOf(engine::Node* node) {
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    return sprite != nullptr ? sprite->getSpriteFrameName() : "";
}

// The same tag is used under three parents: the panel for centre captions and one holder each for
// win and lose. The lookup covers direct children only, so the three never get mixed up.
std::string centreCaption(UIPanelUser* panel) { return frameOf(panel->getChildByTag(UIPanelUser::kTagCaption)); }
std::string winCaption(UIPanelUser* panel) {
    return frameOf(panel->getWinCaptionHolder()->getChildByTag(UIPanelUser::kTagCaption));
}
std::string loseCaption(UIPanelUser* panel) {
    return frameOf(panel->getLoseCaptionHolder()->getChildByTag(UIPanelUser::kTagCaption));
}

// Collects every match, because several labels can share one tag. The tests rely on child order,
// where the label added later comes later; a match that is not a label would appear as null.
std::vector<engine::Label*> tagged(UIPanelUser* panel, int tag) {
    std::vector<engine::Label*> labels;
    for (engine::Node* child : panel->getChildren()) {
        if (child->getTag() == tag) labels.push_back(dynamic_cast<engine::Label*>(child));
    }
    return labels;
}

size_t particleCount(UIPanelUser* panel) {
    return engine::NodeQuery::findAllByType<engine::ParticleSystem>(panel).size();
}

// One call and the picture it should leave in the centre; the first field only names the case in a
// failure message. The empty frame matches what frameOf() returns when there is no caption.
struct WordCase {
    const char* call;
    std::function<void(UIPanelUser*)> show;
    const char* frame;  // "" for nothing
};

// Here lift is how far above the panel's centre the label starts, and rise is how far it climbs
// during its whole run. Both shrink with timeRemain: 62 for 2 seconds, 31 for 1.
struct MoneyCase {
    long long gold;
    float timeRemain;
    const char* text;
    const char* font;
    float lift;  // 50r with r = 1.25 is 62.5, truncated
    float rise;
};

}  // namespace

TEST_F(SeatPanelTest, RankCaptionsGoToTheirHoldersAndWinnersGetStars) {
    UIPanelUser* panel = occupied(UIPanelUser::kPosAbove);
    // A losing and a winning rank go to different holders, so the second call must leave the first
    // caption standing.
    panel->setRank(3);
    panel->setRank(1);
    EXPECT_EQ(loseCaption(panel), "ba.png");
    EXPECT_EQ(winCaption(panel), "nhat.png");
    EXPECT_TRUE(panel->getLoseCaptionHolder()->isVisible());
    EXPECT_TRUE(panel->getWinCaptionHolder()->isVisible());
    EXPECT_EQ(panel->getWinCaptionHolder()->getChildByTag(UIPanelUser::kTagCaption)->getPosition(), Vec2(0, 6.25f));
    EXPECT_EQ(particleCount(panel), 0u) << "the winner effect is off until the table switches it on";

    // Within one holder a new caption replaces the old: "ba.png" makes way for "chot.png" and a
    // single child remains, while the win holder is not touched.
    panel->setRank(4);
    EXPECT_EQ(loseCaption(panel), "chot.png");
    EXPECT_EQ(winCaption(panel), "nhat.png");
    EXPECT_EQ(panel->getLoseCaptionHolder()->getChildrenCount(), 1u);

    // Ranks without a caption add nothing and also clear nothing, so the earlier lose caption is
    // still there.
    for (TypeRank nothing : {0, 8, -1}) panel->setRank(nothing);
    EXPECT_EQ(centreCaption(panel), "");
    EXPECT_EQ(loseCaption(panel), "chot.png");

    // This switch sits on the shared Utility object and not on the panel, so it reaches beyond
    // this seat. The count of 0 above depends on it still being off.
    Utility::sharedUtility()->setEffectUserWin(true);
    panel->setRank(5);
    EXPECT_EQ(centreCaption(panel), "toitrang.png");
    EXPECT_EQ(panel->getChildByTag(UIPanelUser::kTagCaption)->getLocalZOrder(), 1000);
    ASSERT_EQ(particleCount(panel), 1u);
    engine::ParticleSystem* stars = engine::NodeQuery::findByType<engine::ParticleSystem>(panel);
    EXPECT_EQ(stars->getTotalParticles(), 240);
    EXPECT_FLOAT_EQ(stars->getScale(), 1.3f);
    EXPECT_FLOAT_EQ(stars->getLife(), 1.0f);
    EXPECT_EQ(stars->getPosVar(), Vec2(20, 20));
    EXPECT_TRUE(stars->isBlendAdditive());
    EXPECT_TRUE(stars->isAutoRemoveOnFinish());
    EXPECT_EQ(stars->getPosition(), Vec2(50, 50));
    // One above the caption's 1000, so the stars are drawn over it.
    EXPECT_EQ(stars->getLocalZOrder(), 1001);
    panel->setRank(3);
    // The single system left is the one from rank 5, as no time has passed for it to finish.
    EXPECT_EQ(particleCount(panel), 1u) << "a loser gets none";

    room->setTimeRoom(10);
    // The ring has to be running first, otherwise the check that setRankNew() hides it would prove
    // nothing.
    panel->setTimeLine(5);
    panel->setRankNew(7);
    EXPECT_EQ(centreCaption(panel), "thuihang.png");
    EXPECT_FALSE(panel->getTurnTimer()->isVisible());
}

TEST_F(SeatPanelTest, ResultWordsShowTheirCentreCaptionsAndOtherWordsNothing) {
    // Words are matched with case, so "Win" shows nothing, and each game has its own set: "tie"
    // works for cao and xito but not for poker. The number cases test both ends, 0 and 7, and the
    // first value beyond. Passing false skips the animation.
    const WordCase cases[] = {
        {"cao win", [](UIPanelUser* p) { p->setTextEffectCao("win", false); }, "text_thang.png"},
        {"cao lose", [](UIPanelUser* p) { p->setTextEffectCao("lose", false); }, "text_thua.png"},
        {"cao tie", [](UIPanelUser* p) { p->setTextEffectCao("tie", false); }, "text_hoa.png"},
        {"cao Win", [](UIPanelUser* p) { p->setTextEffectCao("Win", false); }, ""},
        {"xito tie", [](UIPanelUser* p) { p->setTextEffectXiTo("tie", false); }, "text_hoa.png"},
        {"poker lose", [](UIPanelUser* p) { p->setTextEffectPoker("lose", false); }, "text_thua.png"},
        {"poker tie", [](UIPanelUser* p) { p->setTextEffectPoker("tie", false); }, ""},
        {"xidach 0", [](UIPanelUser* p) { p->setTextEffectXiDach(0, false); }, "xiban.png"},
        {"xidach 7", [](UIPanelUser* p) { p->setTextEffectXiDach(7, false); }, "denbai.png"},
        {"xidach 8", [](UIPanelUser* p) { p->setTextEffectXiDach(8, false); }, ""},
    };
    UIPanelUser* panel = occupied(UIPanelUser::kPosAbove);
    for (const WordCase& c : cases) {
        SCOPED_TRACE(c.call);
        // Clears the caption of the previous case. Without it, a case that expects nothing would
        // find the last word still in place.
        panel->setTextEffectVisible(false);
        c.show(panel);
        EXPECT_EQ(centreCaption(panel), c.frame);
    }

    // Fills both holders so that there is something for the -1 call to hide.
    panel->setRank(1);
    panel->setRank(3);
    panel->setTextEffectXiDach(-1, false);
    EXPECT_FALSE(panel->getWinCaptionHolder()->isVisible());
    EXPECT_FALSE(panel->getLoseCaptionHolder()->isVisible());
    EXPECT_EQ(centreCaption(panel), "");
}

TEST_F(SeatPanelTest, AnimatedCaptionsGrowAndTheCentreAndLoseOnesGoAway) {
    UIPanelUser* panel = occupied(UIPanelUser::kPosAbove);
    panel->setTextEffectCao("win", true);
    panel->addTextPanelEffectLose("ba.png", true);
    panel->addTextPanelEffectWin("nhat.png", true);
    // The centre caption grows by its own scale, but win and lose captions grow through their
    // holder. Each starts at 0 and has reached full size by half a second.
    EXPECT_FLOAT_EQ(panel->getChildByTag(UIPanelUser::kTagCaption)->getScale(), 0);
    EXPECT_FLOAT_EQ(panel->getLoseCaptionHolder()->getScale(), 0);
    frames.advance(0.5f);
    EXPECT_FLOAT_EQ(panel->getChildByTag(UIPanelUser::kTagCaption)->getScale(), 1);
    EXPECT_FLOAT_EQ(panel->getWinCaptionHolder()->getScale(), 1);
    // Now 2.1 seconds in: the lose caption is gone, but its holder stays visible for the next one.
    // The centre caption lasts longer and is gone by 2.6 seconds, while the win caption stays
    // until something replaces or clears it.
    frames.advance(1.6f);
    EXPECT_EQ(loseCaption(panel), "") << "the lose caption goes 2 s after it came";
    EXPECT_TRUE(panel->getLoseCaptionHolder()->isVisible());
    EXPECT_EQ(centreCaption(panel), "text_thang.png");
    frames.advance(0.5f);
    EXPECT_EQ(centreCaption(panel), "");
    EXPECT_EQ(winCaption(panel), "nhat.png");
}

TEST_F(SeatPanelTest, AMoneyChangeRisesFromTheCentreAndFades) {
    const MoneyCase cases[] = {
        {1000, 2.0f, "+1.000", "fonts/Roboto_CoinWin.fnt", 62, 62},
        {-1000, 2.0f, "-1.000", "fonts/Roboto_CoinLose.fnt", 62, 62},
        {2500000, 1.0f, "+2.500.000", "fonts/Roboto_CoinWin.fnt", 31, 31},
    };
    UIPanelUser* panel = occupied(UIPanelUser::kPosAbove);
    for (const MoneyCase& c : cases) {
        SCOPED_TRACE(c.text);
        // The last argument is a slot, and the label's tag is the first amount tag plus that slot.
        panel->addGoldResult(c.gold, c.timeRemain, 2);
        ASSERT_EQ(tagged(panel, UIPanelUser::kTagFirstAmount + 2).size(), 1u);
        engine::Label* label = tagged(panel, UIPanelUser::kTagFirstAmount + 2)[0];
        EXPECT_EQ(label->getString(), c.text);
        EXPECT_EQ(label->getBMFontFilePath(), c.font);
        EXPECT_EQ(label->getLocalZOrder(), 1003);
        // For the first case the label starts at 50 + 62 = 112, stands at 143 after one second
        // with half its opacity, and is gone after two. The third case keeps the same two second
        // run although its timeRemain is 1, so that value sets the distance and not the duration.
        EXPECT_EQ(label->getPosition(), Vec2(50, 50 + c.lift));
        frames.advance(1.0f);
        EXPECT_NEAR(label->getPositionY(), 50 + c.lift + c.rise / 2, 1.0f);
        EXPECT_NEAR(label->getOpacity(), 127, 5);
        frames.advance(1.05f);
        EXPECT_TRUE(tagged(panel, UIPanelUser::kTagFirstAmount + 2).empty());
    }
    // A zero amount and slots outside 0 to 4 must add no node. The child count is compared with
    // that of a fresh seat, which also shows that the earlier labels left nothing behind.
    panel->addGoldResult(0, 2.0f, 0);
    panel->addGoldResult(500, 2.0f, 5);
    panel->addGoldResult(500, 2.0f, -1);
    EXPECT_EQ(panel->getChildrenCount(), occupied(UIPanelUser::kPosAbove)->getChildrenCount());
}

TEST_F(SeatPanelTest, TwoMoneyChangesWithinThreeSecondsStackAndOnlyTheReasonIsReplaced) {
    UIPanelUser* panel = occupied(UIPanelUser::kPosAbove);
    panel->setGoldResult_NEW(BonusMoney::create(0, 1000, "Thắng"));
    frames.advance(1.0f);
    engine::Label* first = tagged(panel, UIPanelUser::kTagFirstAmount)[0];
    EXPECT_FLOAT_EQ(first->getPositionY(), 50 + 62) << "the amount holds for a second";
    // The reason sits more than 25 above the amount, so the two texts do not overlap.
    EXPECT_GT(tagged(panel, UIPanelUser::kTagFirstDescription)[0]->getPositionY(), 50 + 62 + 25);

    panel->setGoldResult_NEW(BonusMoney::create(0, -200, "Phí"));
    // Both amounts carry the same tag and stay side by side in the child list, with the newer at
    // index 1. The reason has room for one text only, so "Phí" takes the place of "Thắng".
    ASSERT_EQ(tagged(panel, UIPanelUser::kTagFirstAmount).size(), 2u);
    ASSERT_EQ(tagged(panel, UIPanelUser::kTagFirstDescription).size(), 1u);
    EXPECT_EQ(tagged(panel, UIPanelUser::kTagFirstDescription)[0]->getString(), "Phí");
    EXPECT_EQ(tagged(panel, UIPanelUser::kTagFirstAmount)[1]->getString(), "-200");

    // The first change is now 3.05 seconds old and the second 2.05. That is past the amount's 3
    // seconds for the first and past the reason's 2 for the second, so only "-200" is left until
    // it too runs out a second later.
    frames.advance(2.05f);
    EXPECT_TRUE(tagged(panel, UIPanelUser::kTagFirstDescription).empty()) << "a reason is gone after 2 s";
    ASSERT_EQ(tagged(panel, UIPanelUser::kTagFirstAmount).size(), 1u) << "the first amount is gone after 3 s";
    EXPECT_EQ(tagged(panel, UIPanelUser::kTagFirstAmount)[0]->getString(), "-200");
    frames.advance(1.0f);
    EXPECT_TRUE(tagged(panel, UIPanelUser::kTagFirstAmount).empty());

    panel->setGoldResult_NEW(BonusMoney::create(0, 300, "Thắng"));
    // A null record clears the reason but leaves the running amount alone.
    panel->setGoldResult_NEW(nullptr);
    EXPECT_TRUE(tagged(panel, UIPanelUser::kTagFirstDescription).empty());
    EXPECT_EQ(tagged(panel, UIPanelUser::kTagFirstAmount).size(), 1u);
}

TEST_F(SeatPanelTest, AResultListShowsAtMostFiveLabelsAndEveryOneOfThemCanBeRemoved) {
    UIPanelUser* panel = occupied(UIPanelUser::kPosAbove);
    std::vector<BonusMoney*> records;
    // Seven records worth 100 to 700, two more than there are slots, with a null put in second
    // place.
    for (int i = 0; i < 7; ++i) records.push_back(BonusMoney::create(0, 100 * (i + 1), ""));
    records[1] = nullptr;
    LogCapture log;
    panel->setGoldResult(records);
    for (int i = 0; i < UIPanelUser::kMaxMoneyChanges; ++i) {
        EXPECT_EQ(tagged(panel, UIPanelUser::kTagFirstAmount + i).size(), i == 1 ? 0u : 1u) << i;
    }
    // The null record leaves its slot empty instead of moving the others up: index 3 still holds
    // 100 * 4.
    EXPECT_EQ(tagged(panel, UIPanelUser::kTagFirstAmount + 3)[0]->getString(), "+400");
    EXPECT_EQ(engine::NodeQuery::findAllByTag(panel, UIPanelUser::kTagFirstAmount + 5).size(), 0u);
    EXPECT_TRUE(log.anyContains("only the first 5 shown"));

    // Gives slot 0 a second label under the same tag. Removing only the first match per tag would
    // leave one of them behind.
    panel->addGoldResult(900, 2.0f, 0);
    panel->removeGoldResult();
    for (int i = 0; i < UIPanelUser::kMaxMoneyChanges; ++i) {
        EXPECT_TRUE(tagged(panel, UIPanelUser::kTagFirstAmount + i).empty()) << i;
    }

    panel->setGoldResult(records);
    // Refilling the seat must also drop the money labels, or the new player would appear with the
    // last one's result.
    panel->reset("Lan", 5, "", false, false, false, true, UIPanelUser::kPosAbove, 0, "", 0);
    EXPECT_TRUE(tagged(panel, UIPanelUser::kTagFirstAmount).empty());
}

TEST_F(SeatPanelTest, AChatOpensLeftOfALeftSideSeatAndRightOfEveryOther) {
    // The bubble pictures are registered before any seat opens its chat.
    frame("khungchat_Left.png", 60, 40);
    frame("khungchat_right.png", 60, 40);
    for (UIPanelUser::TypePos side :
         {UIPanelUser::kPosAbove, UIPanelUser::kPosBelow, UIPanelUser::kPosLeft, UIPanelUser::kPosRight}) {
        SCOPED_TRACE(side);
        UIPanelUser* panel = occupied(side);
        panel->setContentChat("Xin chào", 4.0f);
        UIChatDialog* chat = panel->getChatDialog();
        EXPECT_TRUE(chat->isVisible());
        const bool left = side == UIPanelUser::kPosLeft;
        // A left side seat has its chat to the left, so the right bubble is used there. The dialog
        // sits 68 outside the panel's edge: x = -68 on the left, or 100 + 68 = 168 on the right.
        EXPECT_EQ(chat->getRightBubble()->isVisible(), left);
        EXPECT_EQ(chat->getLeftBubble()->isVisible(), !left);
        EXPECT_EQ(chat->getPosition(), left ? Vec2(-68, 50) : Vec2(100 + 68, 50));
        frames.advance(4.0f);
        EXPECT_FALSE(chat->isVisible());
        panel->removeFromParent();
    }
}

TEST_F(SeatPanelTest, AnEmoticonPlaysOverTheAvatarAndASecondOneReplacesIt) {
    // Only emoticons 3 and 5 get frames, eight each; other numbers are missing on purpose for the
    // last loop.
    for (int n : {3, 5}) {
        for (int k = 1; k <= 8; ++k) {
            frame("emoticon" + std::to_string(n) + "_ani" + std::to_string(k) + ".png", 40, 40);
        }
    }
    UIPanelUser* panel = occupied(UIPanelUser::kPosAbove);
    panel->setEmoticonChat(3, 3.0f);
    engine::Node* first = panel->getChildByTag(UIPanelUser::kTagEmoticon);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(frameOf(first), "emoticon3_ani1.png");
    EXPECT_EQ(first->getPosition(), Vec2(50, 50));
    EXPECT_EQ(first->getLocalZOrder(), 1000);
    EXPECT_EQ(first->getNumberOfRunningActions(), 2u) << "the timer and the endless animation";

    frames.advance(1.0f);
    panel->setEmoticonChat(5, 3.0f);
    ASSERT_EQ(engine::NodeQuery::findAllByTag(panel, UIPanelUser::kTagEmoticon).size(), 1u);
    EXPECT_EQ(frameOf(panel->getChildByTag(UIPanelUser::kTagEmoticon)), "emoticon5_ani1.png");
    // At 3.5 seconds the first emoticon's timer would have run out, but the second is only 2.5
    // seconds into its own 3. If the old timer had survived, it could have removed the new sprite
    // too early.
    frames.advance(2.5f);
    EXPECT_NE(panel->getChildByTag(UIPanelUser::kTagEmoticon), nullptr) << "the second one has its own time";
    frames.advance(0.6f);
    EXPECT_EQ(panel->getChildByTag(UIPanelUser::kTagEmoticon), nullptr);

    // Numbers without frames must leave no node behind, not even an empty sprite.
    for (EmoType missing : {9, 0, 73}) {
        panel->setEmoticonChat(missing, 3.0f);
        EXPECT_EQ(panel->getChildByTag(UIPanelUser::kTagEmoticon), nullptr) << missing;
    }
}
