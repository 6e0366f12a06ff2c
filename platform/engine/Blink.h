#pragma once

#include "engine/ActionInterval.h"

namespace engine {

// Turns the target's visibility off and on `times` times; the original visibility
// comes back when it stops.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, int times);
    Blink* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

protected:
    Blink() = default;

private:
    int times_ = 1;
    bool originalVisible_ = true;
};

}  // namespace engine
