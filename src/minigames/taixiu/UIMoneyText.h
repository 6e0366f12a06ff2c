#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/Text.h"
#include "minigames/taixiu/Settleable.h"

// A money label that counts to a new amount in frame-sized steps. It always shows the amount's
// digits grouped by "." and no sign.
class UIMoneyText : public engine::ui::Text, public Settleable {
public:
    // Autoreleased; null when the text widget cannot be initialised.
    static UIMoneyText* create(int64_t amount, const std::string& fontFile, float fontSize);

    ~UIMoneyText() override;

    virtual bool init(int64_t amount, const std::string& fontFile, float fontSize);
    using engine::ui::Text::init;
    // Shows the amount; leaves a roll in progress and its target alone.
    void setMoney(int64_t amount);
    void setTextMoney(int64_t amount);
    // Ends any roll and shows the amount at once.
    void updateMoneyWithNoEffect(int64_t amount);
    // Rolls to the amount over about `duration` (counted in frames of 0.016 s).
    void updateMoneyWithEffect(int64_t amount);
    void updateBonusMoneyWithEffect(int64_t delta);
    void update(float dt) override;
    // A roll in progress ends at its target.
    bool settle() override;

    int64_t getMoney() const { return money; }
    int64_t getTargetMoney() const { return targetMoney; }
    bool getIsRolling() const { return isRolling; }

    std::string getTypeName() const override { return "UIMoneyText"; }

private:
    UIMoneyText() = default;

    void finishRollAtOnce();
    int64_t distanceTo(int64_t amount) const;

    int64_t money = 0;
    int64_t remaining = 0;
    int64_t step = 0;
    float duration = 0.3f;
    bool isRolling = false;
    int64_t targetMoney = 0;
};
