/*
 * Finishing early applies the end state through update(1) before stopping.
 */
#include "engine/FiniteTimeAction.h"

namespace engine {

void FiniteTimeAction::finish() {
    update(1.0f);
    stop();
}

}  // namespace engine
