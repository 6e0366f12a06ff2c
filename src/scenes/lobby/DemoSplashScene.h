#pragma once

#include <string>

#include "engine/Layer.h"

namespace engine {
class Scene;
}  // namespace engine

namespace host {
struct HttpResponse;
}  // namespace host

// A switch between the real client and the arithmetic quiz: it asks the configuration service for a
// true-or-false answer and moves to the real splash screen on true, to the quiz on false. Nothing in
// the program opens it; it shows nothing.
class DemoSplashScene : public engine::Layer {
public:
    // The settings key of the configuration service's host; the service listens on kConfigurationPort.
    static constexpr const char* kConfigurationHostKey = "ConfigurationHost";
    static constexpr int kConfigurationPort = 7001;
    static constexpr const char* kConfigurationQuery = "/api/cfg?package_name=quenfold&version_code=1.0.9&os=ios";

    static engine::Scene* scene();
    static DemoSplashScene* create();

    bool init() override;

    // The answer of the configuration request.
    void onHttpRequestCompleted(const host::HttpResponse& response);
    // False exactly for "false".
    static bool strToBool(const std::string& text);
    // Does nothing; nothing calls it.
    void moveLoginScene(float dt);

private:
    DemoSplashScene();
    void getIpAndPortFromLink();
};
