#pragma once

#include <cstdint>
#include <functional>

#include "engine/ui/Layout.h"
#include "slotmachine.pb.h"

namespace engine {
class Sprite;
}  // namespace engine

// One of the three gift boxes of the bonus game. A tap sends its pick once: further taps send
// nothing until the box has flown off. The opening shows the result and reports the amount 1 s later.
class UISlotGiftItem : public engine::ui::Layout {
public:
    using RevealCallback = std::function<void(int index, int64_t amount)>;
    static constexpr int kTagResult = 1;
    static constexpr float kFlightSeconds = 0.5f;
    static constexpr float kSpinSeconds = 0.2f;
    static constexpr float kRevealDelay = 1.0f;

    // `result` is not used: every box starts closed.
    static UISlotGiftItem* create(int index, MiniGameResultType result, RevealCallback onReveal);
    ~UISlotGiftItem() override;

    using engine::ui::Layout::init;
    virtual bool init(int index, MiniGameResultType result, RevealCallback onReveal);

    // The picture of an opened box by its result ("bonus_x5.png" beyond X5).
    static const std::string& resultFrame(int result);
    void animation_OpenGift(MiniGameResultType result, int64_t amount);
    void reset();
    void TouchEvent(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // What a tap does: sends the pick unless one is under way; false when it sent nothing.
    bool pick();

    bool isOpening() const { return opening_; }
    // Asked just before a pick would go out; a pick it refuses sends nothing.
    void setPickGate(std::function<bool()> gate) { pickGate_ = std::move(gate); }
    // Its pick went unanswered (refused, connection lost, timed out): it takes a tap again.
    void cancelPick() { opening_ = false; }
    engine::Sprite* getGift() const { return gift_; }

protected:
    UISlotGiftItem();

private:
    void jump();
    void landed(MiniGameResultType result, int64_t amount);

    engine::Sprite* gift_ = nullptr;
    bool opening_ = false;
    int index_ = 0;
    RevealCallback onReveal_;
    std::function<bool()> pickGate_;
};
