/*
 * Looks the rules page address up anew on each call, keeping no copy.
 */
#include "minigames/common/SlotRulesPage.h"

#include "engine/Settings.h"

std::string SlotRulesPage::address() { return engine::Settings::getInstance()->getString(kSettingKey, ""); }
