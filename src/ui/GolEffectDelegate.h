#pragma once

// Hears when a counting money label begins and ends a count.
class GolEffectDelegate {
public:
    virtual ~GolEffectDelegate() = default;
    virtual void beginGoldEffect() = 0;
    virtual void endGoldEffect() = 0;
};
