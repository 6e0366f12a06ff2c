#pragma once

#include <array>
#include <string>

#include "engine/RefVector.h"
#include "engine/Sprite.h"

namespace engine {
class Animation;
class SpriteFrame;
}  // namespace engine

// An emoticon number, 1 to 72.
using EmoType = int;

// The sprite of one emoticon (its first frame) and, through the shared instance, the source of the
// emoticon animations: 72 emoticons of 8 frames each, frames of the emoticon sheet named
// "emoticon<n>_ani<k>.png". Emoticon numbers come from other players' chat, so a number out of
// range shows nothing.
class Emoticon : public engine::Sprite {
public:
    static constexpr int kCount = 72;
    static constexpr int kFramesEach = 8;
    static constexpr float kFrameSeconds = 0.15f;

    static Emoticon* shareInstance();
    // Drops the instance, which the program keeps for its whole run, so the next shareInstance makes a
    // fresh one: each test starts as a new process would.
    static void destroyInstance();
    // The first frame of emoticon n; null when n is out of range or its frame is not loaded.
    static Emoticon* create(EmoType n);
    // One pass (1.2 s) of the frames of table entry `index` (0 to 71: emoticon index + 1); null when
    // the index is out of range or none of its frames is loaded.
    engine::Animation* getEmoticonAni(EmoType index);
    static std::string getPath(EmoType n);

    std::string getTypeName() const override { return "Emoticon"; }

private:
    Emoticon() = default;
    // Looks up the frames of an entry that is not complete yet (its sheet may have come later).
    void fillEntry(int index);

    std::array<engine::RefVector<engine::SpriteFrame>, kCount> frames_;
    static Emoticon* s_instance;
};
