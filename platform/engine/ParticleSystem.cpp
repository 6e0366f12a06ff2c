/*
 * Runs an emitter as bookkeeping: a list holds the remaining seconds of each living particle, and
 * update ages, prunes and refills it. Settings come from a definition file read into a ValueMap or
 * from a row of the preset table, and both routes start from createWithTotalParticles. The active
 * flag, the clock, the emission counter and the list are shared by update, stopSystem and
 * resetSystem, so the order of steps in update decides in which frame births and endings fall.
 */
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cstdio>

#include "engine/Create.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Texture2D.h"

namespace engine {

namespace {

// The fallback applies only when the key is absent; a key that is present goes through asFloat.
float number(const ValueMap& map, const char* key, float fallback = 0.0f) {
    auto it = map.find(key);
    return it == map.end() ? fallback : it->second.asFloat();
}

// Each channel falls back on its own: with prefix "startColor" and only startColorRed in the map,
// green, blue and alpha come from the fallback. The joined key strings live until the return
// expression ends, so the c_str pointers stay valid during the lookups.
Color4F colour(const ValueMap& map, const std::string& prefix, const Color4F& fallback) {
    return {number(map, (prefix + "Red").c_str(), fallback.r), number(map, (prefix + "Green").c_str(), fallback.g),
            number(map, (prefix + "Blue").c_str(), fallback.b), number(map, (prefix + "Alpha").c_str(), fallback.a)};
}

// Definition files give blend factors as the graphics library's numbers.
BlendFunc::Factor blendFactor(float code, BlendFunc::Factor fallback) {
    // The cast drops any fraction before matching: 771.0 becomes 771, which is 0x0303, and selects
    // OneMinusSrcAlpha.
    switch (static_cast<int>(code)) {
        case 0:
            return BlendFunc::Factor::Zero;
        case 1:
            return BlendFunc::Factor::One;
        case 0x0300:
            return BlendFunc::Factor::SrcColor;
        case 0x0301:
            return BlendFunc::Factor::OneMinusSrcColor;
        case 0x0302:
            return BlendFunc::Factor::SrcAlpha;
        case 0x0303:
            return BlendFunc::Factor::OneMinusSrcAlpha;
        case 0x0304:
            return BlendFunc::Factor::DstAlpha;
        case 0x0305:
            return BlendFunc::Factor::OneMinusDstAlpha;
        case 0x0306:
            return BlendFunc::Factor::DstColor;
        case 0x0307:
            return BlendFunc::Factor::OneMinusDstColor;
        default:
            return fallback;
    }
}

// One row of the preset table. Rows are filled by position, so a field that is added or moved here
// must be added or moved in each row too. The emission rate is not stored, because applyPreset
// derives it.
struct PresetSettings {
    const char* name;
    float duration;
    float life;
    float lifeVar;
    float speed;
    float speedVar;
    float angle;
    float angleVar;
    Vec2 gravity;
    int total;
    Color4F start;
    Color4F startVar;
    Color4F end;
    float startSize;
    float startSizeVar;
    Vec2 posVar;
    bool additive;
};

// The engine's own presets. Endless ones emit total / life particles a second, so the count stays
// at the total; timed ones spread the total over their duration.
const PresetSettings& presetSettings(ParticlePreset preset) {
    // Rows must stand in the order of the ParticlePreset enumerators, since the lookup goes by
    // position and not by name. The table is static, so the returned reference stays valid after
    // the call.
    static const PresetSettings table[] = {
        {"fire",
         -1.0f,
         3.0f,
         0.3f,
         60.0f,
         20.0f,
         90.0f,
         10.0f,
         {0, 0},
         250,
         {0.8f, 0.3f, 0.1f, 1},
         {0, 0, 0, 0},
         {0, 0, 0, 1},
         50,
         10,
         {40, 20},
         true},
        {"fireworks",
         -1.0f,
         3.5f,
         1.0f,
         180.0f,
         50.0f,
         90.0f,
         20.0f,
         {0, -90},
         1500,
         {0.5f, 0.5f, 0.5f, 1},
         {0.5f, 0.5f, 0.5f, 0.1f},
         {0.1f, 0.1f, 0.1f, 0.2f},
         8,
         2,
         {0, 0},
         false},
        {"sun",
         -1.0f,
         1.0f,
         0.5f,
         20.0f,
         5.0f,
         90.0f,
         360.0f,
         {0, 0},
         350,
         {0.75f, 0.25f, 0.1f, 1},
         {0, 0, 0, 0},
         {0, 0, 0, 1},
         40,
         0,
         {0, 0},
         true},
        {"galaxy",
         -1.0f,
         4.0f,
         1.0f,
         60.0f,
         10.0f,
         90.0f,
         360.0f,
         {0, 0},
         200,
         {0.1f, 0.2f, 0.8f, 1},
         {0, 0, 0.2f, 0.1f},
         {0, 0, 0, 1},
         37,
         10,
         {0, 0},
         true},
        {"flower",
         -1.0f,
         4.0f,
         1.0f,
         80.0f,
         10.0f,
         90.0f,
         360.0f,
         {0, 0},
         250,
         {0.5f, 0.5f, 0.5f, 1},
         {0.5f, 0.5f, 0.5f, 0.5f},
         {0, 0, 0, 1},
         30,
         10,
         {0, 0},
         true},
        {"meteor",
         -1.0f,
         2.0f,
         1.0f,
         15.0f,
         5.0f,
         90.0f,
         360.0f,
         {-200, 200},
         150,
         {0.2f, 0.4f, 0.7f, 1},
         {0, 0, 0.2f, 0.1f},
         {0, 0, 0, 1},
         60,
         10,
         {0, 0},
         true},
        {"spiral",
         -1.0f,
         12.0f,
         0.0f,
         150.0f,
         0.0f,
         90.0f,
         0.0f,
         {0, 0},
         500,
         {0.5f, 0.5f, 0.5f, 1},
         {0.5f, 0.5f, 0.5f, 0},
         {0.5f, 0.5f, 0.5f, 1},
         20,
         0,
         {0, 0},
         false},
        {"explosion",
         0.1f,
         4.0f,
         1.5f,
         80.0f,
         40.0f,
         90.0f,
         360.0f,
         {0, 0},
         600,
         {0.7f, 0.1f, 0.2f, 1},
         {0.5f, 0.5f, 0.5f, 0},
         {0.5f, 0.5f, 0.5f, 0},
         15,
         10,
         {0, 0},
         false},
        {"smoke",
         -1.0f,
         4.0f,
         1.0f,
         25.0f,
         10.0f,
         90.0f,
         5.0f,
         {0, 0},
         200,
         {0.8f, 0.8f, 0.8f, 1},
         {0.02f, 0.02f, 0.02f, 0},
         {0, 0, 0, 1},
         60,
         10,
         {20, 0},
         false},
        {"snow",
         -1.0f,
         45.0f,
         15.0f,
         5.0f,
         1.0f,
         -90.0f,
         5.0f,
         {0, -1},
         700,
         {1, 1, 1, 1},
         {0, 0, 0, 0},
         {1, 1, 1, 0},
         10,
         5,
         {480, 0},
         false},
        {"rain",
         -1.0f,
         4.5f,
         0.0f,
         130.0f,
         30.0f,
         -90.0f,
         5.0f,
         {10, -10},
         1000,
         {0.7f, 0.8f, 1, 1},
         {0, 0, 0, 0},
         {0.7f, 0.8f, 1, 0.5f},
         4,
         2,
         {480, 0},
         false},
    };
    // The enumerator's value is the row index: Fire is 0 and Explosion is 7, the eighth row. The
    // index is used as it comes, so the preset must be a declared enumerator.
    return table[static_cast<int>(preset)];
}

}  // namespace

// The base of the other two factories, which pass 0 and let their settings replace it. A total
// alone emits nothing, because the emission rate is still 0 until setEmissionRate is called.
ParticleSystem* ParticleSystem::createWithTotalParticles(int totalParticles) {
    auto* system = new ParticleSystem();
    if (!engine::finishCreate(system, system->init())) return nullptr;
    system->setTotalParticles(totalParticles);
    return system;
}

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    ParticleSystem* system = createWithTotalParticles(0);
    if (system == nullptr) {
        return nullptr;
    }
    // Recorded before the file is looked up, so describe can name the file even when it is
    // missing.
    system->sourceFile_ = plistFile;
    FileUtils* files = FileUtils::getInstance();
    // An absent file and one that yields no entries both end as an empty map and take the same
    // path below.
    const ValueMap definition = files->isFileExist(plistFile) ? files->getValueMapFromFile(plistFile) : ValueMap();
    if (definition.empty()) {
        // The path is part of the key, so different missing files are reported separately. The
        // system returned keeps its defaults, active and endless, so it does not count as finished
        // until stopSystem is called.
        Log::once("particle:" + plistFile, "ParticleSystem: missing particle definition " + plistFile);
        return system;
    }
    system->applyDefinition(definition);
    return system;
}

ParticleSystem* ParticleSystem::createPreset(ParticlePreset preset) {
    ParticleSystem* system = createWithTotalParticles(0);
    if (system != nullptr) {
        system->applyPreset(preset);
    }
    return system;
}

std::string ParticleSystem::presetName(ParticlePreset preset) { return presetSettings(preset).name; }

bool ParticleSystem::init() {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // Ageing, emission and removal on finish all happen in update, so without this registration
    // the system would stand still.
    scheduleUpdate();
    return true;
}

// Gives back the reference that setTexture took.
ParticleSystem::~ParticleSystem() {
    if (texture_ != nullptr) {
        texture_->release();
    }
}

void ParticleSystem::applyDefinition(const ValueMap& definition) {
    duration_ = number(definition, "duration", DURATION_INFINITY);
    life_ = number(definition, "particleLifespan");
    lifeVar_ = number(definition, "particleLifespanVariance");
    speed_ = number(definition, "speed");
    speedVar_ = number(definition, "speedVariance");
    angle_ = number(definition, "angle");
    angleVar_ = number(definition, "angleVariance");
    gravity_ = Vec2(number(definition, "gravityx"), number(definition, "gravityy"));
    // Only a value of exactly 1 selects Radius; a missing key reads as 0 and gives Gravity.
    mode_ = number(definition, "emitterType") == 1.0f ? Mode::Radius : Mode::Gravity;
    posVar_ = Vec2(number(definition, "sourcePositionVariancex"), number(definition, "sourcePositionVariancey"));
    // Missing channels keep the member's initial value: opaque white for the start colour, fully
    // transparent white for the end colour below.
    startColor_ = colour(definition, "startColor", startColor_);
    startColorVar_ = colour(definition, "startColorVariance", Color4F());
    endColor_ = colour(definition, "finishColor", endColor_);
    endColorVar_ = colour(definition, "finishColorVariance", Color4F());
    startSize_ = number(definition, "startParticleSize");
    startSizeVar_ = number(definition, "startParticleSizeVariance");
    // Falls back to -1 rather than 0, the same value the member starts with, so an absent end size
    // can be told from a size of 0.
    endSize_ = number(definition, "finishParticleSize", -1.0f);
    // A missing key reads as 0 and, like other unlisted values, gives Free.
    const int positionType = static_cast<int>(number(definition, "positionType"));
    positionType_ = positionType == 1   ? PositionType::Relative
                    : positionType == 2 ? PositionType::Grouped
                                        : PositionType::Free;
    blendFunc_.src = blendFactor(number(definition, "blendFuncSource", 1.0f), BlendFunc::Factor::One);
    blendFunc_.dst =
        blendFactor(number(definition, "blendFuncDestination", 771.0f), BlendFunc::Factor::OneMinusSrcAlpha);
    // Must come before the rate below, which may divide this total.
    setTotalParticles(static_cast<int>(number(definition, "maxParticles")));
    const float rate = number(definition, "emissionRate");
    // A positive rate in the file wins. Otherwise the total is spread over one lifespan: 100
    // particles living 2 seconds give 50 a second. A lifespan of 0 gives a rate of 0, which avoids
    // the division and emits nothing.
    emissionRate_ = rate > 0.0f ? rate : life_ > 0.0f ? static_cast<float>(totalParticles_) / life_ : 0.0f;
    auto texture = definition.find("textureFileName");
    if (texture != definition.end()) {
        // Only the name is kept here; texture_ is set through setTexture alone.
        textureFile_ = texture->second.asString();
    }
}

void ParticleSystem::applyPreset(ParticlePreset preset) {
    const PresetSettings& settings = presetSettings(preset);
    presetName_ = settings.name;
    duration_ = settings.duration;
    life_ = settings.life;
    lifeVar_ = settings.lifeVar;
    speed_ = settings.speed;
    speedVar_ = settings.speedVar;
    angle_ = settings.angle;
    angleVar_ = settings.angleVar;
    gravity_ = settings.gravity;
    // Sets totalParticles_, which the rate at the end of this method divides.
    setTotalParticles(settings.total);
    startColor_ = settings.start;
    startColorVar_ = settings.startVar;
    endColor_ = settings.end;
    // The table has no column for this. End size, emitter mode and position type have none either
    // and keep their defaults.
    endColorVar_ = Color4F();
    startSize_ = settings.startSize;
    startSizeVar_ = settings.startSizeVar;
    posVar_ = settings.posVar;
    setBlendAdditive(settings.additive);
    // Explosion spreads 600 particles over 0.1 seconds, about 6000 a second; fire is endless, so
    // 250 over a 3 second life gives about 83 a second.
    const float spread = duration_ > 0.0f ? duration_ : life_;
    emissionRate_ = spread > 0.0f ? static_cast<float>(totalParticles_) / spread : 0.0f;
}

void ParticleSystem::setTotalParticles(int total) {
    // Negative totals become 0, which makes isFull true at once and blocks emission.
    totalParticles_ = std::max(0, total);
    // Births are appended, so shrinking drops the youngest: with five alive and a new total of 3,
    // the last two born go.
    if (lifetimes_.size() > static_cast<size_t>(totalParticles_)) {
        lifetimes_.resize(static_cast<size_t>(totalParticles_));
    }
}

void ParticleSystem::setBlendAdditive(bool additive) {
    blendFunc_ = additive ? BlendFunc::ADDITIVE : BlendFunc::ALPHA_PREMULTIPLIED;
}

void ParticleSystem::setTexture(Texture2D* texture) {
    if (texture == texture_) {
        return;
    }
    // The new texture is retained before the old one is released, so it survives even if the old
    // one held the last reference to it.
    if (texture != nullptr) {
        texture->retain();
    }
    if (texture_ != nullptr) {
        texture_->release();
    }
    texture_ = texture;
}

// Also restarts a stopped system. Living particles vanish at once and the duration counts from
// zero again.
void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0.0;
    emitCounter_ = 0.0;
    lifetimes_.clear();
}

// Living particles stay and run out their time, so isFinished may turn true only some frames
// later.
void ParticleSystem::stopSystem() {
    active_ = false;
    emitCounter_ = 0.0;
}

void ParticleSystem::update(float dt) {
    // Ageing comes before emission, so a particle born in this frame keeps its full life until the
    // next update.
    for (double& remaining : lifetimes_) {
        remaining -= dt;
    }
    lifetimes_.erase(std::remove_if(lifetimes_.begin(), lifetimes_.end(), [](double r) { return r <= 0.0; }),
                     lifetimes_.end());
    if (active_ && emissionRate_ > 0.0f) {
        // The check for a positive rate above keeps this division away from zero.
        const double interval = 1.0 / emissionRate_;
        emitCounter_ += dt;
        // Time left over carries into the next frame: at 10 a second, a step of 0.25 gives two
        // births and leaves 0.05 in the counter.
        while (emitCounter_ >= interval && !isFull()) {
            lifetimes_.push_back(life_);
            emitCounter_ -= interval;
        }
        // A full system drops its waiting time. Otherwise the backlog would grow and burst out as
        // soon as particles died.
        if (isFull()) {
            emitCounter_ = 0.0;
        }
    }
    elapsed_ += dt;
    // Tested after emission, so the last frame still emits. The small tolerance absorbs rounding
    // in the summed steps: 0.099995 elapsed already ends a duration of 0.1. A negative duration
    // never gets here, and a duration of 0 stops on the first update.
    if (active_ && duration_ >= 0.0f && elapsed_ >= duration_ - 1e-5) {
        stopSystem();
    }
    // True again in each later update while the system stays finished, so finish has to bear
    // repeated calls; without a parent or the auto-remove flag it does nothing.
    if (isFinished()) {
        finish();
    }
}

void ParticleSystem::finish() {
    if (autoRemoveOnFinish_ && getParent() != nullptr) {
        // Kept alive to the end of the frame: the scheduler is still inside this call.
        retain();
        // Balances the retain above, so the pair only delays the loss of a reference.
        autorelease();
        removeFromParent();
    }
}

// Gives text such as "fire particles=12/250 active". The source file takes precedence over the
// preset name, and snprintf cuts the result to 159 characters.
std::string ParticleSystem::describe() const {
    char text[160];
    std::snprintf(text, sizeof text, "%s particles=%d/%d%s",
                  !sourceFile_.empty() ? sourceFile_.c_str() : presetName_.c_str(), getParticleCount(), totalParticles_,
                  active_ ? " active" : "");
    return text;
}

}  // namespace engine
