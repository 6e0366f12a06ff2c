/*
 * Creates boxed integers already queued for release; a lasting holder must retain them.
 */
#include "engine/BoxedInt.h"

namespace engine {

BoxedInt* BoxedInt::create(int value) {
    auto* object = new BoxedInt(value);
    object->autorelease();
    return object;
}

}  // namespace engine
