/*
 * Opens each of four lobby screens, brings up a shop over it by answering Yes to a question, sends
 * one back key, then checks that the shop is gone and the same screen still runs. The table at the
 * end supplies the screen factories, and byQuestion picks whether a server notice or the test
 * itself raises the question.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "scenes/SceneBase.h"
#include "scenes/rewards/NewGameEventScene.h"
#include "scenes/social/MyFriendScene.h"
#include "scenes/social/NewInfoScene.h"
#include "scenes/social/NewRankingScene.h"
#include "shop/ShopScene.h"
#include "social/SocialTestBed.h"
#include "system.pb.h"
#include "ui/kTagNewDialog_Button.h"

namespace {

struct Case {
    const char* name;
    engine::Scene* (*scene)();
    // The events screen offers no shop on the server's question; its notice's Yes opens one.
    bool byQuestion;
};

// Supplies the last part of each test's name, so the names in the table must be unique and hold
// only letters, digits or underscores.
std::string caseName(const ::testing::TestParamInfo<Case>& info) { return info.param.name; }
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// A shop the server offered over a lobby screen takes the back key alone: it closes, and the screen
// under it stays.
class ShopBackKeyTest : public SocialTestBed, public ::testing::WithParamInterface<Case> {
protected:
    SceneBase* screen() const { return runningScreen<SceneBase>(); }

    // A failed ASSERT leaves only this helper; the test body then runs on to its own check for the
    // shop.
    void pressYes(int dialogTag) {
        engine::Node* dialog = screen()->getChildByTag(dialogTag);
        ASSERT_NE(dialog, nullptr);
        advance(0.5f);
        engine::Node* yes = engine::NodeQuery::findByTag(dialog, static_cast<int>(kTagNewDialog_Button::Yes));
        ASSERT_NE(yes, nullptr);
        ASSERT_TRUE(engine::TouchInjector::tap(yes));
        step();
    }
};

TEST_P(ShopBackKeyTest, OneBackKeyClosesTheServersShopAndLeavesTheScreenUnderIt) {
    const Case& c = GetParam();
    director()->replaceScene(c.scene());
    step();
    SceneBase* shown = screen();
    ASSERT_NE(shown, nullptr);
    // The two routes open the shop under different tags, and both later lookups must use the tag
    // of the route taken.
    int shopTag = SceneBase::kTagShop;
    if (c.byQuestion) {
        serverSends(SYSTEM_CMD, serverNotice(3, "Top up?"));
        pressYes(SceneBase::kTagServerQuestion);
    } else {
        shown->createYesNoDialog("Top up?", SceneBase::kTagOpenShop);
        pressYes(SceneBase::kTagOpenShop);
        shopTag = SceneBase::kTagShopFromQuestion;
    }
    advance(0.5f);
    // Proves a shop is open before the key is sent; otherwise the null check after it would pass
    // with no shop at all. The cast also gives null for a child of another type.
    ASSERT_NE(dynamic_cast<ShopScene*>(shown->getChildByTag(shopTag)), nullptr);

    engine::TouchInjector::backKey();
    advance(1.0f);
    EXPECT_EQ(shown->getChildByTag(shopTag), nullptr) << "the shop closed";
    EXPECT_EQ(screen(), shown) << "the screen under the shop stays";
}

INSTANTIATE_TEST_SUITE_P(Screens, ShopBackKeyTest,
                         ::testing::Values(Case{"friends", &MyFriendScene::scene, true},
                                           Case{"ranking", &NewRankingScene::scene, true},
                                           Case{"profile", &NewInfoScene::scene, true},
                                           Case{"events", &NewGameEventScene::scene, false}),
                         caseName);

}  // namespace
