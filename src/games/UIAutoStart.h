#pragma once

#include <cstddef>
#include <string>

#include "engine/Layer.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// The strip above the middle of the table that says when the next hand starts (a count of
// seconds) or that the table waits for more players, with dots that go 1, 2, 3 every half second.
// It hides itself when the count runs out or a hand starts with the local player in it.
class UIAutoStart : public engine::Layer {
public:
    static constexpr const char* kWaitingKey = "Vui lòng chờ thêm người vào chơi";
    static constexpr const char* kCountFormatKey = "%s %d giây";
    static constexpr const char* kTickSound = "Sound/general/DemGio.mp3";
    static constexpr const char* kTimerKey = "UIAutoStart::updateTimer";
    static constexpr const char* kTextKey = "UIAutoStart::updateText";

    UIAutoStart() = default;
    ~UIAutoStart() override;

    bool init() override;
    // 0 seconds: the text with dots only; otherwise a count from `seconds`.
    void show(std::string text, int seconds);
    void showText(std::string text);
    // A count below 1 cannot run down: it shows the waiting text instead (logged).
    void showTextWithTimer(std::string text, int seconds);
    void hide();
    void updateTimer(float dt);
    void updateText(float dt);

    engine::Label* getTextLabel() const { return textLabel; }
    engine::Label* getDotsLabel() const { return dotsLabel; }
    engine::Sprite* getBackground() const { return background; }

    std::string getTypeName() const override { return "UIAutoStart"; }

private:
    std::string countText(int seconds) const;
    void placeDots();
    void showWaitingText();
    // Both ask the room controller of the table the strip is on.
    size_t playersInRoom() const;
    bool localPlayerInRunningHand() const;

    engine::Sprite* background = nullptr;
    engine::Label* textLabel = nullptr;
    engine::Label* dotsLabel = nullptr;
    int dotCount = 0;
    int secondsLeft = 0;
    std::string baseText;
};
