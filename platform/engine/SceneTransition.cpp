/*
 * Gives each transition kind its name as text.
 */
#include "engine/SceneTransition.h"

namespace engine {

std::string SceneTransition::kindName(Kind kind) {
    // Has no default case, so compilers can warn when a new kind is not handled; a value outside
    // the enumerators falls through to "Unknown".
    switch (kind) {
        case Kind::None:
            return "None";
        case Kind::Fade:
            return "Fade";
        case Kind::FadeUp:
            return "FadeUp";
        case Kind::SlideInFromLeft:
            return "SlideInFromLeft";
        case Kind::SlideInFromRight:
            return "SlideInFromRight";
        case Kind::MoveInFromLeft:
            return "MoveInFromLeft";
        case Kind::MoveInFromRight:
            return "MoveInFromRight";
    }
    return "Unknown";
}

}  // namespace engine
