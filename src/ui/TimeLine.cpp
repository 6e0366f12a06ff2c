/*
 * Extends a progress bar so that each change of its percentage also restarts the particle at the
 * bar's current end. The particle then travels to the start on its own action, timed from the
 * room's turn time.
 */
#include "ui/TimeLine.h"
#include "games/NewGameBoardScene.h"

#include "Controller/NewGameCoreController/NewGameCoreController.h"
#include "engine/Actions.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

using engine::Vec2;

TimeLine* TimeLine::createTimeLineWithSpriteFrameName(const std::string& frameName, engine::ParticleSystem* particle) {
    if (!engine::SpriteFrameCache::getInstance()->hasSpriteFrame(frameName)) return nullptr;
    auto* bar = new TimeLine();
    if (!bar->initWithSprite(engine::Sprite::createWithSpriteFrameName(frameName))) {
        delete bar;
        return nullptr;
    }
    // Balanced by the release in the destructor.
    if (particle != nullptr) particle->retain();
    bar->particle_ = particle;
    return bar;
}

TimeLine::~TimeLine() {
    if (particle_ != nullptr) particle_->release();
}

void TimeLine::setPercentage(float percent) {
    ProgressTimer::setPercentage(percent);
    if (particle_ == nullptr) return;
    // Read back from the base, so the particle follows the value the bar holds.
    const float shown = getPercentage();
    const NewGameCoreController* room = NewGameBoardScene::roomControllerOf(this);
    const float secondsLeft = room != nullptr ? shown / 100 * room->getTimeRoom() : 0.0f;
    const engine::Size& bar = getContentSize();
    // At 50 percent of a 200 wide bar with a 20 second turn, the particle starts at x = 101 and
    // has 10 seconds to reach 0. Without a room the time is 0.
    particle_->setPosition(bar.width * shown / 100 + 1, bar.height / 2 - 1);
    // Ends the move begun by the previous call, which would otherwise pull against the new one.
    particle_->stopAllActions();
    particle_->resetSystem();
    // The particle's own action ends it: the particle may outlive the bar.
    engine::ParticleSystem* particle = particle_;
    particle_->runAction(engine::Sequence::create(engine::MoveTo::create(secondsLeft, Vec2(0, bar.height / 2)),
                                                  engine::CallFunc::create([particle] { particle->stopSystem(); })));
}

void TimeLine::callBackRemoveEffect() {
    if (particle_ != nullptr) particle_->stopSystem();
}
