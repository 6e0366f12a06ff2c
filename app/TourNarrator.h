#pragma once

#include <cstdio>
#include <string>

namespace engine {
class Node;
struct Vec2;
}  // namespace engine
class SceneBase;

// The guided tour's voice and finger: it keeps the tour's clock, prints each line with its time,
// prints what a player can see of the running scene, and taps the way a finger would, saying so.
// Engine's thread only.
class TourNarrator {
public:
    explicit TourNarrator(std::FILE* out) : out_(out) {}

    void advance(float dt) { clock_ += dt; }
    float clock() const { return clock_; }

    void say(const std::string& line);
    // The running scene's nodes that are shown and on the screen, one line each.
    void printVisibleScene();
    // Says what it taps, or that there is nothing to tap for `what`; also says when the touch
    // reached nothing.
    void tap(engine::Node* target, const std::string& what);
    void tapAt(const engine::Vec2& point, const std::string& what);

    // The screen of the running scene, or null.
    static SceneBase* runningScreen();

private:
    std::FILE* out_;
    float clock_ = 0.0f;
};
