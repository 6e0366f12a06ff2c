#pragma once

#include "engine/Node.h"

namespace engine {

// A full-screen container: as big as the design resolution, centred anchor, positioned by its
// bottom-left corner (the anchor is ignored for position).
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;

protected:
    Layer() = default;
};

}  // namespace engine
