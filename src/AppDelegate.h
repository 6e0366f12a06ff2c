#pragma once

#include "engine/Application.h"

namespace firebase {
class App;
}  // namespace firebase

// The client's application object: the start-up sequence when the application has launched, and
// what going to the background and coming back do. It holds no state of its own.
class AppDelegate : public engine::Application {
public:
    static constexpr float kDesignWidth = 960.0f;
    // Heights and the scale factors are measured against this design height.
    static constexpr float kReferenceHeight = 640.0f;
    // The settings keys of the texture-archive key's four 32-bit parts, part 0 first. A part is a
    // decimal or 0x-prefixed hexadecimal text; it must match the packaged textures.
    static constexpr const char* kTextureKeyPartKeys[4] = {"TextureArchiveKeyPart0", "TextureArchiveKeyPart1",
                                                           "TextureArchiveKeyPart2", "TextureArchiveKeyPart3"};

    // Creates the on-screen debug log (g_screenLog).
    AppDelegate();
    ~AppDelegate() override = default;

    // The start-up sequence; always true.
    bool onLaunched() override;
    // Stops the frame loop, pauses the music and marks the reconnect state as having been in the
    // background.
    void onEnterBackground() override;
    // Restarts the frame loop and resumes the music.
    void onEnterForeground() override;

private:
    static void setDesignResolution();
    static void storeScaleFactors();
    static void startAnalytics(const firebase::App& app);
    static void setTextureArchiveKey();
};

// Loads the sprite sheets every screen uses and creates the Tài Xỉu singletons.
void loadSpriteFrame();
// Applies the persisted music and effect percentages to the audio engine (both 0 when sound is off).
void loadSound();
