/*
 * Builds the statistics dialog: a header line from the last round in the controller's list, then a
 * page view with two pages of two charts and a button at each side. init writes the header, while
 * createBody_UI lays out the body, deriving chart and page sizes from one cell size based on the
 * frame's height. The side buttons share one touch handler, which tells them apart by tag and
 * scrolls to a fixed page.
 */
#include "minigames/taixiu/DialogChartTaiXiu.h"

#include <string>

#include "Controller/NewTaiXiuController/NewTaiXiuController.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"
#include "minigames/taixiu/ColorsChart.h"
#include "minigames/taixiu/ColumnChart.h"
#include "minigames/taixiu/NormalChart.h"
#include "minigames/taixiu/TotalScoreChart.h"
#include "ui/New_main_scene_res.h"

namespace {

using engine::ui::Widget;

const engine::Color4B kHeaderRed(255, 0, 0, 255);

}  // namespace

DialogChartTaiXiu* DialogChartTaiXiu::create(std::string title) {
    auto* dialog = new DialogChartTaiXiu();
    // new leaves one reference: a failed init gives it back here, and on success it goes to the
    // autorelease pool, so a caller keeps the dialog by adding it to a parent or retaining it.
    if (!dialog->init(std::move(title))) {
        dialog->release();
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

// The sprite frames are cached before init, because the buttons and the cross are later looked up
// by frame name.
DialogChartTaiXiu::DialogChartTaiXiu() { TexturePacker::New_main_scene_res::addSpriteFramesToCache(); }

bool DialogChartTaiXiu::init(std::string titleValue) {
    if (!BaseDialog::init(std::move(titleValue))) return false;
    setBackGroundColorType(BackGroundColorType::None);
    writeHeader();
    return true;
}

void DialogChartTaiXiu::writeHeader() {
    const engine::RefVector<TaiXiuChartObj> rounds = NewTaiXiuController::getInstance()->getListChartObj();
    // With no rounds yet, the title passed to init stays as it is.
    if (rounds.empty()) return;
    const TaiXiuChartObj* newest = rounds.back();
    const std::vector<int32_t> dice = newest->getDiceValue();
    // A die missing from the round's list shows as 0 instead of reading past its end.
    auto die = [&dice](size_t i) { return i < dice.size() ? dice[i] : 0; };
    const std::string header = "Phiên : #" + newest->getSession() + " , " + newest->getStringResult() + " ( " +
                               std::to_string(die(0)) + " - " + std::to_string(die(1)) + " - " +
                               std::to_string(die(2)) + " )";
    title->setTextColor(kHeaderRed);
    title->setString(header);
}

void DialogChartTaiXiu::createBody_UI() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    body = engine::ui::Layout::create();
    body->setContentSize(engine::Size(visible.width * 0.9f, visible.height * 0.75f));
    frame->addChild(body);
    BaseDialog::createBody_UI();

    setup_OK_Button("");
    buttonOk->loadTextures("button_circle_red.png", "button_circle_redtap.png", "", Widget::TextureResType::Plist);
    buttonOk->setScale9Enabled(true);
    // Read after the textures are loaded, as the button's size comes from them; the height serves
    // for both sides to make it square.
    const float side = buttonOk->getContentSize().height;
    buttonOk->setContentSize(engine::Size(side, side));
    // Centred on the frame's right edge, half of buttonNo's height below the top, so buttonNo must
    // exist by now.
    buttonOk->setPosition(engine::Vec2(frame->getContentSize().width,
                                       frame->getContentSize().height - buttonNo->getContentSize().height / 2));
    buttonOk->setPressedActionEnabled(true);
    engine::Sprite* cross = engine::Sprite::createWithSpriteFrameName("button_icon_cross.png");
    cross->setPosition(engine::Vec2(side / 2, side / 2));
    buttonOk->addChild(cross);

    // The cell size, a sixth of a third of the frame's height, cut to whole units. A frame 640
    // high gives 213 / 6 = 35, so charts are asked for at 735 x 210 and pages at 735 x 542 (525 +
    // 17).
    const int k = static_cast<int>(static_cast<int>(frame->getContentSize().height / 3) / 6);
    const engine::Size chartSize(static_cast<float>(21 * k), static_cast<float>(6 * k));
    const engine::Size pageSize(static_cast<float>(21 * k), static_cast<float>(15 * k + k / 2));

    engine::ui::Layout* first = engine::ui::Layout::create();
    first->setContentSize(pageSize);
    TotalScoreChart* totals = TotalScoreChart::create(chartSize);
    // The width is taken again from the finished chart, which may differ from the size asked for;
    // the second page and the page view copy this page's size.
    first->setContentSize(engine::Size(totals->getContentSize().width, pageSize.height));
    // Hung from the page's top edge by its own top, while the other chart stands on the bottom
    // edge, so the spare height falls between them.
    totals->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    totals->setPosition(engine::Vec2(first->getContentSize().width / 2, first->getContentSize().height));
    first->addChild(totals);
    ColorsChart* dice = ColorsChart::create(chartSize);
    dice->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    dice->setPosition(engine::Vec2(first->getContentSize().width / 2, 0));
    first->addChild(dice);

    engine::ui::Layout* second = engine::ui::Layout::create();
    second->setContentSize(first->getContentSize());
    ColumnChart* streaks = ColumnChart::create(chartSize);
    streaks->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    streaks->setPosition(engine::Vec2(second->getContentSize().width / 2, second->getContentSize().height));
    second->addChild(streaks);
    NormalChart* beads = NormalChart::create(chartSize);
    beads->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    beads->setPosition(engine::Vec2(second->getContentSize().width / 2, 0));
    second->addChild(beads);

    pageView = engine::ui::PageView::create();
    pageView->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    pageView->setDirection(engine::ui::ScrollView::Direction::Horizontal);
    pageView->setContentSize(first->getContentSize());
    const engine::Size bodySize = body->getContentSize();
    // Lowered from the body's centre by three half cells, each cut to whole units: k = 35 gives 3
    // * 17 = 51.
    pageView->setPosition(engine::Vec2(bodySize.width / 2, bodySize.height / 2 - 3 * (k / 2)));
    body->addChild(pageView);
    // The order matters: touchEvent scrolls to page 0 for this one and to page 1 for the second.
    pageView->addPage(first);
    pageView->addPage(second);

    engine::ui::Button* previous = createButton("btn_prev.png", "btn_prev.png");
    previous->loadTextureDisabled("btn_prev_disable.png", Widget::TextureResType::Plist);
    previous->setPosition(engine::Vec2(previous->getContentSize().width * 2 / 3, pageView->getPosition().y));
    body->addChild(previous, 100, kTagPrevious);
    engine::ui::Button* next = createButton("btn_next.png", "btn_next.png");
    next->loadTextureDisabled("btn_next_disable.png", Widget::TextureResType::Plist);
    // Uses the previous button's width for its margin too, so the two buttons mirror each other.
    next->setPosition(
        engine::Vec2(bodySize.width - previous->getContentSize().width * 2 / 3, pageView->getPosition().y));
    body->addChild(next, 100, kTagNext);
}

engine::ui::Button* DialogChartTaiXiu::createButton(const std::string& normal, const std::string& pressed) {
    engine::ui::Button* button = engine::ui::Button::create(normal, pressed, "", Widget::TextureResType::Plist);
    button->setPressedActionEnabled(true);
    button->setScale(0.95f);
    button->addTouchEventListener(
        [this](engine::Ref* sender, Widget::TouchEventType type) { touchEvent(sender, type); });
    return button;
}

void DialogChartTaiXiu::touchEvent(engine::Ref* sender, Widget::TouchEventType type) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    // Acts only when the touch ends on the button; other phases, and a sender that is no node, are
    // ignored.
    if (type != Widget::TouchEventType::Ended || button == nullptr) return;
    if (button->getTag() == kTagPrevious) pageView->scrollToPage(0);
    if (button->getTag() == kTagNext) pageView->scrollToPage(1);
}
