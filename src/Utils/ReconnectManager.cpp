/*
 * Keeps one shared record, made on first use, of when the application left the foreground and when
 * it came back, and works out the seconds between.
 */
#include "Utils/ReconnectManager.h"

#include "engine/WallClock.h"

ReconnectManager* ReconnectManager::s_instance = nullptr;

ReconnectManager* ReconnectManager::gI() {
    if (s_instance == nullptr) s_instance = new ReconnectManager();
    return s_instance;
}

void ReconnectManager::destroyInstance() {
    ReconnectManager* instance = s_instance;
    s_instance = nullptr;
    delete instance;
}

void ReconnectManager::cacheTimeAppInActive() { timeAppInActive_ = engine::WallClock::localTime(); }

void ReconnectManager::cacheTimeAppActive() { timeAppActive_ = engine::WallClock::localTime(); }

double ReconnectManager::getSubTime() const {
    // mktime normalises its argument, so it works on copies.
    std::tm from = timeAppInActive_;
    std::tm to = timeAppActive_;
    // difftime takes the later time first: stamps of 10:00:00 and 10:01:30 give 90, and swapped
    // stamps give -90.
    return std::difftime(std::mktime(&to), std::mktime(&from));
}
