#pragma once

#include <string>

#include "engine/Color.h"
#include "engine/Layer.h"

namespace engine {
class Label;
}  // namespace engine

class GolEffectDelegate;

// The money label of the player's own seat: shows a total and counts to a new one over about 19
// frames (whatever the amount; the last frame lands exactly on it), then tells its listener. Every
// count reaches its target and ends, however small the amount; a total set while counting is the
// count's new target, so a count never runs past the latest total. The label never shows a sign.
class UIEffectGold : public engine::Layer {
public:
    static constexpr float kDefaultEffectSeconds = 0.3f;
    static constexpr float kFrameSeconds = 0.016f;

    explicit UIEffectGold(long long total);
    static UIEffectGold* create(long long total, GolEffectDelegate* listener);

    bool init() override;
    void setDelegate(GolEffectDelegate* listener) { listener_ = listener; }
    // Shows the amount; the total stays.
    void setString(long long value);
    // The total, shown at once; a running count ends on it.
    void setTotalMoney(long long value);
    void setMyGold(long long value) { total_ = value; }
    // Counts from the amount on show to `target`.
    void countTo(long long target);
    void setColorGold(const engine::Color3B& color);
    void setSizeGold(int size);
    void setTextPosition();
    void setTimeAction(float seconds);
    void beginCallback();
    void endCallback();
    void particalCallback();
    void initParticle();
    void update(float dt) override;

    long long getTotal() const { return total_; }
    // The amount of the last count begun.
    long long getDelta() const { return delta_; }
    bool isCounting() const { return counting_; }
    engine::Label* getLabel() const { return label_; }

    std::string getTypeName() const override { return "UIEffectGold"; }

private:
    // The per-frame amount for counting `amount` in the effect time.
    long long stepFor(long long amount) const;
    void show(long long value);

    long long total_;
    long long delta_ = 0;
    engine::Label* label_ = nullptr;
    GolEffectDelegate* listener_ = nullptr;
    long long step_ = 0;
    float effectSeconds_ = kDefaultEffectSeconds;
    bool counting_ = false;
    long long target_;
    int fontSize_ = 30;
};
