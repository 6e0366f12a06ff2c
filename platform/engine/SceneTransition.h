#pragma once

#include <string>

namespace engine {

// How a scene replacement is animated. Nothing is drawn; the kind and duration are recorded and
// the hooks of both scenes fire as the transition starts and when its duration has passed.
struct SceneTransition {
    enum class Kind { None, Fade, FadeUp, SlideInFromLeft, SlideInFromRight, MoveInFromLeft, MoveInFromRight };

    Kind kind = Kind::None;
    float duration = 0.0f;

    static SceneTransition none() { return {Kind::None, 0.0f}; }
    static SceneTransition fade(float seconds) { return {Kind::Fade, seconds}; }
    static SceneTransition fadeUp(float seconds) { return {Kind::FadeUp, seconds}; }
    static SceneTransition slideInFromLeft(float seconds) { return {Kind::SlideInFromLeft, seconds}; }
    static SceneTransition slideInFromRight(float seconds) { return {Kind::SlideInFromRight, seconds}; }
    static SceneTransition moveInFromLeft(float seconds) { return {Kind::MoveInFromLeft, seconds}; }
    static SceneTransition moveInFromRight(float seconds) { return {Kind::MoveInFromRight, seconds}; }

    static std::string kindName(Kind kind);
};

}  // namespace engine
