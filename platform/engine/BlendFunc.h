#pragma once

namespace engine {

// How a drawing is mixed with what lies beneath it: the factors applied to the source (what is
// drawn) and to the destination (what is there). Values follow the usual graphics-library names.
struct BlendFunc {
    enum Factor : unsigned {
        ZERO = 0,
        ONE = 1,
        SRC_COLOR = 0x0300,
        ONE_MINUS_SRC_COLOR = 0x0301,
        SRC_ALPHA = 0x0302,
        ONE_MINUS_SRC_ALPHA = 0x0303,
        DST_ALPHA = 0x0304,
        ONE_MINUS_DST_ALPHA = 0x0305,
        DST_COLOR = 0x0306,
        ONE_MINUS_DST_COLOR = 0x0307,
    };

    unsigned src = ONE;
    unsigned dst = ONE_MINUS_SRC_ALPHA;

    bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    bool operator!=(const BlendFunc& o) const { return !(*this == o); }

    // Pre-multiplied alpha: the default of textures.
    static constexpr BlendFunc alphaPremultiplied() { return BlendFunc{ONE, ONE_MINUS_SRC_ALPHA}; }
    static constexpr BlendFunc alphaNonPremultiplied() { return BlendFunc{SRC_ALPHA, ONE_MINUS_SRC_ALPHA}; }
    // Light adds up: glows and sparks.
    static constexpr BlendFunc additive() { return BlendFunc{SRC_ALPHA, ONE}; }
    static constexpr BlendFunc disable() { return BlendFunc{ONE, ZERO}; }
};

}  // namespace engine
