/*
 * Runs a one-line notice with moving dots, either as a plain text or as a count of seconds. show
 * picks the mode: showText starts the half-second updateText job alone, and showTextWithTimer adds
 * the one-second updateTimer job. Both jobs ask the room controller how things stand, so the strip
 * can take itself down, and hide is the common exit that stops both. baseText and secondsLeft
 * carry the count from one tick to the next.
 */
#include "games/UIAutoStart.h"

#include "Controller/NewGameCoreController/NewGameCoreController.h"
#include "Utils/LanguageHelper.h"
#include "Utils/TextFormat.h"
#include "Utils/Utility.h"
#include "engine/AudioEngine.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "games/NewGameBoardScene.h"

namespace {

constexpr float kWidth = 595.0f;
constexpr float kHeight = 57.0f;
constexpr float kFontSize = 28.0f;
constexpr float kTextSeconds = 0.5f;
constexpr float kTimerSeconds = 1.0f;
constexpr int kMaxDots = 3;
constexpr int kLastTickedCount = 5;

engine::Label* makeLabel(const std::string& text) {
    LanguageHelper* language = LanguageHelper::getInstance();
    engine::Label* label = engine::Label::createWithTTF(text, language->getFontBold(), kFontSize);
    language->convertLabelKhmer(label);
    return label;
}

}  // namespace

UIAutoStart::~UIAutoStart() { removeAllChildrenWithCleanup(true); }

bool UIAutoStart::init() {
    if (!Layer::init()) return false;
    setContentSize(engine::Size(kWidth, kHeight * Utility::getHeightRatio()));
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const engine::Vec2 centre(getContentSize().width / 2, getContentSize().height / 2);

    background = engine::Sprite::create("Global/blurred_layer_mid.png");
    background->setPosition(centre);
    addChild(background, 1);
    textLabel = makeLabel("Test");
    textLabel->setPosition(centre);
    addChild(textLabel, 2);
    dotsLabel = makeLabel("");
    // Anchored at its left edge, so added dots grow to the right and the first one stays in place.
    dotsLabel->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    dotsLabel->setPosition(centre);
    addChild(dotsLabel, 2);
    setVisible(false);
    return true;
}

void UIAutoStart::show(std::string text, int seconds) {
    if (seconds == 0) {
        showText(std::move(text));
    } else {
        showTextWithTimer(std::move(text), seconds);
    }
}

void UIAutoStart::showText(std::string text) {
    // Stops a count that may still be running; its next tick would write over the new text.
    hide();
    setVisible(true);
    dotCount = 0;
    textLabel->setString(text);
    placeDots();
    schedule([this](float dt) { updateText(dt); }, kTextSeconds, kTextKey);
}

void UIAutoStart::showTextWithTimer(std::string text, int seconds) {
    if (seconds < 1) {
        engine::Log::format("UIAutoStart: a count of %d seconds cannot run down; the waiting text instead", seconds);
        showWaitingText();
        return;
    }
    setVisible(true);
    dotCount = 0;
    secondsLeft = seconds;
    baseText = std::move(text);
    textLabel->setString(countText(seconds));
    placeDots();
    // The full count is already on the strip, so the first tick, a second later, must show one
    // less. A count of 3 shows 3 at once, 2 and 1 on the next ticks, and hides on the third.
    secondsLeft = seconds - 1;
    schedule([this](float dt) { updateText(dt); }, kTextSeconds, kTextKey);
    schedule([this](float dt) { updateTimer(dt); }, kTimerSeconds, kTimerKey);
}

void UIAutoStart::hide() {
    setVisible(false);
    unschedule(kTextKey);
    unschedule(kTimerKey);
}

void UIAutoStart::updateTimer(float /*dt*/) {
    textLabel->setString(countText(secondsLeft));
    if (secondsLeft >= 1 && secondsLeft <= kLastTickedCount) {
        engine::AudioEngine::getInstance()->playEffect(kTickSound);
    }
    // Alone at the table there is no hand to wait for: the waiting text replaces the count, and
    // its call to hide stops this job. Outside a room the number is 0, so the count goes on.
    if (playersInRoom() == 1) {
        showWaitingText();
        return;
    }
    if (localPlayerInRunningHand()) {
        hide();
        return;
    }
    if (secondsLeft <= 0) hide();
    --secondsLeft;
}

void UIAutoStart::updateText(float /*dt*/) {
    // Cycles 1, 2, 3 and back: from 3, 3 % 3 + 1 gives 1, and so does the starting 0.
    dotCount = dotCount % kMaxDots + 1;
    dotsLabel->setString(std::string(static_cast<size_t>(dotCount), '.'));
    if (localPlayerInRunningHand()) hide();
}

std::string UIAutoStart::countText(int seconds) const {
    return TextFormat::format(LanguageHelper::getInstance()->getString(kCountFormatKey), {baseText, seconds});
}

void UIAutoStart::placeDots() {
    dotsLabel->setPositionX(textLabel->getPositionX() + textLabel->getContentSize().width / 2);
}

void UIAutoStart::showWaitingText() { show(LanguageHelper::getInstance()->getString(kWaitingKey), 0); }

// Outside a room there is no controller to ask, and none is made for the question.
size_t UIAutoStart::playersInRoom() const {
    const NewGameCoreController* room = NewGameBoardScene::roomControllerOf(this);
    return room != nullptr ? room->getListPlayers().size() : 0;
}

bool UIAutoStart::localPlayerInRunningHand() const {
    const NewGameCoreController* room = NewGameBoardScene::roomControllerOf(this);
    if (room == nullptr) return false;
    const PlayerInfoObj* me = room->getMyPlayerInfoObj();
    return me != nullptr && me->getIsInGame() && room->getStatusGame() == NewGameCoreController::kStatusPlaying;
}
