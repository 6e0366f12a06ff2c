#pragma once

#include <string>

#include "engine/Layer.h"

// The screen's toast stack: each message is a bubble that rises into the layer from below its
// bottom edge and disappears 2 s later; a newer bubble pushes the older ones up by its height + 10.
//
// Made with `new`, then init(); the creator adds it to the screen and drops its own reference.
class LayerPushMess : public engine::Layer {
public:
    // Tags go 0..15, then start again at 10, so at most sixteen bubbles are told apart.
    static constexpr int kLastTag = 15;
    static constexpr int kWrapTag = 10;
    static constexpr float kLifeSeconds = 2.0f;
    static constexpr float kRiseSeconds = 1.0f;
    static constexpr const char* kBubbleFrame = "dialog_thongbao.png";

    LayerPushMess() = default;

    bool init() override;
    void addMessage(std::string text);
    void callbackMessage(engine::Node* bubble);
    void update(float dt) override;

    int getNextTag() const { return nextTag_; }

private:
    void raiseBubbles(int step);

    int nextTag_ = 0;
};
