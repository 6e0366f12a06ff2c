#pragma once

#include <string>

#include "engine/Sprite.h"
#include "slotmachine.pb.h"

class FruitModel;

// One symbol sprite of a slot reel. A new symbol is stored at once and shown when the reel next
// wraps the sprite (updateNewItem).
class UIFruitItem : public engine::Sprite {
public:
    // `model` is not owned: the reel's model list holds it.
    static UIFruitItem* create(FruitModel* model);
    // The symbol's frame; "" for a value outside the eleven symbols.
    static std::string getFileName(int item);

    virtual FruitModel* getFruitModel() const { return model_; }
    virtual void setFruitModel(FruitModel* model) { model_ = model; }

    void setNewSlotMachineItem(SlotMachineItem item);
    void updateNewItem();

protected:
    UIFruitItem() = default;

private:
    FruitModel* model_ = nullptr;
    bool changed_ = false;
};
