#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace host {

// Splits a byte stream into frames of an unsigned varint32 byte count followed by that many bytes.
// Pure: no I/O, no threads. Bytes may arrive in any chunking; frames come out whole and in order.
// After an error the splitter is finished and refuses further input.
class FrameSplitter {
public:
    enum class Status { Ok, FrameTooLarge, MalformedPrefix };

    static constexpr uint32_t kMaxFrameBytes = 4u * 1024u * 1024u;
    // A varint32 never needs more than five bytes.
    static constexpr size_t kMaxPrefixBytes = 5;

    using FrameHandler = std::function<void(const unsigned char* bytes, size_t length)>;

    explicit FrameSplitter(uint32_t maxFrameBytes = kMaxFrameBytes);

    // Hands every frame completed by these bytes to `onFrame`, in order, and returns the status.
    // Frames completed before an error in the same chunk are still handed over.
    Status feed(const unsigned char* bytes, size_t length, const FrameHandler& onFrame);

    Status status() const { return status_; }
    // Bytes held for a frame that is not complete yet.
    size_t pendingBytes() const { return pending_.size(); }

private:
    enum class Prefix { Complete, Incomplete, Malformed };

    // Reads a prefix at the start of [data, data + length).
    static Prefix readPrefix(const unsigned char* data, size_t length, uint32_t* value, size_t* prefixLength);
    // Consumes whole frames from [data, data + length); returns the bytes consumed.
    size_t splitFrames(const unsigned char* data, size_t length, const FrameHandler& onFrame);

    uint32_t maxFrameBytes_;
    Status status_ = Status::Ok;
    std::vector<unsigned char> pending_;
};

}  // namespace host
