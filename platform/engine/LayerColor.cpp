/*
 * Stores no colour of its own: initWithColor() splits the colour into the node's colour and
 * opacity, and getColor4B() joins them again, so later changes to either show up there. The
 * shorter create() overloads end in the one that takes a size.
 */
#include "engine/LayerColor.h"

#include "engine/Director.h"

namespace engine {

LayerColor* LayerColor::create() { return create(Color4B(0, 0, 0, 0)); }

LayerColor* LayerColor::create(const Color4B& color) {
    const Size& win = Director::getInstance()->getWinSize();
    return create(color, win.width, win.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new LayerColor();
    layer->initWithColor(color, width, height);
    layer->autorelease();
    return layer;
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // Runs first because it sets the window size, which the call below replaces.
    Layer::init();
    setColor(Color3B(color));
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::changeWidthAndHeight(float width, float height) { setContentSize(Size(width, height)); }

Color4B LayerColor::getColor4B() const { return Color4B(getColor(), getOpacity()); }

}  // namespace engine
