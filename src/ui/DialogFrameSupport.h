#pragma once

#include <functional>

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class LayerColor;
class Node;
class Touch;
namespace ui {
class Layout;
}  // namespace ui
}  // namespace engine

// What the framed dialogs and overlay panels build alike: the dim layer behind the frame, the
// frame's entrance and exit, the swallowing touch listener, the test whether a touch falls on the
// panel and the tap sound every dialog button plays.
class DialogFrameSupport {
public:
    static constexpr const char* kTapSound = "Sound/general/button_tap.mp3";
    static constexpr float kDimOpacity = 175.0f;
    // Where a closed frame stands; the entrance brings it back to full size.
    static constexpr float kClosedScale = 0.7f;

    DialogFrameSupport() = delete;

    // A (20, 20, 20) colour layer of the visible size, centred on its position, fading in to 175.
    static engine::LayerColor* createDimLayer();
    static void fadeDimIn(engine::Node* dim);
    // Opacity 0, then a fade to 255 in 0.6 s beside a scale to 1 in 0.25 s.
    static void runFrameEntrance(engine::Node* frame);
    // The dim layer fades out in 0.15 s while the frame fades out (and, with `shrink`, scales to
    // 0.7) in 0.2 s; then `done` runs.
    static void runFrameExit(engine::Node* dim, engine::Node* frame, bool shrink, std::function<void()> done);
    // A swallowing one-by-one listener on `owner` whose began handler is `began`; added disabled,
    // the dialog switches it on while it is shown.
    static engine::EventListenerTouchOneByOne* createSwallowingListener(
        engine::Node* owner, std::function<bool(engine::Touch*, engine::Event*)> began);
    static void playTapSound();
    // A layout dialog going away: it stops taking touches and its dim background clears at once,
    // while its frame (when it has one) fades out in `seconds`; then `removeAll` runs.
    static void dismissLayoutDialog(engine::ui::Layout* dialog, engine::Node* frame, float seconds,
                                    std::function<void()> removeAll);
    // Whether the touch lands on `node`'s box in its parent's space, the node's position being the
    // box's lower-left corner (without a parent, in world space).
    static bool touchFallsOn(const engine::Node* node, const engine::Touch* touch);
};
