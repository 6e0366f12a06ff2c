#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What a careless player does, one step after another: taps on a control on the screen, taps and
// drags anywhere, the back key, waits short and long, a lost connection, the application sent to
// the background and back. A script comes from a seed, and prints as a line that parses back into
// the same script, so a failing run can be replayed and shortened by hand.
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
    };
    struct Step {
        Kind kind;
        int a = 0;
        int b = 0;
        int c = 0;
        int d = 0;
    };

    // `steps` steps drawn from `seed`, within a frame of `width` x `height`.
    static RandomPlayScript fromSeed(uint32_t seed, int steps, int width, int height);
    // The script `toText` printed; none when the text is no script.
    static std::optional<RandomPlayScript> parse(const std::string& text);
    std::string toText() const;

    const std::vector<Step>& steps() const { return steps_; }
    // A step in the player's words, for the log.
    static std::string describe(const Step& step);

private:
    std::vector<Step> steps_;
};
