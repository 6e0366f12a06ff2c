/*
 * Creates boxed 64-bit integers, autoreleased, so a lasting holder must retain them.
 */
#include "engine/BoxedInt64.h"

namespace engine {

BoxedInt64* BoxedInt64::create(int64_t value) {
    auto* object = new BoxedInt64(value);
    object->autorelease();
    return object;
}

}  // namespace engine
