#pragma once

#include <string>

#include "Utils/Utility.h"
#include "games/UIPanelUser.h"
#include "support/LanguageTables.h"
#include "support/TestGameController.h"
#include "ui/UiTest.h"

// Seat panels on a running table of the test game: a 100 x 100 circular frame, a 120 x 30 bet box,
// a 60 x 20 pass badge, an 80 x 80 avatar and a height ratio of 1.25. Names and balances use bitmap
// fonts that are not shipped, so they measure at size 12: 6 points a code point, 15 a line.
class SeatPanelTest : public UiTest {
protected:
    static constexpr float kRatio = 1.25f;

    void SetUp() override {
        UiTest::SetUp();
        LanguageTables::useShipped(2);
        Utility::setHeightRatio(kRatio);
        room = TestGameController::create();
        frame("frame_circle.png", 100, 100);
        frame("khungtiencuoc.png", 120, 30);
        frame("boluot.png", 60, 20);
        frame("frame_ketqua.png", 160, 45);
        frame("icon_chuban.png", 30, 20);
        frame("timeline.png", 100, 100);
        image("Image/Avatar.png", 80, 80);
        image("Image/maskAvatar.png", 80, 80);
        image("BaiCao/empty_award_icon.png", 20, 20);
    }
    void TearDown() override {
        NewGameCoreController::setInstance(nullptr);
        Utility::setHeightRatio(1.0f);
    }

    // Built as the table builds a seat, centred at (480, 320), empty.
    UIPanelUser* seat(UIPanelUser::TypePos side) {
        auto* panel = new UIPanelUser(true);
        EXPECT_TRUE(panel->init());
        panel->autorelease();
        panel->initProperty("", 0, "Avatar.png", false, false, true, true, side, 0, "", 0);
        panel->reset("", 0, "", false, false, false, true, side, 0, "", 0);
        panel->setPosition(engine::Vec2(480, 320));
        scene->addChild(panel);
        frames.step();
        return panel;
    }
    UIPanelUser* occupied(UIPanelUser::TypePos side, const std::string& name = "Lan", bool owner = false) {
        UIPanelUser* panel = seat(side);
        panel->reset(name, 1234567, "", owner, false, false, true, side, 0, "", 0);
        return panel;
    }

    TestGameController* room = nullptr;
};
