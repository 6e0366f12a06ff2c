#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What a careless player does, one step after another: taps on a control on the screen, taps and
// drags anywhere, the back key, waits short and long, a lost connection, the application sent to
// the background and back; and two things at once: two controls or a control and the back key in
// one frame, the back key twice, a tap while the screen changes, a drag from one button onto
// another, text typed into a box, the application sent away just after a spending tap. The careless
// player also logs out and in with the other account of the device, takes a phone call that loses
// the line, and heads for a screen where money is spent. A script comes from a seed, and prints as
// a line that parses back into the same script, so a failing run can be replayed and shortened by
// hand.
class RandomPlayScript {
public:
    enum class Kind : char {
        // `a` picks one of the controls shown, whatever their number.
        TapControl = 'c',
        // At (a, b) in the frame.
        TapPoint = 'p',
        // From (a, b) to (c, d) in the frame.
        Drag = 'd',
        Back = 'b',
        // `a` frames.
        Wait = 'w',
        // The server closes the connection.
        Drop = 'x',
        // To the background for `a` frames, then back.
        Background = 'g',
        // Controls `a` and `b` in one frame, in that order.
        TwoTaps = 't',
        // Control `a` and the back key in one frame; the key first when `b` is 1.
        TapAndBack = 'k',
        DoubleBack = 'B',
        // Control `a`, then control `b` while the screen change it started slides or fades.
        TapInChange = 'T',
        // From button `a` onto button `b`.
        DragAcross = 'D',
        // Text `b` of `typedText` into edit box `a` of those shown.
        Type = 'e',
        // Control `a`; when that spent money, to the background for `b` frames at once.
        TapAndAway = 'a',
        // Back to the lobby, log out from the settings panel and log in with account `a` (0 the
        // guest, 1 the user-name account).
        LogOutAndIn = 'L',
        // A phone call of `a` frames: the application away, the line lost during it and the next
        // connection attempt failing once.
        PhoneCall = 'P',
        // From the lobby, towards spending place `a`: a game, Tài Xỉu, the shop or free coins; on
        // a spending screen, its spending control `a`.
        Spend = 's',
    };
    // The mix of steps: the first random player's, or the careless player's, who also switches
    // accounts, takes calls and heads for the spending screens.
    enum class Mix { Tapper, Careless };
    // What a player types: a short text, nothing, one of 300 characters and one in Vietnamese.
    static constexpr int kTexts = 4;
    static std::string typedText(int which);
    struct Step {
        Kind kind;
        int a = 0;
        int b = 0;
        int c = 0;
        int d = 0;
    };

    // `steps` steps drawn from `seed`, within a frame of `width` x `height`.
    static RandomPlayScript fromSeed(uint32_t seed, int steps, int width, int height, Mix mix = Mix::Tapper);
    // The script `toText` printed; none when the text is no script.
    static std::optional<RandomPlayScript> parse(const std::string& text);
    std::string toText() const;

    const std::vector<Step>& steps() const { return steps_; }
    // A step in the player's words, for the log.
    static std::string describe(const Step& step);

private:
    std::vector<Step> steps_;
};
