/*
 * Creates boxed booleans that are already autoreleased; keeping one requires a retain.
 */
#include "engine/BoxedBool.h"

namespace engine {

BoxedBool* BoxedBool::create(bool value) {
    auto* object = new BoxedBool(value);
    object->autorelease();
    return object;
}

}  // namespace engine
