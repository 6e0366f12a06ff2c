#include "DemoTour.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/NodeQuery.h"
#include "engine/Scene.h"
#include "engine/SceneDump.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TouchInjector.h"
#include "engine/ui/PageView.h"
#include "scenes/Main/NewMainScene.h"
#include "scenes/SceneBase.h"
#include "scenes/lobby/NewLoginScene.h"

namespace {

constexpr const char* kScheduleKey = "DemoTour";

engine::Rect screenRect() {
    engine::Director* director = engine::Director::getInstance();
    const engine::Vec2 origin = director->getVisibleOrigin();
    const engine::Size size = director->getVisibleSize();
    return engine::Rect(origin.x, origin.y, size.width, size.height);
}

// A node with an area that lies wholly outside the screen (a closed slide-in panel, say).
bool isOffScreen(const engine::Node* node, const engine::Rect& screen) {
    const engine::Size& size = node->getContentSize();
    if (size.width <= 0 || size.height <= 0) return false;
    const engine::Vec2 corners[] = {node->convertToWorldSpace(engine::Vec2(0, 0)),
                                    node->convertToWorldSpace(engine::Vec2(size.width, 0)),
                                    node->convertToWorldSpace(engine::Vec2(0, size.height)),
                                    node->convertToWorldSpace(engine::Vec2(size.width, size.height))};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const engine::Vec2& corner : corners) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    return maxX <= screen.getMinX() || minX >= screen.getMaxX() || maxY <= screen.getMinY() || minY >= screen.getMaxY();
}

// The engine's dump, one line per node in the same depth-first order as the tree, keeping the
// lines of what a player can see: hidden subtrees and areas off the screen are left out.
void keepVisibleLines(const engine::Node* node, std::istream& lines, const engine::Rect& screen, bool shown,
                      std::string& out) {
    std::string line;
    std::getline(lines, line);
    const bool visible = shown && node->isVisible() && !isOffScreen(node, screen);
    if (visible) out += line + "\n";
    for (const engine::Node* child : node->getChildren()) keepVisibleLines(child, lines, screen, visible, out);
}

std::string visibleDump(const engine::Node* root) {
    std::istringstream lines(engine::SceneDump::dump(root));
    std::string out;
    keepVisibleLines(root, lines, screenRect(), true, out);
    return out;
}

SceneBase* runningScreen() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene == nullptr) return nullptr;
    for (engine::Node* child : scene->getChildren()) {
        if (auto* screen = dynamic_cast<SceneBase*>(child)) return screen;
    }
    return nullptr;
}

}  // namespace

DemoTour::~DemoTour() { engine::Director::getInstance()->getScheduler()->unschedule(kScheduleKey, this); }

void DemoTour::giveLogInPicturesTheirSizes() {
    const std::pair<const char*, engine::Size> pictures[] = {
        {"bg_login.png", {960, 540}},     {"title.png", {300, 60}},          {"et_username.png", {360, 60}},
        {"et_pass.png", {240, 50}},       {"btn_login.png", {100, 50}},      {"btn_guest_normal.png", {200, 70}},
        {"btn_fb_normal.png", {200, 70}}, {"btn_help_normal.png", {60, 60}}, {"logo_login.png", {300, 200}}};
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    for (const auto& [name, size] : pictures) cache->registerFrame(name, size);
}

void DemoTour::start() {
    say("the demo tour: splash screen, guest log-in, lobby");
    engine::Director::getInstance()->getScheduler()->schedule([this](float dt) { onFrame(dt); }, this, 0.0f, false,
                                                              kScheduleKey);
}

void DemoTour::onFrame(float dt) {
    clock_ += dt;
    SceneBase* screen = runningScreen();
    const std::string name = screen != nullptr ? screen->getTypeName() : std::string("(none)");
    if (name != screen_) noteScreen(name);
    const float shownFor = clock_ - screenSince_;
    if (!described_ && shownFor >= kSettleSeconds) describeScreen();
    if (screen_ == "NewLoginScene" && described_ && !guestTapped_) tapGuestButton();
    if (lobbyDescribed_ && shownFor >= kSettleSeconds + kLobbySeconds && !over_) {
        say("the tour is over");
        over_ = true;
    }
}

void DemoTour::noteScreen(const std::string& screen) {
    screen_ = screen;
    screenSince_ = clock_;
    described_ = false;
    say("screen: " + screen);
}

void DemoTour::describeScreen() {
    described_ = true;
    say("on the screen (" + screen_ + "):");
    std::fputs(visibleDump(engine::Director::getInstance()->getRunningScene()).c_str(), out_);
    auto* lobby = dynamic_cast<NewMainScene*>(runningScreen());
    if (lobby == nullptr) return;
    const size_t pages = lobby->getPageView()->getPages().size();
    size_t games = 0;
    for (engine::ui::Widget* page : lobby->getPageView()->getPages()) games += page->getChildrenCount();
    say("lobby reached: " + std::to_string(games) + " games on " + std::to_string(pages) + " pages");
    lobbyDescribed_ = true;
}

void DemoTour::tapGuestButton() {
    guestTapped_ = true;
    auto* login = dynamic_cast<NewLoginScene*>(runningScreen());
    engine::Node* guest =
        login != nullptr ? login->getBackground()->getChildByTag(NewLoginScene::kTagButtonGuest) : nullptr;
    if (guest == nullptr) {
        say("the log-in screen has no guest button; nothing to tap");
        return;
    }
    say("tapping the guest log-in button");
    if (!engine::TouchInjector::tap(guest)) say("the tap reached no button");
}

void DemoTour::say(const std::string& line) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "[%6.2f s] ", static_cast<double>(clock_));
    std::fputs((std::string(stamp) + line + "\n").c_str(), out_);
    std::fflush(out_);
}
