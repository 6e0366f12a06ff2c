/*
 * Builds a roll: init makes three dice, starts a throw on each, attaches them and turns the whole
 * node, so the dice's own moves are combined with its spin. Each throw lasts as long as the die's
 * show delay, so the move ends about when its face is due. The result callback sits on the third
 * die alone, and the other two land without a report.
 */
#include "minigames/taixiu/XiNgauController.h"

#include "engine/Actions.h"
#include "engine/Random.h"
#include "minigames/taixiu/XiNgau.h"

namespace {

constexpr float kSpinSeconds = 3.0f;
constexpr float kSpinDegrees = 720.0f;
constexpr float kSpinEaseRate = 10.0f;

// Across the centre: to a point 40 to 50 away on the far side, with a springy landing.
void throwDie(XiNgau* die) {
    die->setScale(static_cast<float>(engine::Random::realBetween(1.2, 1.6)));
    const engine::Vec2 start = die->getStartPosition();
    // A unit vector from the start towards the centre, so the start must not be the centre itself.
    // From (50, 50) it is about (-0.71, -0.71), and a reach of 40 ends the move near (-28, -28).
    const engine::Vec2 towardsCentre = (engine::Vec2() - start) / start.length();
    const float reach = static_cast<float>(engine::Random::intBetween(40, 50));
    const float movePeriod = static_cast<float>(engine::Random::intBetween(5, 14));
    die->runAction(
        engine::Ease::elasticOut(engine::MoveTo::create(die->getShowDelay(), towardsCentre * reach), movePeriod));
    const float scalePeriod = static_cast<float>(engine::Random::realBetween(0.1, 0.5));
    die->runAction(engine::Ease::elasticOut(engine::ScaleTo::create(die->getShowDelay(), 1.0f), scalePeriod));
}

}  // namespace

XiNgauController* XiNgauController::create3XiNgau(float duration, int first, int second, int third,
                                                  const std::function<void()>& callback) {
    auto* roll = new XiNgauController();
    if (!roll->init(duration, first, second, third, callback)) {
        roll->release();
        return nullptr;
    }
    roll->autorelease();
    return roll;
}

bool XiNgauController::init(float duration, int first, int second, int third, const std::function<void()>& callback) {
    if (!engine::Node::init()) return false;
    // The list is evaluated in order, so the dice take their stagger turns as first, second,
    // third.
    XiNgau* dice[] = {XiNgau::createXiNgauAtPos(duration, engine::Vec2(kDieOffset, kDieOffset), first, nullptr),
                      XiNgau::createXiNgauAtPos(duration, engine::Vec2(-kDieOffset, kDieOffset), second, nullptr),
                      XiNgau::createXiNgauAtPos(duration, engine::Vec2(0.0f, -kDieOffset), third, nullptr)};
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    for (XiNgau* die : dice) {
        if (die == nullptr) return false;
        throwDie(die);
    }
    dice[2]->setDoneCallback(callback);
    for (XiNgau* die : dice) addChild(die);
    setRotation(static_cast<float>(engine::Random::intBetween(0, 360)));
    runAction(engine::Ease::rateOut(engine::RotateBy::create(kSpinSeconds, kSpinDegrees), kSpinEaseRate));
    return true;
}
