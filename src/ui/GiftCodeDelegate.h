#pragma once

#include <string>

// Receives the code entered in the gift-code panel (PanelGiftCode), the empty one too.
class GiftCodeDelegate {
public:
    virtual void afterGiftCodeYes(std::string code) = 0;

protected:
    ~GiftCodeDelegate() = default;
};
