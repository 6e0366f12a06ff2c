/*
 * Fills a phrase through its setters, then leaves its first reference to the autorelease pool.
 */
#include "Controller/NewGameCoreController/QuickChatModel.h"

QuickChatModel* QuickChatModel::create(int id, const std::string& content) {
    auto* phrase = new QuickChatModel();
    phrase->setID(id);
    phrase->setContent(content);
    phrase->autorelease();
    return phrase;
}
