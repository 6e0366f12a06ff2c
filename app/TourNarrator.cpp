/*
 * Turns the tour's steps into timed lines of text and simulated touches. A tap is announced first
 * and then sent through the touch injector, whose answer decides whether a second line reports a
 * miss. The scene listing walks the node tree and the engine's text dump side by side, which works
 * only while both keep the same order. Nothing about the scene is kept between calls; the
 * narrator's own state is its output stream and its clock.
 */
#include "TourNarrator.h"

#include <algorithm>
#include <sstream>

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/SceneDump.h"
#include "engine/TouchInjector.h"
#include "scenes/SceneBase.h"

namespace {

engine::Rect screenRect() {
    engine::Director* director = engine::Director::getInstance();
    const engine::Vec2 origin = director->getVisibleOrigin();
    const engine::Size size = director->getVisibleSize();
    return engine::Rect(origin.x, origin.y, size.width, size.height);
}

// A node with an area that lies wholly outside the screen (a closed slide-in panel, say).
bool isOffScreen(const engine::Node* node, const engine::Rect& screen) {
    const engine::Size& size = node->getContentSize();
    // A node without an area can't be judged by its corners. It counts as on the screen, so that
    // its children are still tested one by one.
    if (size.width <= 0 || size.height <= 0) return false;
    // All four corners are converted, because under a rotated or scaled parent two opposite ones
    // would not give the true bounds.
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
    // Touching an edge counts as outside: on a screen from x 0 to 1280, a panel whose left edge is
    // at 1280 is left out.
    return maxX <= screen.getMinX() || minX >= screen.getMaxX() || maxY <= screen.getMinY() || minY >= screen.getMaxY();
}

// The engine's dump, one line per node in the same depth-first order as the tree, keeping the
// lines of what a player can see: hidden subtrees and areas off the screen are left out.
void keepVisibleLines(const engine::Node* node, std::istream& lines, const engine::Rect& screen, bool shown,
                      std::string& out) {
    std::string line;
    // The line is taken even for a hidden node, and the recursion below enters hidden subtrees
    // too; skipping either would pair each later node with another node's line.
    std::getline(lines, line);
    const bool visible = shown && node->isVisible() && !isOffScreen(node, screen);
    if (visible) out += line + "\n";
    for (const engine::Node* child : node->getChildren()) keepVisibleLines(child, lines, screen, visible, out);
}

}  // namespace

void TourNarrator::say(const std::string& line) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "[%6.2f s] ", static_cast<double>(clock_));
    std::fputs((std::string(stamp) + line + "\n").c_str(), out_);
    // Flushed at once, so that a reader of a pipe or file sees the line when it happens.
    std::fflush(out_);
}

void TourNarrator::printVisibleScene() {
    const engine::Node* root = engine::Director::getInstance()->getRunningScene();
    if (root == nullptr) return;
    std::istringstream lines(engine::SceneDump::dump(root));
    std::string out;
    keepVisibleLines(root, lines, screenRect(), true, out);
    std::fputs(out.c_str(), out_);
    std::fflush(out_);
}

void TourNarrator::tap(engine::Node* target, const std::string& what) {
    if (target == nullptr) {
        say("nothing to tap for " + what);
        return;
    }
    say("tapping " + what);
    if (!engine::TouchInjector::tap(target)) say("the tap reached no button");
}

void TourNarrator::tapAt(const engine::Vec2& point, const std::string& what) {
    say("tapping " + what);
    if (!engine::TouchInjector::tap(point)) say("the tap reached nothing");
}

SceneBase* TourNarrator::runningScreen() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene == nullptr) return nullptr;
    // Looks at the scene's direct children only and takes the first that is a SceneBase.
    for (engine::Node* child : scene->getChildren()) {
        if (auto* screen = dynamic_cast<SceneBase*>(child)) return screen;
    }
    return nullptr;
}
