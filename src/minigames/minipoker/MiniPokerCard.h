#pragma once

#include <string>

#include "engine/Sprite.h"

// One card face of a Mini Poker reel; it can be darkened or framed.
class MiniPokerCard : public engine::Sprite {
public:
    static constexpr int kCardCount = 52;
    static constexpr uint8_t kDarkOpacity = 150;

    static MiniPokerCard* create(int id);
    using engine::Sprite::init;
    bool init(int id);

    virtual int getCardID() const { return cardID_; }
    virtual void setCardID(int id) { cardID_ = id; }

    static std::string getFileName(int id);
    // Re-keys the card and shows the new face (the old one stays when the face is missing).
    void setNewItem(int id);
    void updateNewItem();
    // Framed and sparkling when on, darkened when off.
    void showFocus(bool on);
    void showDarkLayer();
    void showHighlightLayer();
    // The bare face.
    void reset();

protected:
    MiniPokerCard() = default;

private:
    int cardID_ = 0;
    bool isNewItem_ = false;
};
