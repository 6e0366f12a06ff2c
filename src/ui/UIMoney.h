#pragma once

#include <string>

#include "data.pb.h"
#include "engine/Layer.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// An amount of money shown as a coin icon (gold or chip, by the current room's money type)
// followed by a text; it measures itself so that its users can lay out around it. Made with new,
// then init. Positioned by its centre.
class UIMoney : public engine::Layer {
public:
    // Adds the lobby sheet and the money-icon sheet to the sprite-frame cache.
    UIMoney();

    using engine::Layer::init;
    bool init(const std::string& text, int fontSize);
    void setString(const std::string& text);
    // 0 shows the gold icon, anything else the chip icon; position and size stay.
    void updateMoneyIcon(MoneyType type);

    engine::Sprite* getIcon() const { return icon_; }
    engine::Label* getLabel() const { return label_; }

    std::string getTypeName() const override { return "UIMoney"; }

private:
    static const std::string& iconFrame(int moneyType);
    // The label just right of the icon; returns the label's width.
    float placeLabel();

    engine::Sprite* icon_ = nullptr;
    engine::Label* label_ = nullptr;
};
