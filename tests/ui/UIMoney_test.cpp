/*
 * Checks the layout of a money label with an icon beside it, and which icon it picks. The sheet is
 * written to a temporary folder that becomes the resource root, so picture sizes are known and
 * positions can be worked out by hand. The room's money type decides the icon at initialisation,
 * and later changes to text or icon differ in what they measure again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Controller/NewGameCoreController/NewGameCoreController.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "support/SpriteSheetFile.h"
#include "support/TempFolder.h"
#include "ui/UIMoney.h"
#include "ui/UiTest.h"

using engine::Size;
using engine::Vec2;

namespace {

// The money-icon sheet on disk: a 30 x 30 gold icon and a 40 x 36 chip icon. Labels measure
// 0.5 x font size per character and 1.25 x font size high.
class UIMoneyTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::FileUtils::getInstance()->setResourceRoot(folder.path());
        // With the search paths emptied, the sheet is looked up in the temporary folder alone.
        engine::FileUtils::getInstance()->setSearchPaths({});
        folder.write("New_Icon_Money/new_icon_money.plist",
                     spriteSheetPlist({{"icon_gold_new.png", Size(30, 30)}, {"icon_chip_new.png", Size(40, 36)}}));
    }

    UIMoney* makeMoney(const std::string& text, int fontSize) {
        auto* money = new UIMoney();
        EXPECT_TRUE(money->init(text, fontSize));
        scene->addChild(money);
        money->release();
        return money;
    }

    TempFolder folder;
};

}  // namespace

TEST_F(UIMoneyTest, TheIconFollowsTheRoomsMoneyTypeAndTheLabelSitsRightOfIt) {
    UIMoney* gold = makeMoney("0", 20);
    EXPECT_EQ(gold->getIcon()->getSpriteFrameName(), "icon_gold_new.png");
    EXPECT_EQ(gold->getIcon()->getPosition(), Vec2(15, 15));
    // Icon centre 15, half the label 5, half the icon 15 and a gap of 10 put the label's centre at
    // 45.
    EXPECT_EQ(gold->getLabel()->getPosition(), Vec2(15 + 5 + 15 + 10, 15));
    EXPECT_EQ(gold->getContentSize(), Size(10 + 30 + 5, 25));
    EXPECT_FALSE(gold->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(gold->getLabel()->getColor(), engine::Color3B(250, 250, 124));

    // The type has to be set before the next label is built, because init reads it.
    NewGameCoreController::getInstance()->setMoneyType(PAID_MONEY);
    UIMoney* chip = makeMoney("1.000", 20);
    EXPECT_EQ(chip->getIcon()->getSpriteFrameName(), "icon_chip_new.png");
    EXPECT_EQ(chip->getContentSize(), Size(50 + 40 + 5, 25));
}

TEST_F(UIMoneyTest, SetStringMeasuresWithTheWiderGap) {
    UIMoney* money = makeMoney("0", 20);

    money->setString("0");
    // The same text is 5 wider than after init: setString adds 10 to the label and icon widths
    // where init adds 5.
    EXPECT_EQ(money->getContentSize(), Size(10 + 30 + 10, 25));
    money->setString("12.345");
    // Six characters at size 20 are 60 wide, so half the label is 30 and its centre moves from 45
    // to 70.
    EXPECT_EQ(money->getLabel()->getPosition(), Vec2(15 + 30 + 15 + 10, 15));
    EXPECT_EQ(money->getContentSize(), Size(60 + 30 + 10, 25));
}

TEST_F(UIMoneyTest, SwitchingTheIconMovesNothing) {
    UIMoney* money = makeMoney("500", 20);
    const Vec2 label = money->getLabel()->getPosition();
    const Size size = money->getContentSize();

    money->updateMoneyIcon(PAID_MONEY);
    EXPECT_EQ(money->getIcon()->getSpriteFrameName(), "icon_chip_new.png");
    money->updateMoneyIcon(FREE_MONEY);
    EXPECT_EQ(money->getIcon()->getSpriteFrameName(), "icon_gold_new.png");

    // The chip icon is larger than the gold one (40 x 36 against 30 x 30), yet switching does not
    // lay anything out again.
    EXPECT_EQ(money->getLabel()->getPosition(), label);
    EXPECT_EQ(money->getIcon()->getPosition(), Vec2(15, 15));
    EXPECT_EQ(money->getContentSize(), size);
}
