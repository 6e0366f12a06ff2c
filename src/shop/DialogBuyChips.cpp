/*
 * Supplies what is special to paying with chips: the tile frame names, the contents of one tile
 * and the warning line, on top of PackageTileDialog. create runs init, which lets the base
 * initialise first because the warning is placed against its frame. fillTile lays a tile out from
 * two anchors, the price label and the gold icon, and each fixes the position of its neighbour. A
 * tap ends in onTouchUpInApp, which passes the tile's tag on; no purchase is made here.
 */
#include "shop/DialogBuyChips.h"

#include "Utils/LanguageHelper.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "ui/DialogFrameSupport.h"
#include "ui/Main_scene_res.h"
#include "ui/NewUIGirdViewCell.h"

namespace {

constexpr float kPriceFontSize = 25.0f;
constexpr float kAmountFontSize = 21.0f;
constexpr float kWarningFontSize = 26.0f;
constexpr float kChipIconScale = 0.75f;
const engine::Color4B kOutlineColour = engine::Color4B::BLUE;
constexpr int kOutlineWidth = 2;
constexpr int kPriceTag = 10;

}  // namespace

// The coin and gold icons in fillTile come from this sheet, so its frames are loaded before init
// can build a tile.
DialogBuyChips::DialogBuyChips() { TexturePacker::Main_scene_res::addSpriteFramesToCache(); }

DialogBuyChips* DialogBuyChips::create(PurchaseType type, std::string description, const Packages& packages) {
    auto* dialog = new DialogBuyChips();
    if (!dialog->init(type, description, packages)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool DialogBuyChips::init(PurchaseType type, const std::string& description, const Packages& packages) {
    if (!PackageTileDialog::init(type, description, packages)) return false;
    addWarning();
    return true;
}

void DialogBuyChips::addWarning() {
    LanguageHelper* language = LanguageHelper::getInstance();
    warning_ = engine::Label::createWithTTF(
        language->getString("Lưu ý : Hãy chắc chắc bạn muốn dùng Chip để mua Gold.Bạn sẽ mất Chip."),
        language->getFontBold(), kWarningFontSize);
    // Converted before it is measured, so that the height used below belongs to the text as shown.
    language->convertLabelKhmer(warning_);
    const engine::Size frame = getFrame()->getContentSize();
    // Half the label's height plus 15 puts its lower edge 15 above the frame: a frame 400 high and
    // a label 30 high give a centre at 430.
    warning_->setPosition(frame.width / 2.0f, frame.height + warning_->getContentSize().height / 2.0f + 15.0f);
    getFrame()->addChild(warning_, 0);
}

std::string DialogBuyChips::tileNormalFrame() const { return "sms_itemFrame.png"; }

std::string DialogBuyChips::tilePressedFrame() const { return "sms_itemFrame_tap.png"; }

void DialogBuyChips::fillTile(NewUIGirdViewCell* tile, PackageInfoObj* package, int index) {
    LanguageHelper* language = LanguageHelper::getInstance();
    const engine::Size size = tile->getContentSize();

    engine::Label* price =
        engine::Label::createWithTTF(package->getPrice(), language->getFontNumberBold(), kPriceFontSize);
    price->setTextColor(engine::Color4B::WHITE);
    price->enableOutline(kOutlineColour, kOutlineWidth);
    price->setPosition(size.width / 2.0f, price->getContentSize().height / 2.0f + 20.0f);
    tile->addChild(price, 0, kPriceTag);

    engine::Sprite* chip = TexturePacker::Main_scene_res::createNew_icon_coinSprite();
    const float chipWidth = chip->getContentSize().width;
    chip->setScale(kChipIconScale);
    // chipWidth is the unscaled width, while the icon is drawn at 0.75 of it. With a price centred
    // at 150 and 100 wide, and a chip 40 wide, the centre lands at 150 - 50 - 30 = 70; the drawn
    // icon is 30 wide, ends at 85 and leaves 15 before the price.
    chip->setPosition(price->getPositionX() - price->getContentSize().width / 2.0f - chipWidth * 3.0f / 4.0f,
                      price->getPositionY());
    tile->addChild(chip, 0);

    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(getFileNameWithIndex(index));
    picture->setPosition(size.width / 2.0f, size.height / 2.0f);
    tile->addChild(picture, 0);

    engine::Sprite* gold = TexturePacker::Main_scene_res::createNew_icon_goldSprite();
    const engine::Size goldSize = gold->getContentSize();
    gold->setPosition(goldSize.width / 2.0f + 15.0f, size.height - goldSize.height / 2.0f - 10.0f);
    tile->addChild(gold, 0);

    engine::Label* amount =
        engine::Label::createWithTTF(package->getTextExchangePrice(), language->getFontNumberBold(), kAmountFontSize);
    amount->setTextColor(engine::Color4B::YELLOW);
    amount->enableOutline(kOutlineColour, kOutlineWidth);
    amount->setPosition(gold->getPositionX() + goldSize.width / 2.0f + amount->getContentSize().width / 2.0f + 5.0f,
                        gold->getPositionY());
    tile->addChild(amount, 0);

    addPromotionBadge(tile, package->getPromotion(), false);
}

void DialogBuyChips::onTouchUpInApp(engine::Node* tile) {
    DialogFrameSupport::playTapSound();
    // callbackItem is optional: with none set, a tap only makes the sound.
    if (callbackItem) callbackItem(tile->getTag());
}

void DialogBuyChips::tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* /*cell*/) {
    engine::Log::write("DialogBuyChips::tableCellTouched");
}
