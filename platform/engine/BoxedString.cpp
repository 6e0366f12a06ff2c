/*
 * Creates autoreleased boxed texts, moving the argument in to spare a second copy.
 */
#include "engine/BoxedString.h"

namespace engine {

BoxedString* BoxedString::create(std::string value) {
    auto* object = new BoxedString(std::move(value));
    object->autorelease();
    return object;
}

}  // namespace engine
