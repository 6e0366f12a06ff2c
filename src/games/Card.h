#pragma once

#include "engine/Geometry.h"
#include "engine/Sprite.h"

namespace engine {
class FiniteTimeAction;
class Node;
class Scale9Sprite;
}  // namespace engine
class LayourEffect;

// The rank order a card's number (id / 4) stands for.
enum TypeCardPlay {
    kTypeCardPlay_AceLow = 0,   // A, 2, ..., K (Cào)
    kTypeCardPlay_TwoHigh = 1,  // 3, 4, ..., K, A, 2 (Tiến Lên)
    kTypeCardPlay_AceHigh = 2,  // 2, 3, ..., K, A (Mậu Binh, Catte, Ba Đôi)
};

// One playing card of every card game: its back or its face drawn from the server's card id
// (number x 4 + suit, -1 for none), with the raises, flips and highlights the hands use. It knows no
// game rule.
class Card : public engine::Sprite {
public:
    static constexpr int kNoCard = -1;
    static constexpr int kHighestCard = 51;

    // Whether a card of the deck has that id (-1, no card, is none).
    static bool isCardId(int id) { return id >= 0 && id <= kHighestCard; }

    // Autoreleased; shows its back. An id outside -1..51 is drawn as -1 (logged).
    static Card* create(int id, TypeCardPlay kind);
    static Card* create();
    ~Card() override;

    bool init() override;

    int getID() const { return id; }
    // Stores the id only; the face is not redrawn.
    void setID(int newId) { id = newId; }
    // Re-keys the card and redraws its face (the side shown does not change).
    void setID(int newId, TypeCardPlay kind);
    int getNumber() const { return number; }
    int getTypeCard() const { return typeCard; }
    // Same suit and a higher number.
    bool checkBigCard(Card* other) const;

    void setBack(bool showBack);
    bool getBack() const { return back; }
    void setShadow(bool shown);
    // Showing the overlay also hides the dimming layer.
    void setOverlay(bool shown);
    void setBorderDrag(bool shown);
    void setBorderPhom(bool shown);
    void setOuterGlow(bool shown);
    void enableLayoutEffect(bool on);
    // Opacity of the face and what it shows; the back keeps its own.
    void setAlpha(int alpha);
    // The opponents' size, 72 x 96.
    void setSizeEnemy();

    void setOrgirinPos(const engine::Vec2& position) { orgirinPos = position; }
    const engine::Vec2& getOrgirinPos() const { return orgirinPos; }
    // Raises a lowered card by 30 points in 0.1 s; lowers a raised one back to its rest position.
    void runUp();
    void runDown();
    bool getUpDown() const { return upDown; }
    void setUpDown(bool raised) { upDown = raised; }
    bool getIsFinsish() const { return isFinish; }
    void setFinish(int finished) { isFinish = finished != 0; }
    bool getCanTouch() const { return canTouch; }

    void flipOnceTime(float backScaleY);
    void flipOnceTimePoker(float finalScale, float backScaleY);
    // 0.85 s of shaking, then the opening.
    void flipAction();
    // Back to the back side; forgets the id.
    void flipReserve(float scaleX, float scaleY, float faceScaleY);
    void zoomEffect();
    void runActionFade(float seconds);
    void effectAfterFlip();
    // A move to p1 then to p2, t seconds each; not run.
    engine::FiniteTimeAction* jumpAction(const engine::Vec2& p1, const engine::Vec2& p2, float t);

    void callBackTurnOnLayoutEffect();
    void callBackTurnOnLayoutEffectTime(float dt);
    void callBackTurnOnLayoutEffectWithHolyLight();
    void callBackShadow();
    void callBackSetBack();
    void callbackRun();
    void flipcardCallback();
    void flipcardCallbackPoker(engine::Node* node, float finalScale);
    void flipReserveCallback();

    engine::Sprite* getSpriteBack() const { return spriteBack; }
    engine::Sprite* getSpriteFace() const { return spriteFace; }
    engine::Sprite* getSpriteShadow() const { return spriteShadow; }
    engine::Sprite* getSpriteOverlay() const { return spriteOverlay; }
    engine::Sprite* getSpriteOuterGlow() const { return spriteOuterGlow; }
    engine::Sprite* getSpriteNumber() const { return spriteNumber; }
    engine::Sprite* getSpriteSmallSuit() const { return spriteSmallSuit; }
    engine::Sprite* getSpriteImg() const { return spriteImg; }
    engine::Scale9Sprite* getBorderPhom() const { return borderPhom; }
    engine::Scale9Sprite* getBorderDrag() const { return borderDrag; }
    LayourEffect* getLayoutEffect() const { return layoutEffect; }

    std::string getTypeName() const override { return "Card"; }

private:
    Card(int id, TypeCardPlay kind);
    void keyTo(int newId, TypeCardPlay kind);
    void drawFace();
    void drawBigNumber();
    void drawSmallNumber();
    void drawImg();
    void removeFaceDrawings();
    void moveTo(const engine::Vec2& target, bool raised);
    engine::Scale9Sprite* makeBorder(const engine::Size& size);
    void addLayoutEffect();

    engine::Sprite* spriteOuterGlow = nullptr;
    engine::Sprite* spriteBack = nullptr;
    engine::Sprite* spriteShadow = nullptr;
    engine::Sprite* spriteOverlay = nullptr;
    engine::Sprite* spriteFace = nullptr;
    engine::Vec2 orgirinPos;
    engine::Sprite* spriteNumber = nullptr;
    engine::Sprite* spriteSmallSuit = nullptr;
    engine::Sprite* spriteImg = nullptr;
    engine::Scale9Sprite* borderPhom = nullptr;
    engine::Scale9Sprite* borderDrag = nullptr;
    LayourEffect* layoutEffect = nullptr;
    bool canTouch = true;
    bool isFinish = true;
    bool upDown = false;
    bool back = true;
    int id = kNoCard;
    int number = 0;
    int typeCard = -1;
    bool isRed = false;
    TypeCardPlay typeCardPlay = kTypeCardPlay_AceLow;
    float scaleXFactor = 1.0f;
    float scaleYFactor = 1.0f;
};
