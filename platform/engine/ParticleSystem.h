#pragma once

#include <string>
#include <vector>

#include "engine/BlendFunc.h"
#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/Node.h"
#include "engine/Value.h"

namespace engine {

class Texture2D;

// The ready-made systems of the engine.
enum class ParticlePreset { Fire, Fireworks, Sun, Galaxy, Flower, Meteor, Spiral, Explosion, Smoke, Snow, Rain };

// A particle emitter. Nothing is drawn; what a player would see is recorded: the settings, how many
// particles are alive, whether it still emits. Time comes from the engine's frames.
//
// Emission: while active, one particle is born every 1 / emission rate seconds as long as fewer
// than the total are alive. Each lives exactly `life` seconds: variances are recorded but not
// sampled, so timings are reproducible. A system with a duration stops emitting when the duration
// has passed; once it has stopped and its last particle has died it is finished, and one that
// removes itself on finish then leaves its parent.
class ParticleSystem : public Node {
public:
    enum class PositionType { Free, Relative, Grouped };
    enum class Mode { Gravity, Radius };
    static constexpr float DURATION_INFINITY = -1.0f;

    // From a definition file in the engine's particle property-list format. A missing or unreadable
    // file is logged once and gives an endless system that emits nothing.
    static ParticleSystem* create(const std::string& plistFile);
    static ParticleSystem* createPreset(ParticlePreset preset);
    static ParticleSystem* createWithTotalParticles(int totalParticles);
    static std::string presetName(ParticlePreset preset);
    bool init() override;

    // Emission control.
    void resetSystem();
    void stopSystem();
    bool isActive() const { return active_; }
    bool isFinished() const { return !active_ && lifetimes_.empty(); }
    int getParticleCount() const { return static_cast<int>(lifetimes_.size()); }
    bool isFull() const { return getParticleCount() >= totalParticles_; }
    void update(float dt) override;

    // Where the settings came from: the file as given, or the preset's name.
    const std::string& getSourceFile() const { return sourceFile_; }
    const std::string& getPresetName() const { return presetName_; }

    void setAutoRemoveOnFinish(bool on) { autoRemoveOnFinish_ = on; }
    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }
    void setDuration(float seconds) { duration_ = seconds; }
    float getDuration() const { return duration_; }
    void setLife(float seconds) { life_ = seconds; }
    float getLife() const { return life_; }
    void setLifeVar(float seconds) { lifeVar_ = seconds; }
    float getLifeVar() const { return lifeVar_; }
    void setSpeed(float speed) { speed_ = speed; }
    float getSpeed() const { return speed_; }
    void setSpeedVar(float speed) { speedVar_ = speed; }
    float getSpeedVar() const { return speedVar_; }
    void setAngle(float degrees) { angle_ = degrees; }
    float getAngle() const { return angle_; }
    void setAngleVar(float degrees) { angleVar_ = degrees; }
    float getAngleVar() const { return angleVar_; }
    void setGravity(const Vec2& gravity) { gravity_ = gravity; }
    const Vec2& getGravity() const { return gravity_; }
    void setEmissionRate(float perSecond) { emissionRate_ = perSecond; }
    float getEmissionRate() const { return emissionRate_; }
    // Also drops particles beyond the new total.
    void setTotalParticles(int total);
    int getTotalParticles() const { return totalParticles_; }
    void setPositionType(PositionType type) { positionType_ = type; }
    PositionType getPositionType() const { return positionType_; }
    void setEmitterMode(Mode mode) { mode_ = mode; }
    Mode getEmitterMode() const { return mode_; }
    void setPosVar(const Vec2& variance) { posVar_ = variance; }
    const Vec2& getPosVar() const { return posVar_; }
    void setStartColor(const Color4F& color) { startColor_ = color; }
    const Color4F& getStartColor() const { return startColor_; }
    void setStartColorVar(const Color4F& color) { startColorVar_ = color; }
    const Color4F& getStartColorVar() const { return startColorVar_; }
    void setEndColor(const Color4F& color) { endColor_ = color; }
    const Color4F& getEndColor() const { return endColor_; }
    void setEndColorVar(const Color4F& color) { endColorVar_ = color; }
    const Color4F& getEndColorVar() const { return endColorVar_; }
    void setStartSize(float size) { startSize_ = size; }
    float getStartSize() const { return startSize_; }
    void setStartSizeVar(float size) { startSizeVar_ = size; }
    float getStartSizeVar() const { return startSizeVar_; }
    void setEndSize(float size) { endSize_ = size; }
    float getEndSize() const { return endSize_; }
    void setBlendFunc(const BlendFunc& blend) { blendFunc_ = blend; }
    const BlendFunc& getBlendFunc() const { return blendFunc_; }
    // Additive blending is the source-alpha / one pair.
    void setBlendAdditive(bool additive);
    bool isBlendAdditive() const { return blendFunc_ == BlendFunc::ADDITIVE; }
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_; }
    // The texture file named by the definition file ("" when none).
    const std::string& getTextureFile() const { return textureFile_; }

    std::string getTypeName() const override { return "ParticleSystem"; }
    std::string describe() const override;
    ~ParticleSystem() override;

protected:
    ParticleSystem() = default;

private:
    void applyDefinition(const ValueMap& definition);
    void applyPreset(ParticlePreset preset);
    void finish();

    std::string sourceFile_;
    std::string presetName_;
    std::string textureFile_;
    Texture2D* texture_ = nullptr;

    bool active_ = true;
    bool autoRemoveOnFinish_ = false;
    double elapsed_ = 0.0;
    double emitCounter_ = 0.0;
    std::vector<double> lifetimes_;

    float duration_ = DURATION_INFINITY;
    float life_ = 0.0f;
    float lifeVar_ = 0.0f;
    float speed_ = 0.0f;
    float speedVar_ = 0.0f;
    float angle_ = 0.0f;
    float angleVar_ = 0.0f;
    Vec2 gravity_;
    float emissionRate_ = 0.0f;
    int totalParticles_ = 0;
    PositionType positionType_ = PositionType::Free;
    Mode mode_ = Mode::Gravity;
    Vec2 posVar_;
    Color4F startColor_{1.0f, 1.0f, 1.0f, 1.0f};
    Color4F startColorVar_;
    Color4F endColor_{1.0f, 1.0f, 1.0f, 0.0f};
    Color4F endColorVar_;
    float startSize_ = 0.0f;
    float startSizeVar_ = 0.0f;
    float endSize_ = -1.0f;
    BlendFunc blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;
};

}  // namespace engine
