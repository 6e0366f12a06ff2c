#pragma once

#include <string>

#include "engine/ActionInterval.h"

namespace engine {

// Runs an action with its progress reshaped by an easing curve. The curves start at 0 and end
// exactly at 1; back and elastic curves overshoot in between.
class Ease : public ActionInterval {
public:
    enum class Curve {
        RateIn,
        RateOut,
        RateInOut,
        ExponentialIn,
        ExponentialOut,
        ExponentialInOut,
        SineIn,
        SineOut,
        SineInOut,
        ElasticIn,
        ElasticOut,
        ElasticInOut,
        BackIn,
        BackOut,
        BackInOut,
    };

    // `parameter` is the rate of the rate curves and the period of the elastic ones; the others
    // ignore it.
    static Ease* create(Curve curve, ActionInterval* action, float parameter = 0.0f);
    static Ease* rateIn(ActionInterval* action, float rate) { return create(Curve::RateIn, action, rate); }
    static Ease* rateOut(ActionInterval* action, float rate) { return create(Curve::RateOut, action, rate); }
    static Ease* rateInOut(ActionInterval* action, float rate) { return create(Curve::RateInOut, action, rate); }
    static Ease* exponentialIn(ActionInterval* action) { return create(Curve::ExponentialIn, action); }
    static Ease* exponentialOut(ActionInterval* action) { return create(Curve::ExponentialOut, action); }
    static Ease* exponentialInOut(ActionInterval* action) { return create(Curve::ExponentialInOut, action); }
    static Ease* sineIn(ActionInterval* action) { return create(Curve::SineIn, action); }
    static Ease* sineOut(ActionInterval* action) { return create(Curve::SineOut, action); }
    static Ease* sineInOut(ActionInterval* action) { return create(Curve::SineInOut, action); }
    static Ease* elasticIn(ActionInterval* action, float period = 0.3f) {
        return create(Curve::ElasticIn, action, period);
    }
    static Ease* elasticOut(ActionInterval* action, float period = 0.3f) {
        return create(Curve::ElasticOut, action, period);
    }
    static Ease* elasticInOut(ActionInterval* action, float period = 0.3f) {
        return create(Curve::ElasticInOut, action, period);
    }
    static Ease* backIn(ActionInterval* action) { return create(Curve::BackIn, action); }
    static Ease* backOut(ActionInterval* action) { return create(Curve::BackOut, action); }
    static Ease* backInOut(ActionInterval* action) { return create(Curve::BackInOut, action); }

    // The curve itself: eased progress for progress `t` in [0, 1].
    static float apply(Curve curve, float t, float parameter);
    static std::string curveName(Curve curve);

    ~Ease() override;
    Ease* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    // "Ease" followed by the curve's name, e.g. "EaseElasticOut".
    std::string getKindName() const override;
    Curve getCurve() const { return curve_; }
    float getParameter() const { return parameter_; }
    ActionInterval* getInnerAction() const { return inner_; }

protected:
    Ease() = default;

private:
    Curve curve_ = Curve::RateIn;
    float parameter_ = 0.0f;
    ActionInterval* inner_ = nullptr;
};

}  // namespace engine
