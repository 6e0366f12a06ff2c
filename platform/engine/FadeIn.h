#pragma once

#include "engine/FadeTo.h"

namespace engine {

// Fades the target's opacity up to 255.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override;

protected:
    FadeIn() = default;
};

}  // namespace engine
