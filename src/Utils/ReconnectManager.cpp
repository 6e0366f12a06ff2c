#include "Utils/ReconnectManager.h"

#include "engine/WallClock.h"

ReconnectManager* ReconnectManager::gI() {
    static ReconnectManager* instance = new ReconnectManager();
    return instance;
}

void ReconnectManager::cacheTimeAppInActive() { timeAppInActive_ = engine::WallClock::localTime(); }

void ReconnectManager::cacheTimeAppActive() { timeAppActive_ = engine::WallClock::localTime(); }

double ReconnectManager::getSubTime() const {
    // mktime normalises its argument, so it works on copies.
    std::tm from = timeAppInActive_;
    std::tm to = timeAppActive_;
    return std::difftime(std::mktime(&to), std::mktime(&from));
}
