/*
 * Draws one playing card as a stack of sprites and animates its raising, flipping and
 * highlighting. The id splits into a number and a suit, and the rank order given with it decides
 * which row of the rank strip that number shows. init builds the layers once; setID later replaces
 * just the drawings that sit on the face. A flip narrows the visible side to nothing, then a
 * callback swaps the sides through setBack. Utility's height ratio must be set before a card is
 * created, because the card's scale, content size and effect size are computed from it.
 */
#include "games/Card.h"

#include "Utils/Utility.h"
#include "engine/Actions.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Scale9Sprite.h"
#include "ui/LayourEffect.h"

namespace {

constexpr float kRaise = 30.0f;
constexpr float kRaiseSeconds = 0.1f;
constexpr float kRevealSeconds = 0.15f;
constexpr float kFlipSeconds = 0.2f;

// The rank strips hold A, 2, ..., K from the top, 50 x 40 each.
const char* const kRedRanks = "card/so_bai_do.png";
const char* const kBlackRanks = "card/so_bai_den.png";
constexpr float kRankWidth = 50.0f;
constexpr float kRankHeight = 40.0f;
// The suit strips hold hearts, diamonds, clubs, spades from the top.
const char* const kSmallSuits = "card/co-ro-chuon-bich(nho).png";
constexpr float kSmallSuitSide = 30.0f;
const char* const kLargeSuits = "card/co-ro-chuon-bich(large).png";
constexpr float kLargeSuitWidth = 49.0f;
constexpr float kLargeSuitHeight = 60.0f;

constexpr int kAceRow = 0;
constexpr int kJackRow = 10;
const char* const kFigures[3] = {"J", "Q", "K"};
// Indexed by typeCard, so spades come first; the suit strips run the other way, which is why their
// row is 3 - typeCard.
const char* const kSuitNames[4] = {"bich", "chuon", "ro", "co"};

// The one-unit cell at (23, 18) is the part that stretches, so the border's corners keep their
// shape at other sizes.
const engine::Rect kBorderInsets(23.0f, 18.0f, 1.0f, 1.0f);
const engine::Size kEnemySize(72.0f, 96.0f);

// The row of the rank strip (A = 0 ... K = 12) that a number stands for in a rank order.
int rankRow(int number, TypeCardPlay kind) {
    // The same number means different ranks: 0 is an ace with the ace low, a 3 (row 2) with the
    // two high, and a 2 (row 1) otherwise. With the two high, 10 gives row 12, the king, while 11
    // and 12 wrap to rows 0 and 1, the ace and the two.
    switch (kind) {
        case kTypeCardPlay_AceLow:
            return number;
        case kTypeCardPlay_TwoHigh:
            return number <= 10 ? number + 2 : number - 11;
        default:
            return number <= 11 ? number + 1 : 0;
    }
}

// Centre position that puts the child's left edge `left` from the parent's left and its top
// `below` under the parent's top. A 50 x 40 child in a parent 140 high, with both offsets 0, lands
// at (25, 120).
engine::Vec2 topLeftOf(const engine::Size& parent, const engine::Size& child, float left, float below) {
    return {child.width / 2 + left, parent.height - child.height / 2 - below};
}

}  // namespace

// The returned card is autoreleased, so a caller that keeps it must retain it or add it to a
// parent. When init fails the card is released here and the caller gets null.
Card* Card::create(int id, TypeCardPlay kind) {
    auto* card = new Card(id, kind);
    if (!card->init()) {
        card->release();
        return nullptr;
    }
    card->autorelease();
    return card;
}

Card* Card::create() { return create(kNoCard, kTypeCardPlay_AceLow); }

Card::Card(int newId, TypeCardPlay kind) { keyTo(newId, kind); }

Card::~Card() { removeAllChildrenWithCleanup(true); }

// Sets fields alone and touches no sprite, because the constructor calls it before init has made
// them. Id 44 gives number 11 and suit 0, which is the ace of spades when the two is high.
void Card::keyTo(int newId, TypeCardPlay kind) {
    // An id outside the range must not get through: number and typeCard index the strips and the
    // name tables without further checks.
    if (newId < kNoCard || newId > kHighestCard) {
        engine::Log::format("Card: id %d is no card; drawn as the back only", newId);
        newId = kNoCard;
    }
    id = newId;
    back = true;
    number = id / 4;
    typeCard = id % 4;
    // Suits 0 and 1 are spades and clubs, 2 and 3 are diamonds and hearts.
    isRed = typeCard > 1;
    typeCardPlay = kind;
}

// The order matters: makeBorder reads the face's position, drawFace hangs its drawings on the
// face, and addLayoutEffect reads the content size, so each of them comes after what it uses.
bool Card::init() {
    if (!engine::Sprite::init()) return false;
    isFinish = true;
    canTouch = true;
    upDown = false;
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(engine::Vec2(0.0f, 0.0f));

    const float heightRatio = Utility::getHeightRatio();
    spriteBack = engine::Sprite::createWithSpriteFrameName("cardback_green.png");
    addChild(spriteBack);
    setScaleY(heightRatio);
    scaleYFactor = heightRatio;

    spriteFace = engine::Sprite::createWithSpriteFrameName("BG_card.png");
    spriteShadow = engine::Sprite::createWithSpriteFrameName("BG_card_dim.png");
    spriteOverlay = engine::Sprite::createWithSpriteFrameName("phom_overlay.png");
    // These layers start hidden, so a new card shows its back until setBack(false) or a flip.
    for (engine::Sprite* layer : {spriteFace, spriteShadow, spriteOverlay}) {
        layer->setVisible(false);
        addChild(layer);
    }

    const engine::Size face = spriteFace->getContentSize();
    borderPhom = makeBorder(engine::Size(face.width + 10.0f, face.height + 10.0f));
    borderDrag = makeBorder(engine::Size(face.width + 8.0f, face.height + 8.0f * heightRatio));

    spriteOuterGlow = engine::Sprite::createWithSpriteFrameName("outer_glow.png");
    spriteOuterGlow->setVisible(false);
    addChild(spriteOuterGlow);

    drawFace();
    const engine::Size backSize = spriteBack->getContentSize();
    // The height includes the height ratio, so code that needs the unscaled height has to divide
    // it out, as addLayoutEffect does.
    setContentSize(engine::Size(backSize.width, backSize.height * heightRatio));
    addLayoutEffect();
    return true;
}

// Needs spriteFace to exist, as the border takes its position. Drawn at order -1, behind the face,
// the border shows only where it is larger than the face.
engine::Scale9Sprite* Card::makeBorder(const engine::Size& size) {
    engine::Scale9Sprite* border = engine::Scale9Sprite::createWithSpriteFrameName("BorderCard.png", kBorderInsets);
    border->setPreferredSize(size);
    border->setPosition(spriteFace->getPosition());
    border->setVisible(false);
    addChild(border, -1);
    return border;
}

void Card::addLayoutEffect() {
    const float heightRatio = Utility::getHeightRatio();
    const float scale = engine::Director::getInstance()->getContentScale();
    const engine::Size size = getContentSize();
    // The content height already holds the height ratio, and the effect is a child that the card's
    // own Y scale stretches again, so the ratio is divided out first. The factor 1.05 makes the
    // effect slightly larger than the card.
    layoutEffect = LayourEffect::createWithSize(
        "UILibrary/layoutEffect2.plist",
        engine::Size(size.width * scale * 1.05f, size.height / heightRatio * scale * 1.05f), EFFECT_TYPE_RECT_STREAMS,
        1.5f);
    // A card without the effect still works: init goes on, and enableLayoutEffect does nothing
    // while the pointer is null.
    if (layoutEffect == nullptr) return;
    addChild(layoutEffect);
    layoutEffect->setVisible(false);
    layoutEffect->stop();
    layoutEffect->changeParticleColor(engine::Color4F(1.0f, 0.4f, 0.2f, 1.0f));
    layoutEffect->changeParticleScale(0.5f);
    layoutEffect->changeParticleCount(100);
}

// --- Identity and face ---

void Card::setID(int newId, TypeCardPlay kind) {
    // The old drawings go before the new ones are made, otherwise both would sit on the face. With
    // kNoCard the face stays bare, since drawFace then returns at once.
    keyTo(newId, kind);
    removeFaceDrawings();
    drawFace();
}

void Card::removeFaceDrawings() {
    // Walks over the addresses of the members, not their values, so that each one is also set to
    // null. setAlpha and runActionFade test these pointers and would otherwise reach removed
    // sprites.
    for (engine::Sprite** drawing : {&spriteNumber, &spriteSmallSuit, &spriteImg}) {
        if (*drawing) (*drawing)->removeFromParentAndCleanup(true);
        *drawing = nullptr;
    }
}

void Card::drawFace() {
    if (id == kNoCard) return;
    drawBigNumber();
    drawSmallNumber();
    drawImg();
}

void Card::drawBigNumber() {
    // Cuts one cell out of the strip: a queen is row 11, so its cell starts 440 down.
    const float row = static_cast<float>(rankRow(number, typeCardPlay));
    spriteNumber = engine::Sprite::create(isRed ? kRedRanks : kBlackRanks,
                                          engine::Rect(0.0f, row * kRankHeight, kRankWidth, kRankHeight));
    spriteNumber->setPosition(topLeftOf(spriteFace->getContentSize(), spriteNumber->getContentSize(), 0.0f, 0.0f));
    spriteFace->addChild(spriteNumber);
}

// Draws the small suit mark, not a number. Offsets 10 and 40 centre its 30-wide cell under the
// 50-wide rank (15 + 10 = 25) and start it where the 40-high rank ends.
void Card::drawSmallNumber() {
    const float cell = static_cast<float>(3 - typeCard) * kSmallSuitSide;
    spriteSmallSuit = engine::Sprite::create(kSmallSuits, engine::Rect(0.0f, cell, kSmallSuitSide, kSmallSuitSide));
    spriteSmallSuit->setPosition(
        topLeftOf(spriteFace->getContentSize(), spriteSmallSuit->getContentSize(), 10.0f, 40.0f));
    spriteFace->addChild(spriteSmallSuit);
}

void Card::drawImg() {
    spriteImg = nullptr;
    // Chosen by the row rather than by the number, so the jack, queen and king are recognised in
    // each rank order. Rows 10 to 12 become indices 0 to 2 of kFigures.
    const int row = rankRow(number, typeCardPlay);
    if (row >= kJackRow) {
        spriteImg = engine::Sprite::createWithSpriteFrameName(std::string(kFigures[row - kJackRow]) + "_" +
                                                              kSuitNames[typeCard] + ".png");
    } else if (row == kAceRow && typeCard == 0) {
        spriteImg = engine::Sprite::createWithSpriteFrameName("ach_bich.png");
    } else {
        const float cell = static_cast<float>(3 - typeCard) * kLargeSuitHeight;
        spriteImg = engine::Sprite::create(kLargeSuits, engine::Rect(0.0f, cell, kLargeSuitWidth, kLargeSuitHeight));
    }
    const engine::Size face = spriteFace->getContentSize();
    const engine::Size picture = spriteImg->getContentSize();
    // Puts the picture 3 units from the face's right and bottom edges. On a face 100 wide, the 49
    // x 60 suit is centred at (72.5, 33).
    spriteImg->setPosition(engine::Vec2(face.width - picture.width / 2 - 3.0f, picture.height / 2 + 3.0f));
    spriteFace->addChild(spriteImg);
}

// Compares within one suit and strictly, so a different suit, an equal number or a null card gives
// false. Ids 20 and 12 are both spades with numbers 5 and 3, so the first beats the second. The
// numbers are compared as they stand, so both cards need the same rank order.
bool Card::checkBigCard(Card* other) const {
    return other != nullptr && typeCard == other->typeCard && number > other->number;
}

// --- Sides and highlights ---

void Card::setBack(bool showBack) {
    // The rank, suit and picture are children of the face and are shown or hidden with it.
    back = showBack;
    spriteBack->setVisible(showBack);
    spriteFace->setVisible(!showBack);
}

void Card::setShadow(bool shown) {
    if (spriteShadow) spriteShadow->setVisible(shown);
}

void Card::setOverlay(bool shown) {
    spriteOverlay->setVisible(shown);
    // The overlay replaces the shadow; hiding the overlay later does not bring the shadow back.
    if (shown) setShadow(false);
}

void Card::setBorderDrag(bool shown) { borderDrag->setVisible(shown); }

void Card::setBorderPhom(bool shown) { borderPhom->setVisible(shown); }

void Card::setOuterGlow(bool shown) { spriteOuterGlow->setVisible(shown); }

void Card::enableLayoutEffect(bool on) {
    if (layoutEffect == nullptr) return;
    layoutEffect->setVisible(on);
    if (on) {
        layoutEffect->start();
    } else {
        layoutEffect->stop();
    }
}

void Card::setAlpha(int alpha) {
    // Clamped before the cast, since a value such as 256 would wrap to 0 in eight bits and make
    // the card vanish.
    const auto opacity = static_cast<uint8_t>(alpha < 0 ? 0 : (alpha > 255 ? 255 : alpha));
    for (engine::Sprite* layer : {spriteFace, spriteNumber, spriteSmallSuit, spriteImg}) {
        // The drawings are null on a card without an identity.
        if (layer) layer->setOpacity(opacity);
    }
}

void Card::setSizeEnemy() {
    const engine::Size face = spriteFace->getContentSize();
    // Guards the divisions below against a zero size.
    if (face.width <= 0.0f || face.height <= 0.0f) {
        engine::Log::write("Card::setSizeEnemy: the face has no size; the card keeps its own");
        return;
    }
    // A face of 144 x 192 gets the factor 0.5 both ways. The factors are kept in the members
    // because flipReserveCallback gives them to the back.
    scaleXFactor = kEnemySize.width / face.width;
    scaleYFactor = kEnemySize.height / face.height;
    spriteFace->setScale(scaleXFactor, scaleYFactor);
    spriteBack->setScale(spriteFace->getScaleX(), spriteFace->getScaleY());
    spriteShadow->setScale(spriteFace->getScaleX(), spriteFace->getScaleY());
    setContentSize(engine::Size(kEnemySize.width, kEnemySize.height * Utility::getHeightRatio()));
}

// --- Raising ---

void Card::runUp() {
    if (upDown) return;
    // The target is computed from orgirinPos, not from the present position, so a raise that
    // interrupts a lowering still ends at the right height. orgirinPos therefore has to hold the
    // card's resting place beforehand.
    moveTo(engine::Vec2(orgirinPos.x, orgirinPos.y + kRaise), true);
}

void Card::runDown() {
    if (!upDown) return;
    moveTo(orgirinPos, false);
}

// isFinish is false until callbackRun ends the sequence, while upDown changes at once. A second
// runUp during the move thus returns early, and a runDown can turn the card round midway.
void Card::moveTo(const engine::Vec2& target, bool raised) {
    isFinish = false;
    // Ends a move still running, so two moves never pull at the position together.
    stopAllActions();
    runAction(engine::Sequence::create(engine::MoveTo::create(kRaiseSeconds, target),
                                       engine::CallFunc::create([this] { callbackRun(); })));
    upDown = raised;
}

void Card::callbackRun() { isFinish = true; }

// --- Flips ---

void Card::flipcardCallback() {
    // Second half of flipOnceTime and flipAction. The back has reached zero width, so the sides
    // can be swapped unseen; the whole card then opens from zero width to its normal scale.
    setBack(false);
    // Set before the opening scale runs, so isFinish is already true during the last 0.15 seconds.
    isFinish = true;
    setScaleX(0.0f);
    runAction(engine::ScaleTo::create(kRevealSeconds, 1.0f, Utility::getHeightRatio()));
}

// backScaleY is the back's Y scale at the end of the narrowing; passing its present value keeps
// the height steady. Touch is turned off here and the callback leaves it off.
void Card::flipOnceTime(float backScaleY) {
    spriteBack->stopAllActions();
    canTouch = false;
    spriteBack->runAction(engine::Sequence::create(engine::ScaleTo::create(kFlipSeconds, 0.0f, backScaleY),
                                                   engine::CallFunc::create([this] { flipcardCallback(); })));
}

void Card::flipAction() {
    canTouch = false;
    isFinish = false;
    spriteBack->stopAllActions();
    std::vector<engine::FiniteTimeAction*> shake;
    // Seven close-and-open pairs that slow down: 3 x 0.06, 2 x 0.1 and 2 x 0.16 seconds, 0.7 in
    // all. The closing step brings the time to the callback to 0.85 seconds.
    for (const auto& [step, times] : {std::pair<float, int>{0.03f, 3}, {0.05f, 2}, {0.08f, 2}}) {
        for (int i = 0; i < times; ++i) {
            shake.push_back(engine::ScaleTo::create(step, 0.0f, 0.4f));
            shake.push_back(engine::ScaleTo::create(step, 0.4f, 0.4f));
        }
    }
    // The loop ends with the back open, so it has to be narrowed once more before the callback may
    // swap the sides.
    shake.push_back(engine::ScaleTo::create(kRevealSeconds, 0.0f, 0.4f));
    shake.push_back(engine::CallFunc::create([this] { flipcardCallback(); }));
    spriteBack->runAction(engine::Sequence::create(shake));
}

void Card::flipOnceTimePoker(float finalScale, float backScaleY) {
    spriteBack->stopAllActions();
    canTouch = false;
    // The shadow narrows together with the back, so a dimmed card closes as one; the callback puts
    // its X scale back to 1.
    spriteShadow->runAction(engine::ScaleTo::create(kFlipSeconds, 0.0f, 1.0f));
    engine::Sprite* backSide = spriteBack;
    spriteBack->runAction(engine::Sequence::create(
        engine::ScaleTo::create(kFlipSeconds, 0.0f, backScaleY),
        engine::CallFunc::create([this, backSide, finalScale] { flipcardCallbackPoker(backSide, finalScale); })));
}

void Card::flipcardCallbackPoker(engine::Node* node, float finalScale) {
    setBack(false);
    isFinish = true;
    spriteShadow->setScaleX(1.0f);
    node->setScaleX(0.0f);
    node->runAction(engine::ScaleTo::create(kFlipSeconds, finalScale, finalScale));
}

// Turns the face down again: the face narrows over 0.2 seconds, then flipReserveCallback shows the
// back. scaleX and scaleY are the scale the back will get, faceScaleY the face's Y scale at the
// end of the narrowing.
void Card::flipReserve(float scaleX, float scaleY, float faceScaleY) {
    spriteFace->stopAllActions();
    canTouch = false;
    // The card loses its identity as soon as the flip starts, not when it ends. The old drawings
    // stay on the face until setID replaces them.
    id = kNoCard;
    // A zero in either argument keeps both earlier factors, for example those from setSizeEnemy.
    if (scaleX != 0.0f && scaleY != 0.0f) {
        scaleXFactor = scaleX;
        scaleYFactor = scaleY;
    }
    spriteFace->runAction(engine::Sequence::create(engine::ScaleTo::create(kFlipSeconds, 0.0f, faceScaleY),
                                                   engine::CallFunc::create([this] { flipReserveCallback(); })));
}

void Card::flipReserveCallback() {
    spriteShadow->setVisible(false);
    setBack(true);
    isFinish = true;
    setScaleX(0.0f);
    // A forward flip leaves the back at zero width, so without this the card would open with
    // nothing visible on it.
    spriteBack->setScale(scaleXFactor, scaleYFactor);
    runAction(engine::ScaleTo::create(kRevealSeconds, 1.0f, Utility::getHeightRatio()));
}

// --- Effects ---

void Card::zoomEffect() {
    spriteFace->stopAllActions();
    spriteFace->runAction(
        engine::Sequence::create(engine::ScaleTo::create(0.3f, 1.2f), engine::ScaleTo::create(0.3f, 1.0f)));
}

void Card::runActionFade(float seconds) {
    spriteBack->runAction(engine::FadeOut::create(seconds));
    spriteFace->runAction(engine::FadeOut::create(seconds));
    if (id < 0) return;
    // The drawings get fades of their own beside the face's, with the same duration so that they
    // vanish together.
    for (engine::Sprite* drawing : {spriteNumber, spriteSmallSuit, spriteImg}) {
        if (drawing) drawing->runAction(engine::FadeOut::create(seconds));
    }
}

// Adds a short burst of foam at the centre of the face. It is a child of the face and shows only
// while the face does, so it belongs after the sides have been swapped.
void Card::effectAfterFlip() {
    engine::ParticleSystem* foam = engine::ParticleSystem::create("Particles/BoilingFoam.plist");
    foam->setBlendFunc(engine::BlendFunc::ALPHA_PREMULTIPLIED);
    foam->setPositionType(engine::ParticleSystem::PositionType::Relative);
    // The system removes itself when it has finished, so no pointer to it is kept.
    foam->setAutoRemoveOnFinish(true);
    foam->setStartColor(engine::Color4F(1.0f, 0.0f, 0.0f, 0.5f));
    foam->setEndColor(engine::Color4F(1.0f, 1.0f, 1.0f, 0.0f));
    foam->setStartColorVar(engine::Color4F(0.0f, 0.0f, 0.0f, 0.0f));
    foam->setEndColorVar(engine::Color4F(0.0f, 0.0f, 0.0f, 0.0f));
    foam->setLife(1.0f);
    foam->setLifeVar(1.0f);
    foam->setPosVar(engine::Vec2(35.0f, 35.0f));
    foam->setScaleX(1.4f);
    foam->setScaleY(2.2f);
    foam->setDuration(0.3f);
    // At 380 particles a second, the 0.3 seconds of emission ask for about 114.
    foam->setEmissionRate(380.0f);
    const engine::Size face = spriteFace->getContentSize();
    foam->setPosition(engine::Vec2(face.width / 2, face.height / 2));
    // Order 10 puts the foam above the rank, suit and picture, which use the default order.
    spriteFace->addChild(foam, 10);
}

void Card::callBackTurnOnLayoutEffect() { enableLayoutEffect(true); }

void Card::callBackTurnOnLayoutEffectTime(float /*dt*/) { enableLayoutEffect(true); }

void Card::callBackTurnOnLayoutEffectWithHolyLight() {
    enableLayoutEffect(true);
    engine::ParticleSystem* light = engine::ParticleSystem::create("Catte/holyLight.plist");
    light->setScale(0.5f);
    light->setTotalParticles(15);
    // Restarts the system after the particle count has been changed.
    light->resetSystem();
    addChild(light);
    // Runs beside the sequence below, which removes the light after 0.4 + 0.2 + 0.5 = 1.1 seconds,
    // so the light turns about 198 of the 360 degrees.
    light->runAction(engine::RotateBy::create(2.0f, 360.0f));
    light->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(0.4f, 2.5f), engine::FadeIn::create(0.01f)),
        engine::DelayTime::create(0.2f),
        engine::Spawn::create(engine::Ease::exponentialOut(engine::ScaleTo::create(0.5f, 0.0f)),
                              engine::FadeOut::create(0.5f)),
        engine::RemoveSelf::create()));
    engine::AudioEngine::getInstance()->playEffect("Sound/catte/holy.mp3", false, 1.0f, 0.0f, 1.0f);
}

void Card::callBackShadow() { setShadow(true); }

void Card::callBackSetBack() { setBack(true); }

// Builds the action without running it; the caller does that. Each leg takes t, so the whole jump
// lasts 2t: 0.4 seconds for t = 0.2.
engine::FiniteTimeAction* Card::jumpAction(const engine::Vec2& p1, const engine::Vec2& p2, float t) {
    return engine::Sequence::create(engine::MoveTo::create(t, p1), engine::MoveTo::create(t, p2));
}
