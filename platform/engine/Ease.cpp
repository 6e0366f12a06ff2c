/*
 * Wraps an interval action and feeds it reshaped progress. create retains the inner action and
 * takes over its duration, startWithTarget and stop are passed on to it, and update gives it the
 * result of apply. apply depends only on its arguments and is pinned to 0 and 1 at the ends, so
 * the inner action ends on full progress whatever the curve.
 */
#include "engine/Ease.h"

#include <cmath>

#include "engine/Log.h"

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979323846f;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kDefaultPeriod = 0.3f;

// The quarter-period shift makes the wave -1 at t = 0, so ElasticOut sets out from -1 + 1 = 0.
float elasticWave(float t, float period) { return std::sin((t - period / 4.0f) * 2.0f * kPi / period); }
}  // namespace

Ease* Ease::create(Curve curve, ActionInterval* action, float parameter) {
    // The destructor, clone and update use inner_ without a null check, so an Ease must not exist
    // without one.
    if (!action) {
        Log::format("Ease::create: null action for %s", curveName(curve).c_str());
        return nullptr;
    }
    auto* ease = new Ease();
    // The ease needs its own reference, as an autoreleased action would otherwise go with the next
    // pool drain.
    action->retain();
    ease->inner_ = action;
    ease->curve_ = curve;
    ease->parameter_ = parameter;
    ease->initWithDuration(action->getDuration());
    ease->autorelease();
    return ease;
}

Ease::~Ease() { inner_->release(); }

// The inner action is cloned as well, so the two eases do not drive the same running action.
Ease* Ease::clone() const { return create(curve_, inner_->clone(), parameter_); }

void Ease::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void Ease::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void Ease::update(float t) { inner_->update(apply(curve_, t, parameter_)); }

std::string Ease::getKindName() const { return "Ease" + curveName(curve_); }

float Ease::apply(Curve curve, float t, float parameter) {
    // The formulas alone miss the ends: ExponentialIn at t = 0 would give 2^-10, about 0.001.
    // Progress outside the range is held at the nearer end.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const float rate = parameter;
    // elasticWave divides by the period, so zero or less falls back to the default.
    const float period = parameter > 0.0f ? parameter : kDefaultPeriod;
    switch (curve) {
        case Curve::RateIn:
            // With rate 2, t = 0.5 gives 0.25 here and about 0.71 in RateOut, its inverse.
            return std::pow(t, rate);
        case Curve::RateOut:
            return std::pow(t, 1.0f / rate);
        case Curve::RateInOut: {
            float u = t * 2.0f;
            // Two mirrored halves that meet at 0.5: with rate 2, t = 0.25 gives 0.125 and t = 0.75
            // gives 0.875.
            return u < 1.0f ? 0.5f * std::pow(u, rate) : 1.0f - 0.5f * std::pow(2.0f - u, rate);
        }
        case Curve::ExponentialIn:
            return std::pow(2.0f, 10.0f * (t - 1.0f));
        case Curve::ExponentialOut:
            return 1.0f - std::pow(2.0f, -10.0f * t);
        case Curve::ExponentialInOut: {
            float u = t * 2.0f - 1.0f;
            return u < 0.0f ? 0.5f * std::pow(2.0f, 10.0f * u) : 0.5f * (2.0f - std::pow(2.0f, -10.0f * u));
        }
        case Curve::SineIn:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Curve::SineOut:
            return std::sin(t * kPi / 2.0f);
        case Curve::SineInOut:
            return 0.5f * (1.0f - std::cos(t * kPi));
        case Curve::ElasticIn: {
            // Shifted to run from -1 to 0, so the swing grows towards the end.
            float u = t - 1.0f;
            return -std::pow(2.0f, 10.0f * u) * elasticWave(u, period);
        }
        case Curve::ElasticOut:
            return std::pow(2.0f, -10.0f * t) * elasticWave(t, period) + 1.0f;
        case Curve::ElasticInOut: {
            float u = t * 2.0f - 1.0f;
            return u < 0.0f ? -0.5f * std::pow(2.0f, 10.0f * u) * elasticWave(u, period)
                            : 0.5f * std::pow(2.0f, -10.0f * u) * elasticWave(u, period) + 1.0f;
        }
        case Curve::BackIn:
            // Negative until t is about 0.63, which is the pull back: t = 0.5 gives about -0.088.
            return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot);
        case Curve::BackOut: {
            float u = t - 1.0f;
            return u * u * ((kBackOvershoot + 1.0f) * u + kBackOvershoot) + 1.0f;
        }
        case Curve::BackInOut: {
            const float s = kBackOvershoot * 1.525f;
            float u = t * 2.0f;
            // At t = 0.5 both halves give 0.5 whatever s is, so the curve has no jump.
            if (u < 1.0f) return 0.5f * u * u * ((s + 1.0f) * u - s);
            u -= 2.0f;
            return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
        }
    }
    // Reached only by a value outside the enum, which then runs linearly.
    return t;
}

std::string Ease::curveName(Curve curve) {
    switch (curve) {
        case Curve::RateIn:
            // The rate curves leave out the word Rate, so getKindName returns "EaseIn" for RateIn.
            return "In";
        case Curve::RateOut:
            return "Out";
        case Curve::RateInOut:
            return "InOut";
        case Curve::ExponentialIn:
            return "ExponentialIn";
        case Curve::ExponentialOut:
            return "ExponentialOut";
        case Curve::ExponentialInOut:
            return "ExponentialInOut";
        case Curve::SineIn:
            return "SineIn";
        case Curve::SineOut:
            return "SineOut";
        case Curve::SineInOut:
            return "SineInOut";
        case Curve::ElasticIn:
            return "ElasticIn";
        case Curve::ElasticOut:
            return "ElasticOut";
        case Curve::ElasticInOut:
            return "ElasticInOut";
        case Curve::BackIn:
            return "BackIn";
        case Curve::BackOut:
            return "BackOut";
        case Curve::BackInOut:
            return "BackInOut";
    }
    return "Unknown";
}

}  // namespace engine
