/*
 * Keeps analytics calls in memory to be read back: a setting holds its latest value, while events
 * and screens pile up until they are cleared. No order of calls is needed, since recording checks
 * neither the app nor the collection flag.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace firebase {

class App;

// Stand-in for Firebase Analytics: records the session settings, events and screens.
// Used on the engine's thread only.
class Analytics {
public:
    struct Event {
        std::string name;
        std::string parameterName;
        std::string parameterValue;
    };
    struct Screen {
        std::string name;
        std::string screenClass;
    };

    static Analytics& shared();

    void initialize(const App& app);
    void setAnalyticsCollectionEnabled(bool enabled) { collectionEnabled_ = enabled; }
    void setMinimumSessionDuration(int64_t milliseconds) { minimumSessionMs_ = milliseconds; }
    void setSessionTimeoutDuration(int64_t milliseconds) { sessionTimeoutMs_ = milliseconds; }
    // An event with one text parameter.
    void logEvent(const std::string& name, const std::string& parameterName, const std::string& parameterValue);
    void setCurrentScreen(const std::string& screenName, const std::string& screenClass);

    bool isInitialized() const { return app_ != nullptr; }
    bool collectionEnabled() const { return collectionEnabled_; }
    int64_t minimumSessionMs() const { return minimumSessionMs_; }
    int64_t sessionTimeoutMs() const { return sessionTimeoutMs_; }
    // Refers to the live list: a later logEvent() may move its elements and clearRecords() empties
    // it, so copy what has to last.
    const std::vector<Event>& events() const { return events_; }
    const std::vector<Screen>& screens() const { return screens_; }
    void clearRecords();

private:
    // Only the address is kept and nothing here deletes the app; null means initialize() has not
    // run.
    const App* app_ = nullptr;
    bool collectionEnabled_ = false;
    int64_t minimumSessionMs_ = 0;
    int64_t sessionTimeoutMs_ = 0;
    std::vector<Event> events_;
    std::vector<Screen> screens_;
};

}  // namespace firebase
