#pragma once

#include <string>

#include "engine/Node.h"

namespace engine {

// Shows its children only where the stencil draws (or only where it does not, when inverted).
// The stencil is held, not a child: it is placed in the clipping node's own space and follows it
// into and out of the running scene. Nothing is rasterised; isWorldPointShown() answers the
// question a player's eye would.
class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);

    void setStencil(Node* stencil);
    Node* getStencil() const { return stencil_; }
    void setInverted(bool inverted) { inverted_ = inverted; }
    bool isInverted() const { return inverted_; }
    // Pixels of the stencil whose alpha is above the threshold count as drawn; 1 means every
    // drawn pixel counts (no alpha test).
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    float getAlphaThreshold() const { return alphaThreshold_; }

    // The stencil's area in the clipping node's space: the drawn bounds of a draw node, otherwise
    // the stencil's bounding box. Zero without a stencil.
    Rect getStencilArea() const;
    // Whether a child drawn at this world point would be seen. Without a stencil nothing shows
    // (or everything, when inverted).
    bool isWorldPointShown(const Vec2& worldPoint) const;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void cleanup() override;

    std::string getTypeName() const override { return "ClippingNode"; }
    std::string describe() const override;

    ~ClippingNode() override;

protected:
    ClippingNode() = default;

private:
    Node* stencil_ = nullptr;
    bool inverted_ = false;
    float alphaThreshold_ = 1.0f;
};

}  // namespace engine
