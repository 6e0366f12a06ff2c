/*
 * Records what is drawn instead of producing pixels. begin() empties the list, visitNode() appends
 * an entry for each visible node, and end() joins the entries' pictures into the key of a new
 * texture, which it gives to the sprite. The list stays readable after end() until the next
 * begin().
 */
#include "engine/RenderTexture.h"

#include "engine/Sprite.h"
#include "engine/Texture2D.h"

namespace engine {

RenderTexture* RenderTexture::create(int width, int height) {
    auto* target = new RenderTexture();
    if (!target->initWithSize(width, height)) {
        // Deleted directly, because the object has not been handed to the autorelease pool yet.
        delete target;
        return nullptr;
    }
    target->autorelease();
    return target;
}

bool RenderTexture::initWithSize(int width, int height) {
    // Zero is accepted as a size; only negative values are refused.
    if (!Node::init() || width < 0 || height < 0) {
        return false;
    }
    setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
    sprite_ = Sprite::createWithTexture(Texture2D::create("render:", getContentSize()));
    // The sprite is held through this reference, not as a child of the node. The destructor gives
    // it back.
    sprite_->retain();
    return true;
}

RenderTexture::~RenderTexture() {
    // Null when initWithSize failed before the sprite was made.
    if (sprite_ != nullptr) {
        sprite_->release();
    }
}

void RenderTexture::begin() {
    drawing_ = true;
    drawings_.clear();
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    // The colour is only stored for getClearColor(). It adds no drawing and does not appear in the
    // key.
    clearColor_ = Color4F(r, g, b, a);
    begin();
}

std::string RenderTexture::pictureOf(Node* node) {
    auto* sprite = dynamic_cast<Sprite*>(node);
    if (sprite == nullptr) {
        return node->describe();
    }
    // The most specific name wins: frame name, then file name, then texture key. A sprite with
    // none of them gives an empty string.
    if (!sprite->getSpriteFrameName().empty()) {
        return sprite->getSpriteFrameName();
    }
    if (!sprite->getFileName().empty()) {
        return sprite->getFileName();
    }
    return sprite->getTexture() != nullptr ? sprite->getTexture()->getKey() : std::string();
}

void RenderTexture::visitNode(Node* node) {
    if (!drawing_ || node == nullptr || !node->isVisible()) {
        return;
    }
    Drawing drawing;
    drawing.typeName = node->getTypeName();
    drawing.picture = pictureOf(node);
    drawing.position = node->getPosition();
    drawing.scaleX = node->getScaleX();
    drawing.scaleY = node->getScaleY();
    // Nodes that are not sprites keep the default blend set in Drawing.
    if (auto* sprite = dynamic_cast<Sprite*>(node)) {
        drawing.blend = sprite->getBlendFunc();
    }
    drawings_.push_back(drawing);
}

void RenderTexture::end() {
    if (!drawing_) {
        return;
    }
    drawing_ = false;
    std::string key = "render:";
    for (size_t i = 0; i < drawings_.size(); ++i) {
        // Pictures "a" and "b" give "render:a + b". With nothing drawn the key stays "render:".
        key += (i == 0 ? "" : " + ") + drawings_[i].picture;
    }
    Texture2D* texture = Texture2D::create(key, getContentSize());
    sprite_->setTexture(texture);
    sprite_->setTextureRect(Rect(Vec2::ZERO, getContentSize()));
}

std::string RenderTexture::describe() const { return "drawings=" + std::to_string(drawings_.size()); }

}  // namespace engine
