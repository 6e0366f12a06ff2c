#pragma once

#include "engine/ActionInstant.h"

namespace engine {

// Makes the target visible.
class Show : public ActionInstant {
public:
    static Show* create();
    Show* clone() const override;
    void update(float t) override;

protected:
    Show() = default;
};

}  // namespace engine
