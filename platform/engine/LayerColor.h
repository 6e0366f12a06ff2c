#pragma once

#include "engine/Layer.h"

namespace engine {

// A layer filled with one colour; the colour's alpha becomes the layer's opacity.
class LayerColor : public Layer {
public:
    static LayerColor* create();
    // As big as the design resolution.
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool initWithColor(const Color4B& color, float width, float height);

    void changeWidthAndHeight(float width, float height);
    Color4B getColor4B() const;

protected:
    LayerColor() = default;
};

}  // namespace engine
