/*
 * Gives a panel two faces, a turning load icon and a content layout, of which one is visible at a
 * time. init starts on the icon side, and showContentView is the only switch afterwards:
 * notification moves it to the content, requestDetailTab back to the icon.
 */
#include "scenes/rewards/LoadingPanel.h"

#include "engine/Actions.h"
#include "engine/ui/ImageView.h"

namespace {
const engine::Color3B kSolidBackground(65, 0, 15);
constexpr float kTurnSeconds = 0.4f;
constexpr float kTurnDegrees = 180.0f;
constexpr int kLoadIconDepth = 100;
}  // namespace

bool LoadingPanel::init(const engine::Size& size, bool withBackground) {
    if (!engine::ui::Layout::init()) return false;
    if (withBackground) {
        setBackGroundImageScale9Enabled(true);
        setBackGroundImage(kBackground, TextureResType::Plist);
    } else {
        setBackGroundColorType(BackGroundColorType::Solid);
        setBackGroundColor(kSolidBackground);
    }
    setContentSize(size);

    loadIcon_ = engine::ui::ImageView::create(kLoadIcon, TextureResType::Plist);
    loadIcon_->setPosition(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
    addChild(loadIcon_, kLoadIconDepth);
    turnLoadIcon();

    content_ = engine::ui::Layout::create();
    content_->setContentSize(size);
    addChild(content_);
    content_->setVisible(false);
    isclickRecevie_ = false;
    return true;
}

void LoadingPanel::turnLoadIcon() {
    // Half a turn in 0.4 seconds, repeated without end, makes a full turn every 0.8 seconds.
    loadIcon_->runAction(engine::RepeatForever::create(engine::RotateBy::create(kTurnSeconds, kTurnDegrees)));
}

void LoadingPanel::showContentView(bool show) {
    // Stopped in both directions: a second call with false would otherwise put another endless
    // action on top of the running one.
    loadIcon_->stopAllActions();
    loadIcon_->setVisible(!show);
    content_->setVisible(show);
    if (show) {
        // Pointers a subclass kept to the old children are stale after this, so it must refill the
        // layout after calling this method, not before.
        content_->removeAllChildrenWithCleanup(true);
    } else {
        turnLoadIcon();
    }
}

void LoadingPanel::notification(int /*code*/, engine::Ref* /*payload*/) { showContentView(true); }

void LoadingPanel::requestDetailTab(int /*id*/, int /*type*/) { showContentView(false); }
