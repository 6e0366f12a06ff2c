#pragma once

#include <memory>
#include <vector>

#include "engine/Geometry.h"
#include "engine/SceneChangeRecord.h"
#include "engine/SceneTransition.h"

namespace engine {

class ActionManager;
class Node;
class Scene;
class Scheduler;

// How the design resolution is fitted to the frame. No border: the design area is scaled evenly
// until it covers the whole frame; what overflows is cut off, so the visible area is a centred part
// of the design area.
enum class ResolutionPolicy { NoBorder };

// Runs the frame loop and the scenes. One frame (mainLoop) runs, in this order: the functions
// queued for the engine thread, the scheduler's per-frame updates by priority and then its timers,
// the actions, scene changes, and finally the autorelease pool.
class Director {
public:
    static Director* getInstance();

    // Frame (window) size in pixels, as the host reports it.
    void setFrameSize(const Size& size);
    const Size& getFrameSize() const { return frameSize_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // The design resolution (the frame size while none is set).
    const Size& getWinSize() const { return designSize_; }
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // Points to pixels.
    float getContentScale() const;

    void setAnimationInterval(float seconds) { animationInterval_ = seconds; }
    float getAnimationInterval() const { return animationInterval_; }

    // Runs the first scene at once (onEnter and onEnterTransitionDidFinish before this returns).
    void runWithScene(Scene* scene);
    // The change happens at the end of the next frame; with a transition the old scene keeps
    // running until the transition's duration has passed.
    void replaceScene(Scene* scene);
    void replaceScene(Scene* scene, const SceneTransition& transition);
    // The scene that is running or entering (the new one during a transition).
    Scene* getRunningScene() const { return runningScene_; }
    bool isInTransition() const { return outgoingScene_ != nullptr; }
    // True for a scene whose replacement has been asked for: the running one while a replacement
    // waits for the end of the frame, and the outgoing one of a transition.
    bool isBeingReplaced(const Scene* scene) const;
    const std::vector<SceneChangeRecord>& getSceneChanges() const { return sceneChanges_; }

    // A stopped loop runs no frames at all.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    // A paused director still drains the engine-thread queue and the pool but ticks no schedules or
    // actions.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    // One frame of `dt` seconds.
    void mainLoop(float dt);
    unsigned long getTotalFrames() const { return totalFrames_; }
    // Virtual seconds run so far.
    double getTotalTime() const { return totalTime_; }

    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_.get(); }

    // Leaves and releases every scene, drops all schedules and actions and drains the pool.
    void end();

private:
    Director();
    ~Director();
    void startSceneChange();
    void advanceTransition(float dt);
    void finishTransition();
    void recordChange(const SceneTransition& transition, const Scene* from, const Scene* to);

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    Size frameSize_;
    Size designSize_;
    bool hasDesignResolution_ = false;
    float animationInterval_ = 1.0f / 60.0f;
    Scene* runningScene_ = nullptr;
    Scene* nextScene_ = nullptr;
    SceneTransition nextTransition_;
    Scene* outgoingScene_ = nullptr;
    SceneTransition currentTransition_;
    double transitionElapsed_ = 0.0;
    std::vector<SceneChangeRecord> sceneChanges_;
    bool animating_ = true;
    bool paused_ = false;
    unsigned long totalFrames_ = 0;
    double totalTime_ = 0.0;
};

}  // namespace engine
