/*
 * Lays one row of package tiles into a grid and shows it as the only cell of a horizontal table,
 * for which the dialog is both data source and delegate. init builds the frame and table, then the
 * grid, and then reloads the table, which asks for the count, size and cell. The dialog owns a
 * reference to the grid until tableCellAtIndex passes it to the cell. Taps reach the subclass
 * through the grid's callback, so tableCellTouched does nothing.
 */
#include "shop/PackageTileDialog.h"

#include <cmath>

#include "Utils/LanguageHelper.h"
#include "Utils/Utility.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/ui/TableViewCell.h"
#include "ui/NewUIGirdViewCell.h"
#include "ui/NewUIGridView.h"
#include "ui/UIEditTableView.h"

namespace {

const char* const kFramePicture = "back_frame.png";
const char* const kBadgePicture = "icon_khuyenmai_inapp.png";
const char* const kNoteFont = "fonts/Roboto-Regular.ttf";
constexpr float kNoteFontSize = 23.0f;
const engine::Color4B kNoteColour(255, 192, 0, 255);
constexpr float kTableHeight = 280.0f;
constexpr int kTableZOrder = 100;
constexpr int kGridZOrder = 1000;
constexpr int kGridTag = 10;
constexpr int kTileSpaceX = 20;
constexpr int kTileSpaceY = 5;
constexpr size_t kCentredCount = 4;
constexpr float kBadgeFontSize = 24.0f;
// These two values are codes and not percentages, so a promotion of 101 or 102 percent cannot be
// shown as a number.
constexpr int kPromotionKM = 101;
constexpr int kPromotionHot = 102;

}  // namespace

// Only a grid that no cell has taken is released here, for example when there were no packages.
// After the hand-over the reference is gone, and a second release would free the grid under its
// parent.
PackageTileDialog::~PackageTileDialog() {
    if (holdsGrid_) grid_->release();
}

float PackageTileDialog::visibleWidthUnscaled() {
    // A visible width of 1280 at a height ratio of 0.8 gives 1600.
    return engine::Director::getInstance()->getVisibleSize().width / Utility::getHeightRatio();
}

// Runs after construction, because createListInApp calls the subclass's frame names and fillTile,
// which a base constructor could not reach. The type and packages are stored first so that those
// calls can read them.
bool PackageTileDialog::init(PurchaseType type, const std::string& description, const Packages& packages) {
    if (!engine::Layer::init()) return false;
    purchaseType_ = type;
    packages_ = packages;
    createPanel(description);
    createListInApp();
    // Until the grid exists the table is told it has no cells, so it must be asked to load again
    // now.
    table_->reloadData();
    setContentSize(frame_->getContentSize());
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    return true;
}

void PackageTileDialog::createPanel(const std::string& description) {
    frame_ = engine::Sprite::createWithSpriteFrameName(kFramePicture);
    const engine::Size frame = frame_->getContentSize();
    frame_->setPosition(frame.width / 2.0f, frame.height / 2.0f);
    addChild(frame_);

    const float visibleWidth = visibleWidthUnscaled();
    table_ = UIEditTableView::create(this, engine::Size(visibleWidth - 10.0f, kTableHeight));
    table_->setDirection(engine::ui::ScrollView::Direction::Horizontal);
    table_->setVerticalFillOrder(engine::ui::TableView::VerticalFillOrder::TopDown);
    table_->setDelegate(this);
    // With a frame and visible width of 1600 the table is 1590 wide and starts at (1600 - 1590) /
    // 2 + 10 = 15.
    table_->setPosition((frame.width - table_->getViewSize().width) / 2.0f + 10.0f, 20.0f);
    frame_->addChild(table_, kTableZOrder);

    // The note is the last piece, so leaving here skips nothing else.
    if (description.empty()) return;
    engine::Label* note = engine::Label::createWithTTF(description, kNoteFont, kNoteFontSize);
    // A height of zero lets the wrapped text decide the height, which the position below needs to
    // rest the note on the frame's top edge.
    note->setDimensions(visibleWidth - 20.0f, 0.0f);
    note->setAlignment(engine::TextHAlignment::Center);
    note->setTextColor(kNoteColour);
    note->setPosition(frame.width / 2.0f, frame.height + note->getContentSize().height / 2.0f);
    frame_->addChild(note, kTableZOrder);
}

void PackageTileDialog::createListInApp() {
    const int count = static_cast<int>(packages_.size());
    grid_ = NewUIGridView::create(table_->getViewSize(), count, count, kTileSpaceX, kTileSpaceY, false);
    // The grid has no parent yet; without this reference it could be freed before the table asks
    // for its cell.
    grid_->retain();
    holdsGrid_ = true;
    for (int i = 0; i < count; ++i) {
        NewUIGirdViewCell* tile =
            NewUIGirdViewCell::createWithSpriteFrame(tileNormalFrame(), tilePressedFrame(), "", engine::Rect::ZERO);
        // The tile joins the grid before it is filled, so fillTile may rely on its place there.
        grid_->addCell(tile);
        fillTile(tile, packages_.at(static_cast<size_t>(i)), i);
    }
    if (packages_.size() == kCentredCount) {
        // A grid 1000 wide in a visible width of 1600 starts at 300. Other counts keep the grid's
        // own start.
        grid_->updateStartX(std::trunc((visibleWidthUnscaled() - grid_->getContentSize().width) / 2.0f));
    }
}

// The badge is made for a promotion of zero as well but hidden, and its label with it as a child.
// It reaches 15 past the tile's right edge: on a tile 200 wide a badge of 60 is centred at 185. A
// promotion of 20 reads "+20%".
void PackageTileDialog::addPromotionBadge(NewUIGirdViewCell* tile, int promotion, bool convertForKhmer) {
    const engine::Size size = tile->getContentSize();
    engine::Sprite* badge = engine::Sprite::createWithSpriteFrameName(kBadgePicture);
    const engine::Size badgeSize = badge->getContentSize();
    badge->setPosition(size.width - badgeSize.width / 2.0f + 15.0f, size.height * 3.0f / 4.0f - 10.0f);
    badge->setVisible(promotion != 0);
    tile->addChild(badge, 0);

    std::string text = "+" + std::to_string(promotion) + "%";
    if (promotion == kPromotionKM) text = "KM";
    if (promotion == kPromotionHot) text = "HOT";
    LanguageHelper* language = LanguageHelper::getInstance();
    engine::Label* label = engine::Label::createWithTTF(text, language->getFontBold(), kBadgeFontSize);
    label->setPosition(badgeSize.width / 2.0f, badgeSize.height / 2.0f + 5.0f);
    badge->addChild(label, 0, 0);
    if (convertForKhmer) language->convertLabelKhmer(label);
}

// An index outside the table takes the nearest end: -1 gives the 0_99 picture and 9 the 99_99 one.
// The order of the table is the order of the tiles, so it must not be sorted by name.
std::string PackageTileDialog::getFileNameWithIndex(int index) {
    static const char* const kPictures[] = {"iap_0_99.png",  "iap_2_99.png",  "iap_4_99.png", "iap_9_99.png",
                                            "iap_19_99.png", "iap_49_99.png", "iap_99_99.png"};
    constexpr int kLast = static_cast<int>(sizeof(kPictures) / sizeof(kPictures[0])) - 1;
    return kPictures[index < 0 ? 0 : (index > kLast ? kLast : index)];
}

// The answer also guards cellSizeForTable and tableCellAtIndex, which use the grid without
// checking it.
long PackageTileDialog::numberOfCellsInTableView(engine::ui::TableView* /*table*/) {
    // The table may ask before the tiles are built.
    return packages_.empty() || grid_ == nullptr ? 0 : 1;
}

engine::Size PackageTileDialog::cellSizeForTable(engine::ui::TableView* /*table*/) {
    const engine::Size grid = grid_->getContentSize();
    return engine::Size(grid.width + 10.0f, grid.height);
}

// A reused cell already carries the grid and goes back unchanged. A new cell gets the grid with
// its callback set to this dialog, centred so that it fills the cell from its lower left corner.
engine::ui::TableViewCell* PackageTileDialog::tableCellAtIndex(engine::ui::TableView* table, long /*idx*/) {
    engine::ui::TableViewCell* cell = table->dequeueCell();
    if (cell != nullptr) return cell;
    cell = engine::ui::TableViewCell::create();
    grid_->callbackTouchCell = [this](engine::Node* tile) { onTouchUpInApp(tile); };
    const engine::Size grid = grid_->getContentSize();
    grid_->setPosition(grid.width / 2.0f, grid.height / 2.0f);
    cell->addChild(grid_, kGridZOrder, kGridTag);
    // Released only after addChild, when the cell holds the grid; the other way round the last
    // reference could go first.
    if (holdsGrid_) {
        grid_->release();
        holdsGrid_ = false;
    }
    return cell;
}

void PackageTileDialog::tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* /*cell*/) {}
