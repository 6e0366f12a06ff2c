#pragma once

#include "engine/Image.h"

// A picture decoded from downloaded bytes. Only PNG and JPEG are decoded: the bytes come from
// addresses the server or other players give.
class CustomImage : public engine::Image {
public:
    // False for no data, a length of 0 or less, or bytes that are not a whole PNG or JPEG picture.
    bool initWithData(const unsigned char* data, int length);
};
