#pragma once

namespace engine {

// The program's application object as the engine sees it: the host makes one and calls it once
// when the application has launched and each time it goes to the background or comes back.
class Application {
public:
    // The one live application object, or null.
    static Application* getInstance();

    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Returns whether the application could start.
    virtual bool onLaunched() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;

protected:
    Application();
};

}  // namespace engine
