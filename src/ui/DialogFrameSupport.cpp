/*
 * Keeps no state: the functions work on nodes the caller passes in, or return a new one. Fades and
 * scales are started as actions, so these calls return at once, and the callbacks of runFrameExit
 * and dismissLayoutDialog run later from the frame's action sequence. Whatever a callback captures
 * must still be alive then.
 */
#include "ui/DialogFrameSupport.h"

#include <utility>

#include "engine/Actions.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/LayerColor.h"
#include "engine/Touch.h"
#include "engine/ui/Layout.h"

namespace {
constexpr float kDimFadeInSeconds = 0.1f;
constexpr float kDimFadeOutSeconds = 0.15f;
constexpr float kFrameFadeInSeconds = 0.6f;
constexpr float kFrameGrowSeconds = 0.25f;
constexpr float kFrameExitSeconds = 0.2f;
}  // namespace

engine::LayerColor* DialogFrameSupport::createDimLayer() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // Starts with alpha 0 so that the fade below has a clear layer to begin from.
    engine::LayerColor* dim = engine::LayerColor::create(engine::Color4B(20, 20, 20, 0), visible.width, visible.height);
    // Centred on the dialog's origin, like the frame.
    dim->setIgnoreAnchorPointForPosition(false);
    fadeDimIn(dim);
    return dim;
}

void DialogFrameSupport::fadeDimIn(engine::Node* dim) {
    dim->runAction(engine::FadeTo::create(kDimFadeInSeconds, static_cast<uint8_t>(kDimOpacity)));
}

// The starting scale is not set here, so the frame grows only if the caller has made it smaller
// beforehand, for instance to kClosedScale. Growth ends at 0.25 s while the fade goes on.
void DialogFrameSupport::runFrameEntrance(engine::Node* frame) {
    frame->setOpacity(0);
    frame->runAction(engine::Spawn::create(engine::FadeTo::create(kFrameFadeInSeconds, 255),
                                           engine::ScaleTo::create(kFrameGrowSeconds, 1.0f)));
}

void DialogFrameSupport::runFrameExit(engine::Node* dim, engine::Node* frame, bool shrink, std::function<void()> done) {
    dim->runAction(engine::FadeTo::create(kDimFadeOutSeconds, 0));
    engine::FiniteTimeAction* leave = engine::FadeTo::create(kFrameExitSeconds, 0);
    if (shrink) {
        leave = engine::Spawn::create(leave, engine::ScaleTo::create(kFrameExitSeconds, kClosedScale));
    }
    // The callback hangs on the frame because its 0.2 s outlasts the dim layer's 0.15 s; both are
    // clear when it runs.
    frame->runAction(engine::Sequence::create(leave, engine::CallFunc::create(std::move(done))));
}

engine::EventListenerTouchOneByOne* DialogFrameSupport::createSwallowingListener(
    engine::Node* owner, std::function<bool(engine::Touch*, engine::Event*)> began) {
    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = std::move(began);
    // Switched off before it is registered, so a dialog that is built but not yet shown swallows
    // no touches.
    listener->setEnabled(false);
    engine::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(listener, owner);
    return listener;
}

void DialogFrameSupport::playTapSound() {
    engine::AudioEngine::getInstance()->playEffect(kTapSound, false, 1.0f, 0.0f, 1.0f);
}

bool DialogFrameSupport::touchFallsOn(const engine::Node* node, const engine::Touch* touch) {
    // The box is unscaled and ignores the anchor point: a node at (100, 50) sized 200 by 80 covers
    // x 100 to 300 and y 50 to 130. The touch is converted to the parent's space because the
    // position is given in it.
    const engine::Rect area(node->getPosition().x, node->getPosition().y, node->getContentSize().width,
                            node->getContentSize().height);
    const engine::Node* parent = node->getParent();
    const engine::Vec2 point =
        parent != nullptr ? parent->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
    return area.containsPoint(point);
}

void DialogFrameSupport::dismissLayoutDialog(engine::ui::Layout* dialog, engine::Node* frame, float seconds,
                                             std::function<void()> removeAll) {
    dialog->setTouchEnabled(false);
    // removeAll is tied to the end of the frame's fade, so without a frame it is not run.
    if (frame) {
        frame->runAction(engine::Sequence::create(engine::FadeTo::create(seconds, 0),
                                                  engine::CallFunc::create(std::move(removeAll))));
    }
    dialog->setBackGroundColor(engine::Color3B::BLACK);
    dialog->setBackGroundColorOpacity(0);
}
