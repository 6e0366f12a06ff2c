#pragma once

#include <string>

// The slot rules page that both slot screens open in their in-app web view; its address is a setting.
class SlotRulesPage {
public:
    static constexpr const char* kSettingKey = "SlotRulesPageUrl";

    SlotRulesPage() = delete;
    // "" while the setting is not stored.
    static std::string address();
};
