/*
 * Runs four particle streams around the border of a rectangle centred on the node. buildStreams
 * makes one system per corner, with its start point and an endless movement loop stored at the
 * same index in parallel lists. start and stop switch the emission and the loops together, guarded
 * by a running flag. Other effect types get no systems, so for them these calls change little more
 * than that flag.
 */
#include "ui/LayourEffect.h"

#include "Utils/Utility.h"
#include "engine/Actions.h"
#include "engine/ParticleSystem.h"

using engine::ParticleSystem;
using engine::Vec2;

LayourEffect* LayourEffect::createWithSize(const std::string& file, const engine::Size& size, EffectType type,
                                           float sideSeconds) {
    auto* effect = new LayourEffect();
    if (!effect->initWithSize(file, size, type, sideSeconds)) {
        delete effect;
        return nullptr;
    }
    effect->autorelease();
    return effect;
}

LayourEffect::~LayourEffect() {
    // Gives back the retain that buildStreams took on each loop.
    for (engine::Action* loop : loops_) {
        if (loop != nullptr) loop->release();
    }
}

bool LayourEffect::initWithSize(const std::string& file, const engine::Size& size, EffectType type, float sideSeconds) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    type_ = type;
    sideSeconds_ = sideSeconds;
    if (type == EFFECT_TYPE_RECT_STREAMS) buildStreams(file, size);
    return true;
}

void LayourEffect::buildStreams(const std::string& file, const engine::Size& size) {
    const float r = Utility::getHeightRatio();
    const float w = size.width;
    const float h = size.height;
    // Corners 2r outside the left and right edges and 4r above the bottom edge.
    const Vec2 bottomLeft(-w / 2 - 2 * r, -h / 2 + 4 * r);
    // For a size of 200 by 100 and a ratio of 1, the corners lie at x = -102 and 102, and at y =
    // -46 and 50.
    const Vec2 topLeft(-w / 2 - 2 * r, h / 2);
    const Vec2 topRight(w / 2 + 2 * r, h / 2);
    const Vec2 bottomRight(w / 2 + 2 * r, -h / 2 + 4 * r);
    const std::array<Vec2, 4> clockwise = {bottomLeft, topLeft, topRight, bottomRight};

    // Each loop runs clockwise starting with the move to the next corner.
    auto loopFrom = [&](size_t corner) {
        // The modulo wraps past the last corner: from corner 2 the targets are 3, 0, 1 and 2, so a
        // lap ends where it began and can repeat without a jump. Each side takes sideSeconds_
        // whatever its length, so a stream moves faster along the longer sides.
        auto to = [&](size_t steps) { return engine::MoveTo::create(sideSeconds_, clockwise[(corner + steps) % 4]); };
        engine::Action* loop = engine::RepeatForever::create(engine::Sequence::create(to(1), to(2), to(3), to(4)));
        // The loop is kept across stop and start, so it needs a reference of its own beyond the
        // one held while it runs.
        loop->retain();
        return loop;
    };

    // In list order: bottom-left, top-right, top-left, bottom-right.
    const std::array<size_t, 4> order = {0, 2, 1, 3};
    for (size_t i = 0; i < order.size(); ++i) {
        ParticleSystem* system = ParticleSystem::create(file);
        system->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        system->setPosition(clockwise[order[i]]);
        starts_[i] = clockwise[order[i]];
        loops_[i] = loopFrom(order[i]);
        addChild(system);
        systems_.pushBack(system);
    }
}

void LayourEffect::start() {
    // A second start would run the same action objects again while they are still running.
    if (running_) return;
    for (size_t i = 0; i < systems_.size(); ++i) {
        ParticleSystem* system = systems_.at(i);
        // stop leaves a system wherever it was on the border. The loop's first move heads for the
        // next corner, so the system must be back at its own corner first.
        system->setPosition(starts_[i]);
        system->resetSystem();
        if (type_ == EFFECT_TYPE_RECT_STREAMS) system->runAction(loops_[i]);
    }
    running_ = true;
}

void LayourEffect::stop() {
    if (!running_) return;
    for (size_t i = 0; i < systems_.size(); ++i) {
        ParticleSystem* system = systems_.at(i);
        system->stopSystem();
        if (type_ == EFFECT_TYPE_RECT_STREAMS) system->stopAction(loops_[i]);
    }
    running_ = false;
}

void LayourEffect::clear() {
    // Done while the list is still filled, so that running loops are stopped and the flag is
    // reset. When nothing was running it returns early, and the loop below still stops each
    // system.
    stop();
    for (ParticleSystem* system : systems_) {
        system->stopSystem();
        system->removeFromParent();
    }
    // Drops the list's references last. The loops stay retained until the destructor, and a later
    // start finds no system to run.
    systems_.clear();
}

void LayourEffect::changeParticleColor(const engine::Color4F& color) {
    // Reaches just the systems that exist now; after clear this and the two setters below have no
    // effect.
    for (ParticleSystem* system : systems_) system->setStartColor(color);
}

void LayourEffect::changeParticleCount(int count) {
    for (ParticleSystem* system : systems_) system->setTotalParticles(count);
}

void LayourEffect::changeParticleScale(float scale) {
    for (ParticleSystem* system : systems_) system->setScale(scale);
}
