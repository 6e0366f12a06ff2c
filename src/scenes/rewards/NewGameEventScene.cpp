/*
 * Assembles the events screen and keeps a single banner in step with the focused tab. init lays
 * out the background, header and tab list, taking the events from the controller at that moment.
 * The end of the entry transition or a tap leads to setTabFocusAtIndex, which moves the highlight
 * and has showBanner replace the banner; a delayed notification then passes through the screen to
 * that banner. Tab items and tabEvents_ share one index, and the banner lookup depends on it. Of
 * the delegate methods the banner can call, only the browser and web view ones do more than log.
 */
#include "scenes/rewards/NewGameEventScene.h"

#include "Controller/NewEventController/GetEventObj.h"
#include "Controller/NewEventController/NewEventController.h"
#include "Controller/NewEventController/TabEventModel.h"
#include "Controller/NotificationCodes.h"
#include "Utils/GAMsg.h"
#include "Utils/LanguageHelper.h"
#include "Utils/PhoneHelper.h"
#include "Utils/Utility.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "scenes/Main/NewMainScene.h"
#include "scenes/ScreenChange.h"
#include "scenes/rewards/BannerFragment.h"
#include "scenes/rewards/UIEventMenuCell.h"
#include "ui/DialogFrameSupport.h"
#include "ui/SpriteSheet.h"

namespace {
constexpr const char* kBannerKey = "NewGameEventScene::banner";
constexpr float kTitleFontSize = 30.0f;
constexpr float kKhmerTitleHeight = 48.0f;
constexpr float kBackButtonInset = 40.0f;
constexpr float kBackButtonDrop = 44.0f;
constexpr float kTitleGap = 10.0f;
constexpr float kTabListBottom = 10.0f;
constexpr float kBannerOverlap = 25.0f;
constexpr int kTopBarDepth = 1;
constexpr int kListDepth = 100;
}  // namespace

engine::Scene* NewGameEventScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    // When the screen cannot be created the caller still gets a scene, just one without a child.
    if (NewGameEventScene* screen = create()) scene->addChild(screen);
    return scene;
}

NewGameEventScene* NewGameEventScene::create() {
    auto* screen = new NewGameEventScene();
    if (!screen->init()) {
        screen->release();
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

NewGameEventScene::NewGameEventScene() {
    // Registration happens in the constructor and is undone in the destructor, so a screen whose
    // init fails is also taken off the controller when create releases it.
    NewEventController::getInstance()->addNotification(this);
    // Loaded before init runs, because createTabList builds the cells that go with this sheet.
    TexturePacker::SpriteSheet::addToCache(UIEventMenuCell::kPlist);
    PhoneHelper::sharedInstace()->sendSceneToGA(GAMsg::Scene_FreeCoinScene());
}

NewGameEventScene::~NewGameEventScene() { NewEventController::getInstance()->removeNotification(this); }

bool NewGameEventScene::init() {
    if (!SceneBase::init()) return false;
    createBackground();
    createHeader();
    createTabList();
    return true;
}

void NewGameEventScene::createBackground() {
    const float ratio = Utility::getHeightRatio();
    engine::Sprite* background = engine::Sprite::createWithSpriteFrameName("main_background.png");
    // Only the height is scaled by the ratio; the width of the picture is left alone.
    background->setScaleY(ratio);
    background->setPosition(engine::Vec2(visibleSize.width / 2.0f, visibleSize.height / 2.0f));
    addChild(background, 0);

    engine::Scale9Sprite* bar = engine::Scale9Sprite::createWithSpriteFrameName("topbar.png");
    // Anchored at the middle of its top edge, the bar hangs from the top of the screen; it is
    // stretched to the full width and keeps its own height.
    bar->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    bar->setContentSize(engine::Size(visibleSize.width, bar->getContentSize().height));
    bar->setPosition(engine::Vec2(visibleSize.width / 2.0f, visibleSize.height));
    addChild(bar, kTopBarDepth);
}

void NewGameEventScene::createHeader() {
    const float ratio = Utility::getHeightRatio();
    engine::ui::ControlButton* back = Utility::createButton(
        nullptr, engine::Scale9Sprite::createWithSpriteFrameName("button_back.png"),
        engine::Scale9Sprite::createWithSpriteFrameName("button_back_tap.png"), this, &NewGameEventScene::onTouchUp);
    const engine::Size backSize = back->getContentSize();
    back->setPosition(engine::Vec2(backSize.width + kBackButtonInset, visibleSize.height - kBackButtonDrop * ratio));
    addChild(back, 0, kTagBackButton);
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName("button_icon_back.png");
    // The icon is a child of the button, so half the button's size is the button's centre in its
    // own coordinates.
    icon->setPosition(engine::Vec2(backSize.width / 2.0f, backSize.height / 2.0f));
    back->addChild(icon);

    LanguageHelper* language = LanguageHelper::getInstance();
    engine::Label* title = engine::Label::createWithSystemFont(language->getString("SỰ KIỆN"), "arial", kTitleFontSize);
    title->enableOutline(engine::Color4B::YELLOW, 1);
    // A width of zero sets no limit, so only the height is fixed. This has to precede the
    // positioning, which reads the title's width.
    if (language->isLanguageKhmer()) title->setDimensions(0.0f, kKhmerTitleHeight);
    // The title is placed by its centre, so half its width is added to put its left edge 10 units
    // right of the button. For a button 80 wide its centre is at 120 and its right edge at 160; a
    // title 200 wide is then centred at 270 and starts at 170.
    title->setPosition(
        engine::Vec2(back->getPositionX() + backSize.width / 2.0f + title->getContentSize().width / 2.0f + kTitleGap,
                     back->getPositionY()));
    addChild(title, 0);
}

void NewGameEventScene::createTabList() {
    const float ratio = Utility::getHeightRatio();
    tabList_ = engine::ui::ListView::create();
    tabList_->setDirection(engine::ui::ScrollView::Direction::Vertical);
    tabList_->setTouchEnabled(true);
    tabList_->setBounceEnabled(true);
    tabList_->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    tabList_->setContentSize(engine::Size(kTabListWidth, kTabListHeight * ratio));
    tabList_->setPosition(engine::Vec2(0.0f, kTabListBottom * ratio));
    tabList_->addSelectionEventListener(
        [this](engine::Ref* sender, engine::ui::ListView::EventType type) { selectedItemEvent(sender, type); });
    addChild(tabList_, kListDepth);

    GetEventObj* events = NewEventController::getInstance()->getEventsObj();
    // Without an events object the list stays empty but valid, so the later focus on tab 0 simply
    // finds no cell.
    if (events == nullptr) return;
    const engine::RefVector<EventInfoObj> list = events->getListEventInfoObj();
    for (EventInfoObj* event : list) {
        // The index counts the tabs built so far, not the events visited. If the second of three
        // events gets no cell, the third takes index 1, and list item and tabEvents_ entry still
        // match.
        const int index = static_cast<int>(tabEvents_.size());
        TabEventModel* model = TabEventModel::create(index, event->getName(), false, index + 1);
        if (UIEventMenuCell* cell = UIEventMenuCell::create(kTabListWidth, kTabHeight, model)) {
            tabList_->pushBackCustomItem(cell);
            tabEvents_.pushBack(event);
        }
        // Gives up the reference obtained from create, whether or not a cell was made.
        model->release();
    }
}

void NewGameEventScene::onEnterTransitionDidFinish() {
    SceneBase::onEnterTransitionDidFinish();
    setTabFocusAtIndex(0);
}

void NewGameEventScene::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* /*event*/) {
    if (key == engine::EventKeyboard::KeyCode::Back) eventBack();
}

void NewGameEventScene::notification(int code, engine::Ref* payload) {
    switch (code) {
        case kNewNotify_Event_Tab:
            // There is no banner before the first focus or after a failed creation, and the code
            // is then dropped.
            if (bannerPanel_ != nullptr) bannerPanel_->notification(code, payload);
            break;
        case kNewNotify_Event_List:
            // Each tab keeps the event it was built for.
            break;
        default:
            SceneBase::notification(code, payload);
            break;
    }
}

void NewGameEventScene::selectedItemEvent(engine::Ref* /*sender*/, engine::ui::ListView::EventType type) {
    const long index = tabList_->getCurSelectedIndex();
    // The list reports both the start and the end of a selection; only the end changes the tab, so
    // a tap plays one sound and causes one switch.
    if (type == engine::ui::ListView::EventType::OnSelectedItemStart) {
        engine::Log::format("select child start index = %ld", index);
        return;
    }
    engine::Log::format("select child end index = %ld", index);
    DialogFrameSupport::playTapSound();
    setTabFocusAtIndex(static_cast<int>(index));
}

UIEventMenuCell* NewGameEventScene::cellAt(int index) const {
    // An item that is null or of another class yields null, which callers have to test.
    return dynamic_cast<UIEventMenuCell*>(tabList_->getItem(index));
}

void NewGameEventScene::setTabFocusAtIndex(int index) {
    // Tapping the focused tab again leaves its banner as it is instead of rebuilding it and
    // showing the load icon once more.
    if (index == currentTab_) return;
    // -1 means that no tab has had focus yet, so there is no highlight to remove.
    if (currentTab_ != -1) {
        if (UIEventMenuCell* previous = cellAt(currentTab_)) previous->setTabFocus(false);
    }
    // The index is stored before the cell is looked up. With an empty list currentTab_ becomes 0
    // while no banner is created.
    currentTab_ = index;
    UIEventMenuCell* cell = cellAt(index);
    if (cell == nullptr) return;
    cell->setTabFocus(true);
    showBanner(index);
}

void NewGameEventScene::showBanner(int index) {
    if (bannerPanel_ != nullptr) {
        bannerPanel_->removeFromParentAndCleanup(true);
        // Cleared before the new banner is created: if that fails, the early return leaves null
        // here and notification has no removed panel to reach.
        bannerPanel_ = nullptr;
    }
    BannerFragment* panel = BannerFragment::create(engine::Size(kBannerWidth, tabList_->getContentSize().height));
    if (panel == nullptr) return;
    panel->setTabIndex(index);
    // The index is within range because setTabFocusAtIndex found a cell for it, and each cell was
    // added together with its event.
    panel->setEvent(tabEvents_.at(static_cast<size_t>(index)));
    panel->setBannerEventDelegate(this);
    panel->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    // The banner starts 25 units inside the right edge of the list: 0 + 260 - 25 = 235, so it
    // reaches to 235 + 715 = 950. It shares the list's depth and is added later, which draws it
    // over the list in the overlap.
    panel->setPosition(engine::Vec2(tabList_->getPositionX() + tabList_->getContentSize().width - kBannerOverlap,
                                    tabList_->getPositionY()));
    addChild(panel, kListDepth);
    bannerPanel_ = panel;
    // A focus while one is pending keeps the pending one, which reaches the newest banner.
    scheduleOnce([this](float) { notification(kNewNotify_Event_Tab, nullptr); }, kBannerDelaySeconds, kBannerKey);
}

void NewGameEventScene::onTouchUp(engine::Ref* sender, engine::ui::Control::EventType /*event*/) {
    DialogFrameSupport::playTapSound();
    // The sound plays for whichever control is routed here, but only the one with the back tag
    // leaves the screen.
    if (static_cast<engine::Node*>(sender)->getTag() == kTagBackButton) eventBack();
}

void NewGameEventScene::eventBack() {
    ScreenChange::ask(ScreenChange::Kind::PlayersOwn, "the lobby from the events", &NewMainScene::scene,
                      engine::SceneTransition::slideInFromLeft(kBackSlideSeconds));
}

void NewGameEventScene::eventShareFB() {}

void NewGameEventScene::eventInviteFB() {}

void NewGameEventScene::eventShop() {}

void NewGameEventScene::eventFanpage() {}

void NewGameEventScene::eventOpenBrowser(std::string url) {
    if (!url.empty()) PhoneHelper::sharedInstace()->openBrowser(url);
    // The analytics event goes out even for an empty address, when no browser is opened.
    PhoneHelper::sharedInstace()->sendEventToGA(GAMsg::Category_EventScene_OpenWebBrowserClick(),
                                                GAMsg::Action_EventScene_OpenWebBrowserClick(), url);
}

void NewGameEventScene::eventOpenWebView(std::string url) {
    engine::Log::format("EventScene::eventOpenWebView:%s", url.c_str());
    // The web view itself refuses any address that is not http or https.
    if (!url.empty()) visibleWebView(url);
}

void NewGameEventScene::eventBoardListTLMN() { changeGame(7); }

void NewGameEventScene::eventBoardListMauBinh() { changeGame(10); }

void NewGameEventScene::eventBoardListTLNAT() { changeGame(8); }

void NewGameEventScene::eventBoardListBaiCao() { changeGame(13); }

void NewGameEventScene::eventBoardListCaoRua() { changeGame(12); }

void NewGameEventScene::eventBoardListCatte() { changeGame(11); }

void NewGameEventScene::eventSlotMachine() {}

void NewGameEventScene::eventMiniPoker() { engine::Log::write("open event mini poker"); }

void NewGameEventScene::eventBoardList_TL_DEMLA() { changeGame(6); }

void NewGameEventScene::eventBoardList_TL_DEMLA_NAT() { changeGame(9); }

void NewGameEventScene::eventBoardList_Close() {}

void NewGameEventScene::changeGame(int gameId) {
    engine::Log::format("NewGameEventScene::changeGame , game_id : %d", gameId);
}
