#include "minigames/taixiu/AnimatedCursor.h"

AnimatedCursor* AnimatedCursor::getInstance() {
    static AnimatedCursor* instance = [] {
        AnimatedCursor* cursor = new AnimatedCursor();
        cursor->init();
        return cursor;
    }();
    return instance;
}
