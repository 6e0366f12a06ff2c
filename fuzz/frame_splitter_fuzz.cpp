// Feeds arbitrary bytes to the frame splitter, once in chunks and once whole, and checks what a
// reader relies on: the same frames and status whatever the chunking, every frame within the size
// limit and inside the bytes given, frames in order without overlap, and nothing lost or invented
// between the last frame and the bytes held back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "host/FrameSplitter.h"

namespace {

// A small limit lets the fuzzer reach "too large" and whole frames alike.
constexpr uint32_t kLimit = 4096;

using Frames = std::vector<std::vector<uint8_t>>;

void check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // The first byte picks the chunk size; the rest is the stream.
    const size_t chunk = static_cast<size_t>(data[0] % 64) + 1;
    const uint8_t* stream = data + 1;
    const size_t length = size - 1;

    host::FrameSplitter chunked(kLimit);
    Frames chunkedFrames;
    auto chunkedStatus = host::FrameSplitter::Status::Ok;
    for (size_t at = 0; at < length && chunkedStatus == host::FrameSplitter::Status::Ok; at += chunk) {
        const size_t n = at + chunk <= length ? chunk : length - at;
        chunkedStatus = chunked.feed(stream + at, n, [&](const unsigned char* frame, size_t frameLength) {
            check(frameLength <= kLimit);
            chunkedFrames.emplace_back(frame, frame + frameLength);
        });
    }

    host::FrameSplitter whole(kLimit);
    Frames wholeFrames;
    const uint8_t* end = stream;
    const auto wholeStatus = whole.feed(stream, length, [&](const unsigned char* frame, size_t frameLength) {
        check(frame >= end && frame + frameLength <= stream + length);
        end = frame + frameLength;
        wholeFrames.emplace_back(frame, frame + frameLength);
    });

    check(wholeStatus == chunkedStatus);
    check(wholeFrames == chunkedFrames);
    if (wholeStatus == host::FrameSplitter::Status::Ok) {
        check(whole.pendingBytes() == static_cast<size_t>(stream + length - end));
        check(chunked.pendingBytes() == whole.pendingBytes());
        check(whole.pendingBytes() <= kLimit + host::FrameSplitter::kMaxPrefixBytes);
    } else {
        check(whole.pendingBytes() == 0);
    }
    return 0;
}
