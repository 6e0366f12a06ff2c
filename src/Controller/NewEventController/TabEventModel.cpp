/*
 * Builds a tab from its four values and picks its selected picture by type: 0 gives the special
 * one, 1 or -1 the normal one.
 */
#include "Controller/NewEventController/TabEventModel.h"

TabEventModel* TabEventModel::create(int id, const std::string& title, bool showTab, TypeTabEvent type) {
    auto* tab = new TabEventModel();
    tab->setId(id);
    tab->setTitle(title);
    tab->setShowTab(showTab);
    tab->setTypeTabEvent(type);
    return tab;
}

std::string TabEventModel::getTabHighlightFile() const {
    return type_ == kTabEventSpecial ? "event_special_selected.png" : "event_normal_selected.png";
}
