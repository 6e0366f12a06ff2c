#pragma once

#include <cstdint>
#include <functional>

#include "engine/ui/Layout.h"
#include "slotmachine.pb.h"

namespace engine {
class Sprite;
}  // namespace engine

// One of the twelve fruit bubbles of the bonus game. A tap sends its pick once: further taps send
// nothing until its reveal has run. The reveal shakes the fruit, reports the amount (0 for a bomb)
// and hides the bubble.
class UISlotBonusItem : public engine::ui::Layout {
public:
    using RevealCallback = std::function<void(int index, int64_t amount)>;
    static constexpr float kRevealSeconds = 0.75f;
    static constexpr float kRevealScale = 1.5f;

    static UISlotBonusItem* create(int index, SlotMachineItem item, RevealCallback onReveal);
    ~UISlotBonusItem() override;

    using engine::ui::Layout::init;
    virtual bool init(int index, SlotMachineItem item, RevealCallback onReveal);

    void animation_bonus(bool bomb, int64_t amount);
    // A fresh, closed bubble showing `item`.
    void reset(SlotMachineItem item);
    bool isHidden() const { return opened_; }
    void setHidden(bool opened) { opened_ = opened; }
    void TouchEvent(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // What a tap does: sends the pick unless one is under way; false when it sent nothing.
    bool pick();

    bool isPicking() const { return picking_; }
    // Asked just before a pick would go out; a pick it refuses sends nothing.
    void setPickGate(std::function<bool()> gate) { pickGate_ = std::move(gate); }
    // Its pick went unanswered (refused, connection lost, timed out): it takes a tap again.
    void cancelPick() { picking_ = false; }
    engine::Sprite* getFruit() const { return fruit_; }
    int getIndex() const { return index_; }

protected:
    UISlotBonusItem();

private:
    void jump();
    void shake();
    void endReveal(bool bomb, int64_t amount);
    void settleFruit();

    engine::Sprite* fruit_ = nullptr;
    bool picking_ = false;
    int index_ = 0;
    RevealCallback onReveal_;
    std::function<bool()> pickGate_;
    bool opened_ = false;
};
