/*
 * Puts the shop's dialogs on a test screen and checks their layout, pictures and labels, and what
 * a tap sets off. Tests build a list of packages, show a dialog over it and find its tiles through
 * the grid, so a tile's place in the result stands for the package index. Taps go through the
 * touch injector and time moves by advance(), which lets the two-second purchase limit be tested
 * without waiting. In-app taps end in product requests, while SMS, Momo and gold tiles report an
 * index to a callback that the test installs after creating the dialog.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/NodeQuery.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "shop/DialogBuyChips.h"
#include "shop/DialogListPurchase.h"
#include "shop/DialogQrCode.h"
#include "shop/ShopTestBed.h"
#include "support/LanguageTables.h"
#include "ui/NewUIGirdViewCell.h"
#include "ui/NewUIGridView.h"
#include "ui/UIEditTableView.h"
#include "ui/UISpriteUrl.h"

namespace {

class PackageDialogsTest : public ShopTestBed {
protected:
    DialogListPurchase* showList(PurchaseType type, const engine::RefVector<PackageInfoObj>& list,
                                 const std::string& note = "") {
        return show(DialogListPurchase::create(type, note, list));
    }
    // The search runs over the grid's nodes, and the tests index its result as package order: tile
    // 1 must be package p1. A change in the order in which tiles are added would break the picture
    // and tap checks.
    static std::vector<NewUIGirdViewCell*> tiles(PackageTileDialog* dialog) {
        return engine::NodeQuery::findAllByType<NewUIGirdViewCell>(dialog->getGrid());
    }
    // Looks at direct children alone, so a sprite nested inside another child, such as one under a
    // badge, is not listed. Children of other types fail the cast and are skipped.
    static std::vector<std::string> spriteFrames(engine::Node* node) {
        std::vector<std::string> names;
        for (engine::Node* child : node->getChildren()) {
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) names.push_back(sprite->getSpriteFrameName());
        }
        return names;
    }
    static bool showsFrame(engine::Node* node, const std::string& name) {
        for (const std::string& found : spriteFrames(node)) {
            if (found == name) return true;
        }
        return false;
    }
};

TEST_F(PackageDialogsTest, OnlyARowOfExactlyFourTilesIsCentredInTheVisibleWidth) {
    for (size_t count : {3u, 4u, 5u}) {
        DialogListPurchase* dialog = showList(INAPP_CONSUMABLE, packagesOf(INAPP_CONSUMABLE, count));
        NewUIGridView* grid = dialog->getGrid();
        // Tiles are separated by gaps of 20, one fewer than there are tiles: four tiles give 4 *
        // kTileWidth + 60.
        const float gridWidth = count * kTileWidth + (count - 1) * 20.0f;
        EXPECT_EQ(grid->getContentSize().width, gridWidth);
        // The start is cut to a whole number, so a half unit left over by the division is dropped.
        // Rows of three and five start at 0, which shows that the centring depends on the count
        // being four, not on the row being narrow enough.
        const int expectedStart = count == 4 ? static_cast<int>(std::trunc((kWidth - gridWidth) / 2.0f)) : 0;
        EXPECT_EQ(grid->getStartX(), expectedStart) << count;
        // A tile is placed by its centre, hence the half width added to the start of the row.
        EXPECT_EQ(tiles(dialog).front()->getPositionX(), expectedStart + kTileWidth / 2.0f) << count;
        EXPECT_EQ(dialog->getContentSize(), engine::Size(kFrameWidth, kFrameHeight));
        dialog->removeFromParent();
    }
}

TEST_F(PackageDialogsTest, TilesShowThePicturesOfTheirPositionsPricesAmountsAndBadges) {
    std::vector<PackageInfo> infos;
    // Each value picks a different badge text below: 0 and 20 become percentages, while 101 and
    // 102 stand for the words KM and HOT instead of +101% and +102%.
    const int promotions[] = {0, 20, 101, 102, 0, 0, 0};
    for (int i = 0; i < 7; ++i) {
        infos.push_back(packageInfo("p" + std::to_string(i), INAPP_CONSUMABLE, "0,99 $", 1234567, promotions[i]));
    }
    DialogListPurchase* dialog = showList(INAPP_CONSUMABLE, packages(infos));
    const std::vector<NewUIGirdViewCell*> row = tiles(dialog);
    ASSERT_EQ(row.size(), 7u);
    const char* pictures[] = {"iap_0_99.png",  "iap_2_99.png",  "iap_4_99.png", "iap_9_99.png",
                              "iap_19_99.png", "iap_49_99.png", "iap_99_99.png"};
    for (size_t i = 0; i < row.size(); ++i) {
        EXPECT_TRUE(showsFrame(row[i], pictures[i])) << i;
        EXPECT_EQ(row[i]->getNormalImage()->getSpriteFrameName(), "inapp_itemFrame.png");
        EXPECT_EQ(labelText(row[i]->getChildByTag(10)), "0,99 $");
    }
    // There are seven pictures, for indexes 0 to 6. Index 7 gets the last one again, so a longer
    // list still has a picture for its extra tiles.
    EXPECT_EQ(PackageTileDialog::getFileNameWithIndex(7), "iap_99_99.png");

    const char* badges[] = {"+0%", "+20%", "KM", "HOT"};
    for (size_t i = 0; i < 4; ++i) {
        // Reset for every tile, so that a tile without a badge fails the check below instead of
        // passing with its neighbour's.
        engine::Sprite* badge = nullptr;
        for (engine::Node* child : row[i]->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite != nullptr && sprite->getSpriteFrameName() == "icon_khuyenmai_inapp.png") badge = sprite;
        }
        ASSERT_NE(badge, nullptr);
        // A package without a promotion still owns a badge with the text "+0%"; it is hidden
        // rather than left out.
        EXPECT_EQ(badge->isVisible(), i != 0) << i;
        EXPECT_EQ(labelText(badge->getChildByTag(0)), badges[i]);
    }
    // The amount is looked up by its text among all labels of the tile: 1234567 is shown with a
    // dot after every three digits counted from the right.
    std::vector<std::string> labels;
    for (engine::Label* label : engine::NodeQuery::findAllByType<engine::Label>(row[0]))
        labels.push_back(label->getString());
    EXPECT_NE(std::find(labels.begin(), labels.end(), "1.234.567"), labels.end());
}

TEST_F(PackageDialogsTest, TheNoteSitsAboveTheFrameAndSmsTilesUseTheirOwnFrames) {
    DialogListPurchase* dialog = showList(SMS, packagesOf(SMS, 2), "Only for Viettel");
    auto labels = engine::NodeQuery::findAllByType<engine::Label>(dialog->getFrame());
    engine::Label* note = nullptr;
    for (engine::Label* label : labels) {
        if (label->getString() == "Only for Viettel") note = label;
    }
    ASSERT_NE(note, nullptr);
    // In the frame's coordinates, the note's centre lies half its own height above the top edge,
    // so its lower edge touches the frame.
    EXPECT_EQ(note->getPositionY(), kFrameHeight + note->getContentSize().height / 2.0f);
    EXPECT_EQ(tiles(dialog).front()->getNormalImage()->getSpriteFrameName(), "sms_itemFrame.png");

    // With no packages the grid must be exactly 0 by 0. The width formula for tiles and gaps would
    // give 0 * kTileWidth + (0 - 1) * 20 = -20, so the empty list needs its own case.
    DialogListPurchase* empty = showList(MOMO, packagesOf(MOMO, 0));
    EXPECT_EQ(empty->numberOfCellsInTableView(empty->getTableView()), 0);
    EXPECT_EQ(empty->getGrid()->getContentSize(), engine::Size(0.0f, 0.0f));
}

// An accepted tap blocks further purchases for two seconds, on any tile of the dialog. The limit
// counts from the last accepted tap, and the steps below are timed to tell that apart from a fixed
// two-second rhythm.
TEST_F(PackageDialogsTest, AnInAppTapBuysOnceWithinTwoSecondsOfEachAcceptedTap) {
    DialogListPurchase* dialog = showList(INAPP_CONSUMABLE, packagesOf(INAPP_CONSUMABLE, 3));
    NewUIGirdViewCell* second = tiles(dialog)[1];
    engine::TouchInjector::tap(second);
    advance(0.5f);
    engine::TouchInjector::tap(second);
    EXPECT_EQ(productRequests(), std::vector<std::string>{"p1"});
    EXPECT_EQ(analytics().back(), (std::pair<std::string, std::string>{"Purchase InApp", "p1"}));
    EXPECT_TRUE(dialog->isPurchasePending());

    advance(2.0f);  // 2.5 s after the first tap
    EXPECT_FALSE(dialog->isPurchasePending());
    engine::TouchInjector::tap(tiles(dialog)[2]);
    EXPECT_EQ(productRequests(), (std::vector<std::string>{"p1", "p2"}));

    advance(1.6f);  // past a 2 s rhythm begun at the first tap, within 2 s of the second
    engine::TouchInjector::tap(tiles(dialog)[2]);
    EXPECT_EQ(productRequests(), (std::vector<std::string>{"p1", "p2"}));
    // Now 4.6 s after the first tap and 2.1 s after the second accepted one, so the tap counts.
    // The refused tap half a second ago did not start the wait again.
    advance(0.5f);
    engine::TouchInjector::tap(tiles(dialog)[2]);
    EXPECT_EQ(productRequests(), (std::vector<std::string>{"p1", "p2", "p2"}));
}

TEST_F(PackageDialogsTest, SmsAndMomoTapsHandTheIndexToTheShopAndBuyNothing) {
    for (PurchaseType type : {SMS, MOMO}) {
        DialogListPurchase* dialog = showList(type, packagesOf(type, 3));
        engine::TouchInjector::tap(tiles(dialog)[2]);  // no callback yet: nothing happens
        std::vector<std::pair<int, int>> taps;
        dialog->callbackItem = [&taps](PurchaseType tapped, int index) { taps.emplace_back(tapped, index); };
        engine::TouchInjector::tap(tiles(dialog)[2]);
        // A single entry also shows that the tap made before the callback was set was dropped, not
        // kept for later delivery. The index is zero-based, so the third tile reports 2.
        EXPECT_EQ(taps, (std::vector<std::pair<int, int>>{{type, 2}}));
        dialog->removeFromParent();
    }
    EXPECT_TRUE(productRequests().empty());
}

TEST_F(PackageDialogsTest, BuyGoldTilesShowTheChipPriceLeftOfItsIconAndTheGoldAmountRightOfItsIcon) {
    DialogBuyChips* dialog =
        show(DialogBuyChips::create(BUY_CHIPS, "", packages({packageInfo("g1", BUY_CHIPS, "10", 50000, 20)})));
    NewUIGirdViewCell* tile = tiles(dialog).front();
    EXPECT_EQ(tile->getNormalImage()->getSpriteFrameName(), "sms_itemFrame.png");
    auto* price = dynamic_cast<engine::Label*>(tile->getChildByTag(10));
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->getString(), "10");
    engine::Sprite* chip = nullptr;
    engine::Sprite* gold = nullptr;
    engine::Label* amount = nullptr;
    // The two icons are told apart by their frame names and the amount by its formatted text,
    // because just the price label is looked up by a tag.
    for (engine::Node* child : tile->getChildren()) {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) {
            if (sprite->getSpriteFrameName() == "new_icon_coin.png") chip = sprite;
            if (sprite->getSpriteFrameName() == "new_icon_gold.png") gold = sprite;
        }
        auto* label = dynamic_cast<engine::Label*>(child);
        if (label != nullptr && label->getString() == "50.000") amount = label;
    }
    ASSERT_NE(chip, nullptr);
    ASSERT_NE(gold, nullptr);
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(chip->getScale(), 0.75f);
    // The chip's centre lies 24 units (32 * 3 / 4) left of the price label's left edge. The price
    // is positioned by its centre, so half its width is taken off first; a longer price pushes the
    // icon further left.
    EXPECT_EQ(chip->getPositionX(), price->getPositionX() - price->getContentSize().width / 2.0f - 32.0f * 3.0f / 4.0f);
    EXPECT_EQ(gold->getPosition(), engine::Vec2(18.0f + 15.0f, kTileHeight - 18.0f - 10.0f));
    // The amount starts 18 + 5 = 23 units right of the gold icon's centre, whatever the length of
    // its text.
    EXPECT_EQ(amount->getPositionX(), gold->getPositionX() + 18.0f + amount->getContentSize().width / 2.0f + 5.0f);
    ASSERT_NE(dialog->getWarning(), nullptr);
    EXPECT_EQ(dialog->getWarning()->getParent(), dialog->getFrame());

    std::vector<int> taps;
    engine::TouchInjector::tap(tile);  // no callback: only the sound
    dialog->callbackItem = [&taps](int index) { taps.push_back(index); };
    engine::TouchInjector::tap(tile);
    EXPECT_EQ(taps, std::vector<int>{0});
    EXPECT_TRUE(sentVerifications().empty()) << "the dialog itself sends nothing";
}

TEST_F(PackageDialogsTest, InKhmerOnlyTheListsBadgeAndTheBuyGoldWarningTurnIntoSystemFontLabels) {
    // The language is switched before either dialog is created, so both build their labels under
    // it. The same promoted package feeds both, which leaves the dialog class as the one
    // difference between the two badges.
    LanguageTables::useShipped(1);
    const auto promoted = packages({packageInfo("p", INAPP_CONSUMABLE, "1 $", 50000, 20)});
    NewUIGirdViewCell* listTile = tiles(showList(INAPP_CONSUMABLE, promoted)).front();
    DialogBuyChips* gold = show(DialogBuyChips::create(BUY_CHIPS, "", promoted));
    NewUIGirdViewCell* goldTile = tiles(gold).front();
    auto kindOf = [](engine::Node* tile, const std::string& text) {
        for (engine::Label* label : engine::NodeQuery::findAllByType<engine::Label>(tile)) {
            if (label->getString() == text) return label->getKind();
        }
        // No expectation below asks for a bitmap font, so a text that is not on the tile makes its
        // check fail instead of passing by accident.
        return engine::Label::Kind::BitmapFont;  // not found
    };
    EXPECT_EQ(kindOf(listTile, "+20%"), engine::Label::Kind::SystemFont);
    EXPECT_EQ(kindOf(listTile, "1 $"), engine::Label::Kind::TrueType);
    EXPECT_EQ(kindOf(listTile, "50.000"), engine::Label::Kind::TrueType);
    EXPECT_EQ(kindOf(goldTile, "+20%"), engine::Label::Kind::TrueType);
    EXPECT_EQ(gold->getWarning()->getKind(), engine::Label::Kind::SystemFont);
}

TEST_F(PackageDialogsTest, TheQrDialogShowsItsDefaultPictureForAnEmptyLinkAndItsCloseButtonDismissesIt) {
    screen->createDialogQrCode("");
    auto* dialog = dynamic_cast<DialogQrCode*>(screen->getChildByTag(SceneBase::kTagQrCode));
    ASSERT_NE(dialog, nullptr);
    advance(0.5f);
    UISpriteUrl* picture = engine::NodeQuery::findByType<UISpriteUrl>(dialog);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getCurUrl(), "");
    EXPECT_EQ(picture->getImgDefault(), kBannerPicture);
    EXPECT_EQ(picture->getScaleX(), 0.5f);
    EXPECT_EQ(picture->getScaleY(), 0.7f);
    EXPECT_EQ(dialog->getBackGroundColorType(), engine::ui::Layout::BackGroundColorType::None);

    // Hidden buttons are passed over, since a player could not tap them. Should several be
    // visible, the last one found is used, and the tag check then tells whether it is the close
    // button.
    engine::ui::Button* close = nullptr;
    for (engine::ui::Button* button : engine::NodeQuery::findAllByType<engine::ui::Button>(dialog)) {
        if (button->isVisible()) close = button;
    }
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->getTag(), 3);
    EXPECT_EQ(close->getContentSize().width, close->getContentSize().height);
    engine::TouchInjector::tap(close);
    // Closing takes some time, so the children are counted half a second after the tap and not
    // right behind it.
    advance(0.5f);
    EXPECT_TRUE(dialog->getChildren().empty()) << "dismissed and emptied";
}

}  // namespace
