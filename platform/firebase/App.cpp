#include "firebase/App.h"

namespace firebase {

namespace {
App*& defaultApp() {
    static App* app = nullptr;
    return app;
}
}  // namespace

App* App::create() {
    if (defaultApp() == nullptr) defaultApp() = new App();  // lives until the process ends
    ++defaultApp()->creationRequests_;
    return defaultApp();
}

App* App::getInstance() { return defaultApp(); }

}  // namespace firebase
