/*
 * Stores the app's address and appends events and screens in call order to the one instance that
 * shared() builds on first use. Clearing the records leaves the app and the session settings as
 * they were.
 */
#include "firebase/Analytics.h"

namespace firebase {

Analytics& Analytics::shared() {
    static Analytics analytics;
    return analytics;
}

void Analytics::initialize(const App& app) { app_ = &app; }

void Analytics::logEvent(const std::string& name, const std::string& parameterName, const std::string& parameterValue) {
    events_.push_back(Event{name, parameterName, parameterValue});
}

void Analytics::setCurrentScreen(const std::string& screenName, const std::string& screenClass) {
    screens_.push_back(Screen{screenName, screenClass});
}

void Analytics::clearRecords() {
    events_.clear();
    screens_.clear();
}

}  // namespace firebase
