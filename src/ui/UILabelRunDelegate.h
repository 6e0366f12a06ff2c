#pragma once

// Hears when a marquee's text has crossed its box once.
class UILabelRunDelegate {
public:
    virtual ~UILabelRunDelegate() = default;
    virtual void afterRun() = 0;
};
