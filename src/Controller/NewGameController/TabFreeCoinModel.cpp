/*
 * Builds the tabs of the free-coin dialog and maps each tab's kind to the file name of its icon.
 */
#include "Controller/NewGameController/TabFreeCoinModel.h"

TabFreeCoinModel* TabFreeCoinModel::create(int id, const std::string& title, bool showTab, bool notify,
                                           TypeTabFreeCoin type) {
    auto* tab = new TabFreeCoinModel();
    tab->setId(id);
    tab->setTitle(title);
    tab->setShowTab(showTab);
    tab->setNotify(notify);
    tab->setTypeTabFreeCoin(type);
    return tab;
}

std::string TabFreeCoinModel::getIconTabFile() const {
    switch (type_) {
        case kTabFreeCoin_RollCall:
            return "freemcoin_menu_rollcall.png";
        // Online and Gang tabs share one icon.
        case kTabFreeCoin_Online:
        case kTabFreeCoin_Gang:
            return "freemcoin_menu_gang.png";
        case kTabFreeCoin_DailyQuest:
            return "freemcoin_menu_everyday.png";
        case kTabFreeCoin_NewPlayer:
            return "freemcoin_menu_newbie.png";
        case kTabFreeCoin_Benefits:
            return "freemcoin_menu_benefits.png";
        // Achievement and GiftCode tabs both end up here, as does any value outside the enum, so
        // the result is never an empty name.
        default:
            return "freemcoin_menu_achievement.png";
    }
}
