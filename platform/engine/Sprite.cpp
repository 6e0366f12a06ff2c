/*
 * Builds picture nodes from a file, a texture or a frame, and swaps what they show later. The
 * create functions go through make, and the init functions end in initWithTexture, which sets up
 * the node, its texture and its rectangle. A frame then adds its offset, original size and name
 * through setSpriteFrame. The sprite holds one reference each to its texture and frame, exchanged
 * in replaceTexture and replaceFrame and given back in the destructor.
 */
#include "engine/Sprite.h"

#include "engine/Log.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace engine {

namespace {

// A null texture gives an empty rectangle, which is how a sprite without a picture comes to
// measure 0 x 0.
Rect wholeTexture(const Texture2D* texture) {
    return texture ? Rect(Vec2::ZERO, texture->getContentSize()) : Rect::ZERO;
}
}  // namespace

template <class Init>
Sprite* Sprite::make(Init init) {
    auto* sprite = new Sprite();
    // The result of init is not examined: the caller gets a sprite even when initialisation
    // returns false.
    init(sprite);
    sprite->autorelease();
    return sprite;
}

Sprite::~Sprite() {
    if (texture_) texture_->release();
    if (frame_) frame_->release();
}

Sprite* Sprite::create() {
    return make([](Sprite* s) { s->init(); });
}

Sprite* Sprite::create(const std::string& file) {
    return make([&](Sprite* s) { s->initWithFile(file); });
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    return make([&](Sprite* s) { s->initWithFile(file, rect); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return make([&](Sprite* s) { s->initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    return make([&](Sprite* s) { s->initWithTexture(texture, rect, rotated); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return make([&](Sprite* s) { s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    return make([&](Sprite* s) { s->initWithSpriteFrameName(frameName); });
}

bool Sprite::init() { return initWithTexture(nullptr, Rect::ZERO); }

bool Sprite::initWithTexture(Texture2D* texture) { return initWithTexture(texture, wholeTexture(texture)); }

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    replaceTexture(texture);
    // Passing the rectangle's own size as the untrimmed size treats the picture as having no
    // trimmed border.
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithFile(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    bool ok = initWithTexture(texture);
    // Stored even when no texture was found, so the sprite still tells which file it was asked
    // for.
    fileName_ = file;
    return ok;
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
    bool ok = initWithTexture(TextureCache::getInstance()->addImage(file), rect);
    fileName_ = file;
    return ok;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        Log::write("Sprite: no frame given; the sprite shows nothing");
        return init();
    }
    if (!initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated())) return false;
    // Replaces the size set just above: a 40 x 30 rectangle trimmed from a 64 x 64 picture first
    // measures 40 x 30, then 64 x 64.
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    bool ok = frame ? initWithSpriteFrame(frame) : init();
    // Written last because setSpriteFrame stores the frame's own name, which differs from the
    // requested one when that is an alias.
    frameName_ = frameName;
    return ok;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        Log::write("Sprite: ignored a null frame");
        return;
    }
    frame->retain();  // the frame may be held only by this sprite
    replaceFrame(frame);
    replaceTexture(frame->getTexture());
    offset_ = frame->getOffset();
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
    frameName_ = frame->getName();
    fileName_.clear();
    frame->release();
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (frame) {
        setSpriteFrame(frame);
    } else {
        // Clears the frame, texture, offset and size together, so that nothing of the previous
        // picture remains.
        replaceFrame(nullptr);
        replaceTexture(nullptr);
        offset_ = Vec2::ZERO;
        setTextureRect(Rect::ZERO, false, Size::ZERO);
        fileName_.clear();
    }
    // Keeps the requested name in both cases, whether it is missing or an alias of a frame with
    // another name.
    frameName_ = frameName;
}

void Sprite::setTexture(Texture2D* texture) { replaceTexture(texture); }

void Sprite::setTexture(const std::string& file) {
    replaceTexture(TextureCache::getInstance()->addImage(file));
    fileName_ = file;
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    textureRect_ = rect;
    rectRotated_ = rotated;
    // The qualified call goes directly to Node's version, even if a subclass overrides
    // setContentSize.
    Node::setContentSize(untrimmedSize);
}

void Sprite::replaceTexture(Texture2D* texture) {
    if (texture == texture_) return;
    // The new texture is retained before the old one is released, so it stays alive whatever that
    // release destroys. The sprite already holds its reference when the same texture comes in,
    // hence the early return.
    if (texture) texture->retain();
    if (texture_) texture_->release();
    texture_ = texture;
}

void Sprite::replaceFrame(SpriteFrame* frame) {
    if (frame == frame_) return;
    if (frame) frame->retain();
    if (frame_) frame_->release();
    frame_ = frame;
}

std::string Sprite::describe() const {
    std::string text;
    if (!frameName_.empty()) {
        text = "frame=\"" + frameName_ + "\"";
    } else if (!fileName_.empty()) {
        text = "file=\"" + fileName_ + "\"";
    }
    // The space is added only after earlier text, so a nameless sprite flipped both ways gives
    // "flipX flipY".
    if (flippedX_) text += text.empty() ? "flipX" : " flipX";
    if (flippedY_) text += text.empty() ? "flipY" : " flipY";
    return text;
}

}  // namespace engine
