/*
 * Cuts the stream by keeping the unfinished tail in pending_ between calls. feed runs splitFrames
 * over the new bytes, or over the tail joined with them, and splitFrames gets each count from
 * readPrefix. The first error stays in status_ and ends the work for good. The handler's pointer
 * leads into the caller's bytes or pending_, so it is good only during the call.
 */
#include "host/FrameSplitter.h"

namespace host {

FrameSplitter::FrameSplitter(uint32_t maxFrameBytes) : maxFrameBytes_(maxFrameBytes) {}

FrameSplitter::Prefix FrameSplitter::readPrefix(const unsigned char* data, size_t length, uint32_t* value,
                                                size_t* prefixLength) {
    uint64_t result = 0;
    for (size_t i = 0; i < kMaxPrefixBytes; ++i) {
        if (i == length) return Prefix::Incomplete;
        const unsigned char byte = data[i];
        // Seven bits per byte, lowest group first: 0xAC 0x02 gives 44 + (2 << 7) = 300.
        result |= static_cast<uint64_t>(byte & 0x7f) << (7 * i);
        if ((byte & 0x80) == 0) {
            // Five groups can hold 35 bits, hence the 64-bit sum and this check.
            if (result > UINT32_MAX) return Prefix::Malformed;
            *value = static_cast<uint32_t>(result);
            *prefixLength = i + 1;
            return Prefix::Complete;
        }
    }
    return Prefix::Malformed;
}

size_t FrameSplitter::splitFrames(const unsigned char* data, size_t length, const FrameHandler& onFrame) {
    size_t offset = 0;
    while (status_ == Status::Ok) {
        uint32_t frameLength = 0;
        size_t prefixLength = 0;
        const Prefix prefix = readPrefix(data + offset, length - offset, &frameLength, &prefixLength);
        if (prefix == Prefix::Malformed) {
            status_ = Status::MalformedPrefix;
            break;
        }
        if (prefix == Prefix::Incomplete) break;
        // Refuse an oversized frame as soon as its count is known, before buffering any of it.
        if (frameLength > maxFrameBytes_) {
            status_ = Status::FrameTooLarge;
            break;
        }
        // The prefix was read from these bytes, so the subtraction cannot wrap. An unfinished
        // frame is left whole, and its prefix is read again on the next feed.
        if (length - offset - prefixLength < frameLength) break;
        onFrame(data + offset + prefixLength, frameLength);
        offset += prefixLength + frameLength;
    }
    return offset;
}

FrameSplitter::Status FrameSplitter::feed(const unsigned char* bytes, size_t length, const FrameHandler& onFrame) {
    if (status_ != Status::Ok || length == 0) return status_;
    if (pending_.empty()) {
        // Common case: split straight from the caller's bytes and keep only the unfinished tail.
        const size_t used = splitFrames(bytes, length, onFrame);
        if (status_ == Status::Ok) pending_.assign(bytes + used, bytes + length);
        return status_;
    }
    pending_.insert(pending_.end(), bytes, bytes + length);
    const size_t used = splitFrames(pending_.data(), pending_.size(), onFrame);
    if (status_ != Status::Ok) {
        pending_.clear();
    } else {
        pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(used));
    }
    return status_;
}

}  // namespace host
