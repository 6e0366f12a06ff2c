#pragma once

#include <string>

namespace firebase {

// Stand-in for the Firebase app object: the one default app of the process.
class App {
public:
    // Creates the default app on the first call; later calls return the same app.
    static App* create();
    // Null until create() ran.
    static App* getInstance();

    const std::string& name() const { return name_; }
    int creationRequests() const { return creationRequests_; }

private:
    App() = default;

    std::string name_ = "[DEFAULT]";
    int creationRequests_ = 0;
};

}  // namespace firebase
