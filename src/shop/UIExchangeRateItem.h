#pragma once

#include <string>

#include "engine/ui/Layout.h"

// One row of a payment dialog's price list: a text on the left and an amount on the right, with
// the chip icon just left of the amount unless the row is plain.
class UIExchangeRateItem : public engine::ui::Layout {
public:
    // Autoreleased; null when the layout cannot be initialised.
    static UIExchangeRateItem* create(float width, float height, std::string text, long long amount, bool plain);

    using engine::ui::Layout::init;
    virtual bool init(float width, float height, std::string text, long long amount, bool plain);

    const std::string& getText() const { return text_; }
    long long getAmount() const { return amount_; }

private:
    UIExchangeRateItem();

    float width_ = 0.0f;
    float height_ = 0.0f;
    std::string text_;
    long long amount_ = 0;
};
