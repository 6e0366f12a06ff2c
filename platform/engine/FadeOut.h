#pragma once

#include "engine/FadeTo.h"

namespace engine {

// Fades the target's opacity down to 0.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;

protected:
    FadeOut() = default;
};

}  // namespace engine
