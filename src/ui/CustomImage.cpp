/*
 * Refuses empty input before decoding; a negative length cast to size_t would become huge.
 */
#include "ui/CustomImage.h"

bool CustomImage::initWithData(const unsigned char* data, int length) {
    if (data == nullptr || length <= 0) return false;
    return initWithImageData(data, static_cast<size_t>(length));
}
