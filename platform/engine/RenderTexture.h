#pragma once

#include <string>
#include <vector>

#include "engine/BlendFunc.h"
#include "engine/Color.h"
#include "engine/Node.h"

namespace engine {

class Sprite;

// An off-screen picture of a given size. Between begin() and end() nodes are drawn into it with
// visitNode(); nothing is rasterised, each drawing is recorded. end() makes a new texture whose key
// names what was drawn ("render:" followed by the pictures, joined by " + "), shown by getSprite(),
// so whoever takes the texture can still tell what it holds.
class RenderTexture : public Node {
public:
    struct Drawing {
        std::string typeName;
        // The frame name, file or texture key of a sprite; the description of any other node.
        std::string picture;
        Vec2 position;
        float scaleX = 1.0f;
        float scaleY = 1.0f;
        BlendFunc blend = BlendFunc::ALPHA_PREMULTIPLIED;
    };

    static RenderTexture* create(int width, int height);
    bool initWithSize(int width, int height);
    ~RenderTexture() override;

    void begin();
    void beginWithClear(float r, float g, float b, float a);
    // Draws the node (as it is placed, scaled and blended) when begun; ignored otherwise.
    void visitNode(Node* node);
    void end();
    bool isDrawing() const { return drawing_; }

    const Color4F& getClearColor() const { return clearColor_; }
    const std::vector<Drawing>& getDrawings() const { return drawings_; }
    // Shows the texture made by the last end() (an empty one before).
    Sprite* getSprite() const { return sprite_; }

    std::string getTypeName() const override { return "RenderTexture"; }
    std::string describe() const override;

protected:
    RenderTexture() = default;

private:
    static std::string pictureOf(Node* node);

    Sprite* sprite_ = nullptr;
    bool drawing_ = false;
    Color4F clearColor_;
    std::vector<Drawing> drawings_;
};

}  // namespace engine
