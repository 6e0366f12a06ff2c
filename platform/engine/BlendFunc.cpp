/*
 * Defines the shared factor pairs, each giving the source factor first and the destination factor
 * second.
 */
#include "engine/BlendFunc.h"

namespace engine {

const BlendFunc BlendFunc::DISABLE{BlendFunc::Factor::One, BlendFunc::Factor::Zero};
// The colour already contains its alpha, so the source is not scaled again.
const BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{BlendFunc::Factor::One, BlendFunc::Factor::OneMinusSrcAlpha};
const BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{BlendFunc::Factor::SrcAlpha, BlendFunc::Factor::OneMinusSrcAlpha};
const BlendFunc BlendFunc::ADDITIVE{BlendFunc::Factor::SrcAlpha, BlendFunc::Factor::One};

}  // namespace engine
