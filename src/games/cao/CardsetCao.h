#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Utils/ActionLock.h"
#include "engine/Layer.h"
#include "games/Card.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Touch;
}  // namespace engine
class CardsetCaoDelegate;

// The local player's Cào hand: three cards face down in a row. Touching a card asks the server to
// turn it; a card turns only when the server reveals it (flipAll).
class CardsetCao : public engine::Layer {
public:
    // Width of one card's slot and the gap between two cards.
    static constexpr float kSlotWidth = 117.0f;
    static constexpr float kCardGap = 14.0f;
    static constexpr float kHeight = 135.0f;
    // Touches this far left of the first card still belong to the hand.
    static constexpr float kLeftReach = 80.0f;

    static CardsetCao* create(int maxCards, int widthCards);

    bool init(int maxCards, int widthCards);
    using engine::Layer::init;
    void setDelegate(CardsetCaoDelegate* delegate) { delegate_ = delegate; }
    int getNumberCard() const { return countCard; }
    void setEventTouchEnable(bool enabled);

    // Places the card in the next slot; a card beyond the maximum is ignored.
    void addCard(Card* card);
    // Empties the hand; no card waits for an answer any more.
    void reset();
    // Turns every own card the server has revealed and that is still face down; an id that is no
    // card stays an unknown card.
    void flipAll();
    // Takes the lock of the card at `index` as its request goes out; false while it is held.
    bool beginFlip(int index);
    // The server has answered for the card at `index` (kAllCards: for all of them): it may be asked
    // for again.
    void endPendingFlips(int index);
    void callbackFlipCard(Card* card, int index);
    bool isFlipPending(int index) const;
    static constexpr int kAllCards = -1;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    std::string getTypeName() const override { return "CardsetCao"; }

protected:
    CardsetCao() = default;

private:
    void resize();
    // Asks for the first of the first `count` cards under the touch that can still be asked for.
    void askForCardUnder(engine::Touch* touch, int count);

    int countCard = 0;
    int maxCard = 0;
    int widthCard = 0;
    bool touchActive = false;
    CardsetCaoDelegate* delegate_ = nullptr;
    engine::EventListenerTouchOneByOne* listener_ = nullptr;
    // One request per card until the server answers: every move event over a card would otherwise
    // send it again. A refusal, a lost connection or the time-out frees the card too, so a lost
    // request never leaves it untouchable for the rest of the hand.
    std::vector<std::unique_ptr<ActionLock>> pending_;
};
