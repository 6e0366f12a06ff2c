#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

class DravoMessage;

// Delivered envelopes kept to parse into again: a parse into a kept envelope reuses its
// sub-messages and texts, so a steady stream or a burst allocates nothing once the spares exist,
// and the host's thread does not allocate what the engine's thread frees. A frame above
// kLargestKeptFrame bytes gets an envelope of its own that is freed after its pass, so its memory
// never stays resident; at most kMaxSpares envelopes are kept.
//
// take and markLarge run on the host's thread, giveBack on the engine's.
class EnvelopeSpares {
public:
    static constexpr size_t kLargestKeptFrame = 16 * 1024;
    static constexpr size_t kMaxSpares = 16384;

    // An envelope to parse a frame of `frameBytes` into: a spare when the frame is small enough.
    std::unique_ptr<DravoMessage> take(size_t frameBytes);
    // The envelope a large frame was parsed into, about to be handed on: it is freed, not kept.
    void markLarge(const DravoMessage* envelope);
    // Keeps what may be kept of the delivered envelopes; the rest are freed with the vector.
    void giveBack(std::vector<std::unique_ptr<DravoMessage>>& delivered);
    size_t size() const;

private:
    bool isLarge(const DravoMessage* envelope);

    mutable std::mutex lock_;
    std::vector<std::unique_ptr<DravoMessage>> spare_;
    std::vector<const DravoMessage*> large_;
};
