/*
 * Draws a list of play steps from a seed, and turns such a list into a line of text and back.
 * fromSeed picks a kind from a weight table and then draws the numbers that kind uses; toText and
 * parse both ask fieldsOf how many numbers follow a kind's letter, which keeps the two in step.
 * Nothing here carries out a step: the results are only kinds, picks, positions and frame counts.
 * A new kind needs an entry in the careless table, in fieldsOf, in fromSeed and in describe.
 */
#include "support/RandomPlayScript.h"

#include <iterator>
#include <random>
#include <sstream>
#include <vector>

namespace {

// How often each kind of step comes, in parts of the whole: mostly taps on what the screen offers.
struct Weight {
    // The order of the entries matters as well as their parts: fromSeed walks the table from the
    // top, so moving a line changes what existing seeds produce.
    RandomPlayScript::Kind kind;
    int parts;
};
// The parts need not add up to 100, as fromSeed sums them itself. Here they make 122, so a control
// tap comes in 60 of 122 steps, about half.
constexpr Weight kWeights[] = {
    {RandomPlayScript::Kind::TapControl, 60}, {RandomPlayScript::Kind::TapPoint, 12},
    {RandomPlayScript::Kind::Drag, 8},        {RandomPlayScript::Kind::Back, 7},
    {RandomPlayScript::Kind::Wait, 11},       {RandomPlayScript::Kind::Drop, 1},
    {RandomPlayScript::Kind::Background, 1},  {RandomPlayScript::Kind::TwoTaps, 4},
    {RandomPlayScript::Kind::TapAndBack, 3},  {RandomPlayScript::Kind::DoubleBack, 2},
    {RandomPlayScript::Kind::TapInChange, 4}, {RandomPlayScript::Kind::DragAcross, 3},
    {RandomPlayScript::Kind::Type, 3},        {RandomPlayScript::Kind::TapAndAway, 3},
};
// The careless player taps less at random and heads for money more: one step in three spends or goes
// where money is spent, an account switch comes every forty steps or so and a call every hundred.
constexpr Weight kCarelessWeights[] = {
    {RandomPlayScript::Kind::TapControl, 28}, {RandomPlayScript::Kind::TapPoint, 6},
    {RandomPlayScript::Kind::Drag, 4},        {RandomPlayScript::Kind::Back, 5},
    {RandomPlayScript::Kind::Wait, 11},       {RandomPlayScript::Kind::Drop, 1},
    {RandomPlayScript::Kind::Background, 1},  {RandomPlayScript::Kind::TwoTaps, 3},
    {RandomPlayScript::Kind::TapAndBack, 2},  {RandomPlayScript::Kind::DoubleBack, 1},
    {RandomPlayScript::Kind::TapInChange, 2}, {RandomPlayScript::Kind::DragAcross, 1},
    {RandomPlayScript::Kind::Type, 2},        {RandomPlayScript::Kind::TapAndAway, 3},
    {RandomPlayScript::Kind::LogOutAndIn, 3}, {RandomPlayScript::Kind::PhoneCall, 1},
    {RandomPlayScript::Kind::Spend, 36},
};
constexpr int kPhoneCallFramesFrom = 120;
constexpr int kPhoneCallFramesTo = 1200;
// A short wait lasts 1 to 30 frames, a long one 600 to 1199.
constexpr int kShortWaitFrames = 30;
constexpr int kLongWaitFrames = 600;
constexpr int kBackgroundFrames = 120;
// Away for 1 to 30 s after a spending tap.
constexpr int kAwayFramesFrom = 60;
constexpr int kAwayFramesTo = 1800;
// The number of controls on the screen is not known when the script is drawn, so a pick is a
// number from 0 to 65535 that has to be brought into range when the step is played.
constexpr int kControlPick = 1 << 16;

// How many of a, b, c and d belong to the kind, counted from a. A count that is too low would drop
// a value from the printed line, and the script would no longer parse back into the same steps.
int fieldsOf(RandomPlayScript::Kind kind) {
    switch (kind) {
        case RandomPlayScript::Kind::TapControl:
        case RandomPlayScript::Kind::Wait:
        case RandomPlayScript::Kind::Background:
        case RandomPlayScript::Kind::LogOutAndIn:
        case RandomPlayScript::Kind::PhoneCall:
        case RandomPlayScript::Kind::Spend:
            return 1;
        case RandomPlayScript::Kind::TapPoint:
        case RandomPlayScript::Kind::TwoTaps:
        case RandomPlayScript::Kind::TapAndBack:
        case RandomPlayScript::Kind::TapInChange:
        case RandomPlayScript::Kind::DragAcross:
        case RandomPlayScript::Kind::Type:
        case RandomPlayScript::Kind::TapAndAway:
            return 2;
        case RandomPlayScript::Kind::Drag:
            return 4;
        case RandomPlayScript::Kind::Back:
        case RandomPlayScript::Kind::Drop:
        case RandomPlayScript::Kind::DoubleBack:
            return 0;
    }
    return 0;
}

constexpr int kLongTextLength = 300;

// Looks in the careless table because it holds every kind, while the tapper's lacks LogOutAndIn,
// PhoneCall and Spend. A kind missing from it could be printed but would be refused by parse.
bool isKind(char letter) {
    for (const Weight& weight : kCarelessWeights) {
        if (static_cast<char>(weight.kind) == letter) return true;
    }
    return false;
}

}  // namespace

// The cases have to match kTexts: fromSeed draws 0 to 3, and 3 lands in the default branch, as
// does any other number.
std::string RandomPlayScript::typedText(int which) {
    switch (which) {
        case 0:
            return "abc";
        case 1:
            return "";
        case 2:
            return std::string(kLongTextLength, 'x');
        default:
            return "Xin chào, tôi muốn chơi tiếp";
    }
}

// The same arguments give the same script, since every choice comes from one generator in a fixed
// order. Adding, removing or moving a draw changes the rest of the script for existing seeds; a
// printed line still replays as before. Width and height must be above zero because they are used
// as divisors, and zero steps give an empty script.
RandomPlayScript RandomPlayScript::fromSeed(uint32_t seed, int steps, int width, int height, Mix mix) {
    std::mt19937 draw(seed);
    const auto weights = mix == Mix::Tapper
                             ? std::vector<Weight>(std::begin(kWeights), std::end(kWeights))
                             : std::vector<Weight>(std::begin(kCarelessWeights), std::end(kCarelessWeights));
    int total = 0;
    for (const Weight& weight : weights) total += weight.parts;
    // Gives 0 to bound - 1. The standard fixes the output of mt19937 but not that of its
    // distributions, so the plain remainder keeps a seed's script the same with every standard
    // library.
    auto below = [&draw](int bound) { return static_cast<int>(draw() % static_cast<uint32_t>(bound)); };
    RandomPlayScript script;
    for (int i = 0; i < steps; ++i) {
        // Takes each entry's parts off the pick until it falls inside one. With the tapper's
        // table, 75 becomes 15 after TapControl (60) and 3 after TapPoint (12), which is below 8
        // and so means Drag.
        int pick = below(total);
        Kind kind = weights[0].kind;
        for (const Weight& weight : weights) {
            if (pick < weight.parts) {
                kind = weight.kind;
                break;
            }
            pick -= weight.parts;
        }
        Step step{kind};
        switch (kind) {
            case Kind::TapControl:
                step.a = below(kControlPick);
                break;
            case Kind::TwoTaps:
            case Kind::TapInChange:
            case Kind::DragAcross:
                step.a = below(kControlPick);
                step.b = below(kControlPick);
                break;
            case Kind::TapAndBack:
                step.a = below(kControlPick);
                // 1 puts the back key before the control, 0 after it.
                step.b = below(2);
                break;
            case Kind::Type:
                step.a = below(kControlPick);
                step.b = below(kTexts);
                break;
            case Kind::TapAndAway:
                step.a = below(kControlPick);
                // The + 1 makes the upper end reachable: 60 plus 0 to 1740 gives 60 to 1800
                // frames.
                step.b = kAwayFramesFrom + below(kAwayFramesTo - kAwayFramesFrom + 1);
                break;
            case Kind::TapPoint:
                step.a = below(width);
                step.b = below(height);
                break;
            case Kind::Drag:
                // Braces evaluate their items from left to right, so the four draws fill a, b, c
                // and d in that order. The same draws as function arguments could come in any
                // order and break the repeatability of a seed.
                step = {kind, below(width), below(height), below(width), below(height)};
                // Every other drag is a sideways swipe, the way a player turns a page of games.
                if (below(2) == 0) step.d = step.b;
                break;
            case Kind::Wait:
                // One wait in five is long enough for time-outs and rounds to run out.
                step.a = below(5) == 0 ? kLongWaitFrames + below(kLongWaitFrames) : 1 + below(kShortWaitFrames);
                break;
            case Kind::Background:
                step.a = kBackgroundFrames;
                break;
            case Kind::LogOutAndIn:
                step.a = below(2);
                break;
            case Kind::PhoneCall:
                step.a = kPhoneCallFramesFrom + below(kPhoneCallFramesTo - kPhoneCallFramesFrom + 1);
                break;
            case Kind::Spend:
                step.a = below(kControlPick);
                break;
            case Kind::Back:
            case Kind::Drop:
            case Kind::DoubleBack:
                break;
        }
        script.steps_.push_back(step);
    }
    return script;
}

// Writes steps separated by spaces, each a kind letter directly followed by its numbers with
// commas between them. A drag from (10, 20) to (300, 20), a back key and a wait of 5 frames print
// as "d10,20,300,20 b w5".
std::string RandomPlayScript::toText() const {
    std::ostringstream text;
    for (const Step& step : steps_) {
        if (text.tellp() > 0) text << ' ';
        text << static_cast<char>(step.kind);
        const int values[] = {step.a, step.b, step.c, step.d};
        for (int i = 0; i < fieldsOf(step.kind); ++i) text << (i == 0 ? "" : ",") << values[i];
    }
    return text.str();
}

// Any white space separates steps, so a line broken by hand still parses. One bad step rejects the
// whole text, while a text without words gives a script without steps.
std::optional<RandomPlayScript> RandomPlayScript::parse(const std::string& text) {
    RandomPlayScript script;
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        // A word read by >> has at least one character, so word[0] exists.
        if (!isKind(word[0])) return std::nullopt;
        Step step{static_cast<Kind>(word[0])};
        int* values[] = {&step.a, &step.b, &step.c, &step.d};
        std::istringstream fields(word.substr(1));
        for (int i = 0; i < fieldsOf(step.kind); ++i) {
            char comma = ',';
            // The comma is read only from the second number on; for the first, the preset ','
            // passes the check. "p10,20" is accepted, "p10;20" fails on the separator and "p10" on
            // the missing second number.
            if ((i > 0 && !(fields >> comma)) || comma != ',' || !(fields >> *values[i])) return std::nullopt;
        }
        script.steps_.push_back(step);
    }
    return script;
}

// For reading only: parse does not understand these words, so a failing run has to be replayed
// from the toText line.
std::string RandomPlayScript::describe(const Step& step) {
    std::ostringstream text;
    switch (step.kind) {
        case Kind::TapControl:
            text << "tap control #" << step.a;
            break;
        case Kind::TapPoint:
            text << "tap at (" << step.a << ", " << step.b << ")";
            break;
        case Kind::Drag:
            text << "drag from (" << step.a << ", " << step.b << ") to (" << step.c << ", " << step.d << ")";
            break;
        case Kind::Back:
            text << "back key";
            break;
        case Kind::Wait:
            text << "wait " << step.a << " frames";
            break;
        case Kind::Drop:
            text << "connection lost";
            break;
        case Kind::Background:
            text << "background for " << step.a << " frames";
            break;
        case Kind::TwoTaps:
            text << "controls #" << step.a << " and #" << step.b << " in one frame";
            break;
        case Kind::TapAndBack:
            // Names the two inputs in the order they are given: with a = 7, b = 1 reads "back key
            // and control #7 in one frame", and b = 0 "control #7 and back key in one frame".
            text << (step.b == 1 ? "back key and control #" : "control #") << step.a
                 << (step.b == 1 ? " in one frame" : " and back key in one frame");
            break;
        case Kind::DoubleBack:
            text << "back key twice in one frame";
            break;
        case Kind::TapInChange:
            text << "control #" << step.a << ", then control #" << step.b << " during the screen change";
            break;
        case Kind::DragAcross:
            text << "drag from button #" << step.a << " onto button #" << step.b;
            break;
        case Kind::Type:
            text << "type text " << step.b << " into edit box #" << step.a;
            break;
        case Kind::TapAndAway:
            text << "control #" << step.a << ", and away for " << step.b << " frames if it spent";
            break;
        case Kind::LogOutAndIn:
            text << "log out and in as " << (step.a == 1 ? "the user-name account" : "the guest");
            break;
        case Kind::PhoneCall:
            text << "a phone call of " << step.a << " frames, the line lost";
            break;
        case Kind::Spend:
            text << "towards spending place or control #" << step.a;
            break;
    }
    return text.str();
}
