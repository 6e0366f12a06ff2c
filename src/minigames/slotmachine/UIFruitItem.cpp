/*
 * Builds the picture of one reel symbol and swaps it in two steps. setNewSlotMachineItem writes
 * the symbol into the model and raises changed_; updateNewItem later turns the model's value into
 * a frame and lowers the flag. Between the two calls the model is ahead of the sprite.
 */
#include "minigames/slotmachine/UIFruitItem.h"

#include "Utils/Utility.h"
#include "engine/SpriteFrameCache.h"
#include "minigames/common/Slotmachine_res.h"
#include "minigames/slotmachine/FruitModel.h"

using TexturePacker::Slotmachine_res;

UIFruitItem* UIFruitItem::create(FruitModel* model) {
    auto* item = new UIFruitItem();
    item->model_ = model;
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(
        getFileName(model ? model->getCurrentItemType() : -1));
    // With no frame for the symbol the sprite still comes up, only without a picture; null is
    // returned only when the init call fails.
    const bool ready = frame ? item->initWithSpriteFrame(frame) : item->engine::Sprite::init();
    if (!ready) {
        item->release();
        return nullptr;
    }
    Utility::setNodeScale(item, 1.0f);
    item->autorelease();
    return item;
}

std::string UIFruitItem::getFileName(int item) {
    // Indexed by symbol value, so the order must follow the enum: 0 gives apple, 10 gives jackpot,
    // and -1 (no model) gives an empty name.
    static const std::string* const kFrames[] = {
        &Slotmachine_res::apple,       &Slotmachine_res::grape,  &Slotmachine_res::orange, &Slotmachine_res::strawberry,
        &Slotmachine_res::water_melon, &Slotmachine_res::cherry, &Slotmachine_res::seven,  &Slotmachine_res::wild,
        &Slotmachine_res::scatter,     &Slotmachine_res::bonus,  &Slotmachine_res::jackpot};
    if (item < 0 || item > JACKPOT) return "";
    return *kFrames[item];
}

void UIFruitItem::setNewSlotMachineItem(SlotMachineItem item) {
    if (model_) model_->setCurrentItemType(item);
    changed_ = true;
}

void UIFruitItem::updateNewItem() {
    if (!changed_) return;
    changed_ = false;
    const std::string name = getFileName(model_ ? model_->getCurrentItemType() : -1);
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) {
        setSpriteFrame(frame);
    }
}
