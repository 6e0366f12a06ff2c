#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/ui/Control.h"
#include "engine/ui/Widget.h"

namespace engine {
class Label;
class Node;
class Scale9Sprite;
class Sprite;
namespace ui {
class Button;
class ControlButton;
}  // namespace ui
}  // namespace engine

// Helpers many screens share: scale factors, money, time and name texts, game names and icons, the
// Mậu Binh hand captions, text replacement and the MD5 key of a text. Money amounts are 64-bit.
class Utility {
public:
    static Utility* sharedUtility();
    // Drops the instance, which the program keeps for its whole run, so the next sharedUtility makes a
    // fresh one: each test starts as a new process would.
    static void destroyInstance();

    // The server address the log-in screen shows; nothing reads it back.
    virtual void setIP(const std::string& host);
    virtual bool getEffectUserWin() const { return effectUserWin_; }
    virtual void setEffectUserWin(bool on) { effectUserWin_ = on; }
    // Visible width / 960 and visible height / 640, stored at start-up.
    virtual float getScaleX() const { return scaleX_; }
    virtual void setScaleX(float scale) { scaleX_ = scale; }
    virtual float getScaleY() const { return scaleY_; }
    virtual void setScaleY(float scale) { scaleY_ = scale; }
    // Nothing switches battle mode on.
    virtual bool getGameBattle() const { return gameBattle_; }
    // The running screen (not owned).
    virtual engine::Node* getCurrentScene() const { return currentScene_; }
    virtual void setCurrentScene(engine::Node* scene) { currentScene_ = scene; }

    // Design height / 640, set once at start-up; 0 before.
    static void setHeightRatio(float ratio);
    static float getHeightRatio();
    // Scale X := s / (visible width / 960), scale Y := s / (visible height / 640).
    static void setNodeScale(engine::Node* node, float s);
    // Scale Y := (visible height / 640) / s.
    static void setNodeScaleY(engine::Node* node, float s);

    // The digits of |amount| in groups of three with "." between them; a leading "-" for a negative
    // amount unless `dropSign`.
    static std::string convertGold(long long amount, bool dropSign = false);
    // amount / 1000 followed by "K" above 999, else the amount; never signed.
    static std::string convertGoldToK(long long amount);
    // The amount without sign; `flag` has no effect.
    static std::string convertGoldToKM(long long amount, bool flag);
    // |amount| / 1000000 followed by "M" above 1000000000, else |amount|.
    static std::string convertUnitGold(long long amount);

    // How long ago (or ahead) a moment in epoch milliseconds is: "%i phút", "%i giờ" or "%i ngày".
    static std::string convertSecondsToString(long long timestampMs);

    // The text itself when it has at most `max` characters (UTF-8 code points); otherwise its first
    // `max` characters followed by "..".
    static std::string convertName(const std::string& text, int max);
    // Replaces every occurrence of `from` in `text`, left to right; the search goes on after each
    // replacement. An empty `from` changes nothing.
    static void find_and_replace(std::string& text, const std::string& from, const std::string& to);
    static std::string getRoomName(int roomId);
    // The MD5 digest of the text's bytes as 32 lower-case hexadecimal digits, in a new array the
    // caller releases with delete[].
    static char* str2md5(const char* text);

    // Translated display name of a card game by game id; "" for other ids.
    static std::string getGameName_NEW(int gameId);
    // Untranslated name in the older game numbering; "" for unknown codes.
    static std::string getGameName(int code);
    // Sprite-frame name of a game's lobby icon.
    static std::string getGamePath(int gameId);

    // Caption sprite of one Mậu Binh row's hand type (an MBType), or null when it has none.
    static engine::Sprite* createTextTypeChi_NEW(int type);
    // Caption sprite of a whole-hand Mậu Binh special (an MBType), or null when it has none.
    static engine::Sprite* createTextTypeMauBinh_NEW(int type);

    // A control button on `background` (autoreleased): `title` as its title label and `highlighted`
    // as its highlighted background when given, no background adjustment, no zoom on touch, and
    // `handler` called for a touch released inside it. `target` identifies the handler.
    static engine::ui::ControlButton* createButton(engine::Label* title, engine::Scale9Sprite* background,
                                                   engine::Scale9Sprite* highlighted, engine::Ref* target,
                                                   engine::ui::Control::Handler handler);
    template <class T>
    static engine::ui::ControlButton* createButton(engine::Label* title, engine::Scale9Sprite* background,
                                                   engine::Scale9Sprite* highlighted, T* target,
                                                   void (T::*handler)(engine::Ref*, engine::ui::Control::EventType)) {
        return createButton(title, background, highlighted, target,
                            [target, handler](engine::Ref* sender, engine::ui::Control::EventType event) {
                                (target->*handler)(sender, event);
                            });
    }

    // A nine-slice UI button of the given size on three sprite frames (autoreleased); the disabled
    // frame only when named. `target` is the object the handler belongs to.
    static engine::ui::Button* createButtonWithNoText(engine::Ref* target, engine::ui::Widget::TouchCallback handler,
                                                      const engine::Size& size, const std::string& normal,
                                                      const std::string& pressed, const std::string& disabled);
    // As createButtonWithNoText, titled in the current language's bold font at size 22.
    static engine::ui::Button* createButtonWithText(engine::Ref* target, engine::ui::Widget::TouchCallback handler,
                                                    const std::string& title, const engine::Size& size,
                                                    const std::string& normal, const std::string& pressed,
                                                    const std::string& disabled);
    template <class T>
    static engine::ui::Button* createButtonWithNoText(
        T* target, void (T::*handler)(engine::Ref*, engine::ui::Widget::TouchEventType), const engine::Size& size,
        const std::string& normal, const std::string& pressed, const std::string& disabled) {
        return createButtonWithNoText(target, bind(target, handler), size, normal, pressed, disabled);
    }
    template <class T>
    static engine::ui::Button* createButtonWithText(
        T* target, void (T::*handler)(engine::Ref*, engine::ui::Widget::TouchEventType), const std::string& title,
        const engine::Size& size, const std::string& normal, const std::string& pressed, const std::string& disabled) {
        return createButtonWithText(target, bind(target, handler), title, size, normal, pressed, disabled);
    }

private:
    template <class T>
    static engine::ui::Widget::TouchCallback bind(T* target, void (T::*handler)(engine::Ref*,
                                                                                engine::ui::Widget::TouchEventType)) {
        return [target, handler](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
            (target->*handler)(sender, type);
        };
    }

    Utility() = default;
    virtual ~Utility() = default;
    static Utility* s_instance;

    [[maybe_unused]] std::string ip_;  // stored for the log-in screen, read by nothing
    bool effectUserWin_ = false;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    bool gameBattle_ = false;
    engine::Node* currentScene_ = nullptr;

    static float heightRatio_;
};
