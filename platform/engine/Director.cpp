/*
 * Drives the frames and owns the scene life cycle. mainLoop ticks the scheduler and the actions,
 * moves a transition on, and only then carries out the change that replaceScene left in
 * nextScene_, so a scheduled callback asking for a new scene finishes its frame first. The
 * running, waiting and outgoing scene pointers each hold a retain, which moves along with the
 * scene from one pointer to the next and is given up through autorelease, or release in end.
 */
#include "engine/Director.h"

#include <algorithm>

#include "engine/ActionInterval.h"
#include "engine/ActionManager.h"
#include "engine/AutoreleasePool.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

namespace engine {

namespace {
const Size kDefaultFrameSize(960.0f, 640.0f);
}

Director* Director::getInstance() {
    // Never destroyed: nodes released during static destruction still reach the scheduler.
    static Director* instance = new Director();
    return instance;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      frameSize_(kDefaultFrameSize),
      designSize_(kDefaultFrameSize) {}

Director::~Director() = default;

// ---- resolution ----

void Director::setFrameSize(const Size& size) {
    // getContentScale divides by the design size, which may be copied from this one, so a zero
    // size must not get in.
    if (size.width <= 0.0f || size.height <= 0.0f) {
        Log::format("Director: frame size %s refused", size.toString().c_str());
        return;
    }
    frameSize_ = size;
    if (!hasDesignResolution_) designSize_ = size;
}

// The policy is not read: NoBorder is the only value, and getContentScale implements it.
void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy /*policy*/) {
    if (width <= 0.0f || height <= 0.0f) {
        Log::format("Director: design resolution %gx%g refused", static_cast<double>(width),
                    static_cast<double>(height));
        return;
    }
    designSize_ = Size(width, height);
    hasDesignResolution_ = true;
}

float Director::getContentScale() const {
    // The larger ratio makes the design area cover the frame both ways. With a 1920x1080 frame and
    // a 960x640 design the ratios are 2 and 1.6875, so the scale is 2, the visible size 960x540
    // and the visible origin (0, 50).
    return std::max(frameSize_.width / designSize_.width, frameSize_.height / designSize_.height);
}

Size Director::getVisibleSize() const { return frameSize_ / getContentScale(); }

Vec2 Director::getVisibleOrigin() const {
    Size visible = getVisibleSize();
    return Vec2((designSize_.width - visible.width) / 2.0f, (designSize_.height - visible.height) / 2.0f);
}

// ---- scenes ----

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        Log::write("Director::runWithScene: null scene ignored");
        return;
    }
    if (runningScene_) {
        Log::write("Director::runWithScene: a scene is already running; replacing it");
        replaceScene(scene);
        return;
    }
    scene->retain();
    // Set before onEnter, so a replaceScene made from inside it is queued; with a null pointer
    // here it would start a nested runWithScene.
    runningScene_ = scene;
    recordChange(SceneTransition::none(), nullptr, scene);
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::replaceScene(Scene* scene) { replaceScene(scene, SceneTransition::none()); }

void Director::replaceScene(Scene* scene, const SceneTransition& transition) {
    if (!scene) {
        Log::write("Director::replaceScene: null scene ignored");
        return;
    }
    if (!runningScene_) {
        runWithScene(scene);
        return;
    }
    if (scene == runningScene_ && !nextScene_) {
        Log::write("Director::replaceScene: the scene is already running; ignored");
        return;
    }
    // Retained before the waiting scene is released, because both may be the same object. The last
    // request before the end of the frame wins, transition included.
    scene->retain();
    if (nextScene_) nextScene_->release();
    nextScene_ = scene;
    nextTransition_ = transition;
}

bool Director::isBeingReplaced(const Scene* scene) const {
    if (scene == nullptr) return false;
    if (scene == outgoingScene_) return true;
    return scene == runningScene_ && nextScene_ != nullptr && nextScene_ != runningScene_;
}

void Director::startSceneChange() {
    // A replacement asked for during a transition completes that transition first.
    if (outgoingScene_) finishTransition();
    // Scene and transition are taken out before the callbacks below, so a replaceScene made from
    // onExit or onEnter is kept for the next frame instead of being overwritten.
    Scene* incoming = nextScene_;
    nextScene_ = nullptr;
    Scene* old = runningScene_;
    SceneTransition transition = nextTransition_;
    recordChange(transition, old, incoming);
    runningScene_ = incoming;
    if (transition.kind == SceneTransition::Kind::None || transition.duration <= 0.0f) {
        old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
        // Hands the retain held by runningScene_ to the pool, which mainLoop drains right after
        // this change.
        old->autorelease();
        incoming->onEnter();
        incoming->onEnterTransitionDidFinish();
        return;
    }
    outgoingScene_ = old;
    currentTransition_ = transition;
    transitionElapsed_ = 0.0;
    old->onExitTransitionDidStart();
    incoming->onEnter();
}

void Director::advanceTransition(float dt) {
    transitionElapsed_ += dt;
    // Summed frame steps can fall a rounding error short of the duration; the tolerance saves an
    // extra frame.
    if (transitionElapsed_ >= currentTransition_.duration - ActionInterval::TIME_TOLERANCE) finishTransition();
}

void Director::finishTransition() {
    Scene* old = outgoingScene_;
    outgoingScene_ = nullptr;
    old->onExit();
    old->cleanup();
    runningScene_->onEnterTransitionDidFinish();
    // Released with the pool at the end of this frame.
    old->autorelease();
}

void Director::recordChange(const SceneTransition& transition, const Scene* from, const Scene* to) {
    SceneChangeRecord record;
    record.transition = transition;
    record.fromScene = from ? from->getTypeName() : "";
    record.toScene = to->getTypeName();
    record.frame = totalFrames_;
    sceneChanges_.push_back(record);
}

// ---- frame loop ----

void Director::mainLoop(float dt) {
    if (!animating_) return;
    ++totalFrames_;
    // While paused a transition gains no time, yet a queued replacement is still carried out below
    // and completes that transition at once.
    if (paused_) {
        scheduler_->runEngineThreadQueue();
    } else {
        scheduler_->update(dt);
        actionManager_->update(dt);
        // Comes before startSceneChange, so a transition gains no time in the frame that starts
        // it: 0.5 seconds at 0.25 a frame ends two frames later.
        if (outgoingScene_) advanceTransition(dt);
    }
    if (nextScene_) startSceneChange();
    AutoreleasePool::getInstance().drain();
    totalTime_ += dt;
}

void Director::end() {
    // A waiting scene was not entered through this request, so it is released without exit
    // callbacks.
    if (nextScene_) {
        nextScene_->release();
        nextScene_ = nullptr;
    }
    if (outgoingScene_) {
        outgoingScene_->onExit();
        outgoingScene_->cleanup();
        outgoingScene_->release();
        outgoingScene_ = nullptr;
    }
    if (runningScene_) {
        runningScene_->onExitTransitionDidStart();
        runningScene_->onExit();
        runningScene_->cleanup();
        runningScene_->release();
        runningScene_ = nullptr;
    }
    actionManager_->removeAllActions();
    scheduler_->unscheduleAll();
    // Drained after the scenes, actions and schedules are gone, to free what they autoreleased
    // while closing down.
    AutoreleasePool::getInstance().drain();
    sceneChanges_.clear();
}

}  // namespace engine
