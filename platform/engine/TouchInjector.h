#pragma once

#include "engine/EventKeyboard.h"
#include "engine/Geometry.h"

namespace engine {

class Node;

// Plays a player's input into the event dispatcher, for tests and the demo: touches at world points
// (several fingers by id), a tap on a node's centre, and keys.
class TouchInjector {
public:
    // Returns whether a listener claimed the touch. Putting down a finger that is already down
    // cancels its earlier touch first.
    static bool touchDown(const Vec2& worldPoint, int id = 0);
    static void touchMove(const Vec2& worldPoint, int id = 0);
    static void touchUp(const Vec2& worldPoint, int id = 0);
    // Lifts the finger where it last was.
    static void touchUp(int id = 0);
    static void touchCancel(int id = 0);
    static bool isDown(int id = 0);

    // Down and up at the point; returns whether the touch was claimed.
    static bool tap(const Vec2& worldPoint);
    // Down and up at the centre of the node's content rectangle, in world points.
    static bool tap(const Node* node);
    static Vec2 worldCentre(const Node* node);

    static void keyPress(EventKeyboard::KeyCode code);
    static void keyRelease(EventKeyboard::KeyCode code);
    // Press and release of the device's back key.
    static void backKey();
};

}  // namespace engine
