#pragma once

// Told by the Mậu Binh hand whenever the player has swapped two cards, so the row kinds can be
// asked again.
class MaubinhArrangeDelegate {
public:
    virtual ~MaubinhArrangeDelegate() = default;
    virtual void afterCardSwitch() = 0;
};
