/*
 * Defines the named colours in three forms and converts between them. Bytes run from 0 to 255 and
 * floats from 0 to 1, so conversions scale by 255. Going to bytes clamps and rounds, while going
 * to floats only divides.
 */
#include "engine/Color.h"

#include <cmath>
#include <cstdio>

namespace engine {

namespace {
uint8_t toByte(float component) {
    float clamped = component < 0.0f ? 0.0f : (component > 1.0f ? 1.0f : component);
    // Rounding goes to the nearest byte, with halves upwards: 0.65 gives 165.75 and so 166, and
    // 0.5 gives 127.5 and so 128.
    return static_cast<uint8_t>(std::lround(clamped * 255.0f));
}
}  // namespace

const Color3B Color3B::WHITE(255, 255, 255);
const Color3B Color3B::YELLOW(255, 255, 0);
const Color3B Color3B::BLUE(0, 0, 255);
const Color3B Color3B::GREEN(0, 255, 0);
const Color3B Color3B::RED(255, 0, 0);
const Color3B Color3B::MAGENTA(255, 0, 255);
const Color3B Color3B::BLACK(0, 0, 0);
// The float orange uses 0.5, which converts to 128, so it does not equal this constant after
// conversion.
const Color3B Color3B::ORANGE(255, 127, 0);
const Color3B Color3B::GRAY(166, 166, 166);

const Color4B Color4B::WHITE(255, 255, 255, 255);
const Color4B Color4B::YELLOW(255, 255, 0, 255);
const Color4B Color4B::BLUE(0, 0, 255, 255);
const Color4B Color4B::GREEN(0, 255, 0, 255);
const Color4B Color4B::RED(255, 0, 0, 255);
const Color4B Color4B::MAGENTA(255, 0, 255, 255);
const Color4B Color4B::BLACK(0, 0, 0, 255);
const Color4B Color4B::ORANGE(255, 127, 0, 255);
const Color4B Color4B::GRAY(166, 166, 166, 255);

const Color4F Color4F::WHITE(1.0f, 1.0f, 1.0f, 1.0f);
const Color4F Color4F::YELLOW(1.0f, 1.0f, 0.0f, 1.0f);
const Color4F Color4F::BLUE(0.0f, 0.0f, 1.0f, 1.0f);
const Color4F Color4F::GREEN(0.0f, 1.0f, 0.0f, 1.0f);
const Color4F Color4F::RED(1.0f, 0.0f, 0.0f, 1.0f);
const Color4F Color4F::MAGENTA(1.0f, 0.0f, 1.0f, 1.0f);
const Color4F Color4F::BLACK(0.0f, 0.0f, 0.0f, 1.0f);
const Color4F Color4F::ORANGE(1.0f, 0.5f, 0.0f, 1.0f);
const Color4F Color4F::GRAY(0.65f, 0.65f, 0.65f, 1.0f);

// Alpha is dropped here without being multiplied into the colour.
Color3B::Color3B(const Color4B& c) : r(c.r), g(c.g), b(c.b) {}
Color3B::Color3B(const Color4F& c) : r(toByte(c.r)), g(toByte(c.g)), b(toByte(c.b)) {}

std::string Color3B::toString() const {
    char buf[32];
    // The longest text, with three values of 255, takes 16 bytes with its terminator, so the
    // buffer has room to spare.
    std::snprintf(buf, sizeof buf, "(%u, %u, %u)", r, g, b);
    return buf;
}

Color4B::Color4B(const Color4F& c) : r(toByte(c.r)), g(toByte(c.g)), b(toByte(c.b)), a(toByte(c.a)) {}

std::string Color4B::toString() const {
    char buf[40];
    std::snprintf(buf, sizeof buf, "(%u, %u, %u, %u)", r, g, b, a);
    return buf;
}

// A colour without alpha becomes fully opaque.
Color4F::Color4F(const Color3B& c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(1.0f) {}
Color4F::Color4F(const Color4B& c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

}  // namespace engine
