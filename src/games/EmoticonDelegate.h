#pragma once

// Hears which emoticon the player chose in the emoticon grid.
class EmoticonDelegate {
public:
    virtual ~EmoticonDelegate() = default;
    // `emoticon` is the emoticon's number, 1 to 72.
    virtual void afterChoseEmoticon(int emoticon) = 0;
};
