#pragma once

#include "engine/Node.h"

namespace engine {

// The root of what the director shows: as big as the design resolution.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;

protected:
    Scene() = default;
};

}  // namespace engine
