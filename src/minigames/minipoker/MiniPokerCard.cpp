/*
 * Shows a card face from the sprite-frame cache, picked by its id, and lays effects over it as
 * child nodes. A new face goes through a one-shot flag that updateNewItem clears, while effects
 * are replaced or removed by dropping all children. The two are independent, so a new face keeps
 * the old overlay until showFocus or reset is called.
 */
#include "minigames/minipoker/MiniPokerCard.h"

#include "Utils/Utility.h"
#include "engine/LayerColor.h"
#include "engine/ParticleSystem.h"
#include "engine/SpriteFrameCache.h"
#include "minigames/common/Mini_poker_card_res.h"
#include "ui/ParticleManager.h"

namespace {
constexpr float kCardScale = 0.9f;
}  // namespace

MiniPokerCard* MiniPokerCard::create(int id) {
    auto* card = new MiniPokerCard();
    if (!card->init(id)) {
        card->release();
        return nullptr;
    }
    card->autorelease();
    return card;
}

bool MiniPokerCard::init(int id) {
    cardID_ = id;
    engine::SpriteFrame* face = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(getFileName(id));
    // A face missing from the cache still gives a usable card: an empty sprite that keeps its id
    // and can take a face later.
    const bool ready = face != nullptr ? initWithSpriteFrame(face) : engine::Sprite::init();
    if (!ready) return false;
    Utility::setNodeScale(this, kCardScale);
    return true;
}

std::string MiniPokerCard::getFileName(int id) { return "mp_" + std::to_string(id) + ".png"; }

void MiniPokerCard::setNewItem(int id) {
    cardID_ = id;
    isNewItem_ = true;
    updateNewItem();
}

void MiniPokerCard::updateNewItem() {
    if (!isNewItem_) return;
    isNewItem_ = false;
    if (engine::SpriteFrame* face =
            engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(getFileName(cardID_))) {
        setSpriteFrame(face);
    }
}

void MiniPokerCard::showFocus(bool on) {
    // Clears the former overlay first; repeated calls would otherwise stack dark layers and grow
    // ever darker.
    removeAllChildren();
    if (on) {
        showHighlightLayer();
    } else {
        showDarkLayer();
    }
}

void MiniPokerCard::showDarkLayer() {
    // The unscaled content size is right here, since the child layer inherits the card's own
    // scale.
    const engine::Size size = getContentSize();
    addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, kDarkOpacity), size.width, size.height));
}

void MiniPokerCard::showHighlightLayer() {
    engine::Sprite* border = TexturePacker::Mini_poker_card_res::createBorder_x2Sprite();
    const engine::Size size = getContentSize();
    border->setPosition(size.width / 2, size.height / 2);
    addChild(border);
    if (engine::ParticleSystem* sparkle = ParticleManager::getInstance()->createLW_TheCaoEff()) {
        const engine::Size borderSize = border->getContentSize();
        sparkle->setPosition(borderSize.width / 2, borderSize.height / 2);
        border->addChild(sparkle, 1);
    }
}

void MiniPokerCard::reset() { removeAllChildren(); }
