#pragma once

#include <functional>

#include "engine/Layer.h"
#include "engine/RefVector.h"
#include "minigames/minipoker/MiniPokerCard.h"

// One of the five Mini Poker card reels: two cards roll through a one-card window, speed up for
// about 2 s, slow down for about 1.75 s, then the dealt card is put on the reel and the reel halts
// when it reaches the window; 2 × column index + 1 frames later it settles and calls back. The screen
// ticks it; it does not schedule itself.
class MiniPokerColumn : public engine::Layer {
public:
    static constexpr float kTopSpeed = 4.0f;
    // The final speed, in card heights per frame; the slowing never goes below it.
    static constexpr float kFinalSpeed = 0.25f;
    static constexpr float kStartDelayPerColumn = 0.1f;
    static constexpr int kCardsPerReel = 2;

    static MiniPokerColumn* create();
    bool init() override;
    void update(float dt) override;

    virtual int getFinalCardID() const { return finalCardID_; }
    virtual void setFinalCardID(int id) { finalCardID_ = id; }
    virtual int getColumnIndex() const { return columnIndex_; }
    virtual void setColumnIndex(int index) { columnIndex_ = index; }
    virtual bool getIsUpdate() const { return isUpdate_; }
    virtual void setIsUpdate(bool update) { isUpdate_ = update; }

    void setOnRotateDone(std::function<void()> callback) { onRotateDone_ = std::move(callback); }
    // Arms the reel for a spin (the final card set before); it starts column index × 0.1 s later.
    void startTurn();
    // The dealt card in the window, the other above it.
    void arrangeItemPos();
    void showFocus(bool on);
    void reset();
    void runScaleAction(int) {}

    const engine::RefVector<MiniPokerCard>& getCards() const { return cards_; }
    float getSpeed() const { return speed_; }

protected:
    MiniPokerColumn() = default;

private:
    void createUIListCards();
    void settle();
    void adjustSpeed(float dt);
    // Moves one card down; true when it is the dealt card and has reached the window.
    bool moveCard(MiniPokerCard* card);

    int finalCardID_ = 0;
    int columnIndex_ = 0;
    bool isUpdate_ = false;
    engine::RefVector<MiniPokerCard> cards_;
    bool accelerating_ = false;
    float speed_ = 0;
    bool rolling_ = false;
    float topSpeed_ = kTopSpeed;
    bool stopping_ = false;
    std::function<void()> onRotateDone_;
    int settleFrames_ = 0;
    int settleLength_ = 0;
    bool slowed_ = false;
    bool finalPlaced_ = false;
};
