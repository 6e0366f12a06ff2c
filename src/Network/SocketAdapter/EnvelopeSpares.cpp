/*
 * Recycles envelopes between the two threads, with one mutex guarding both the spares and the
 * marks of large envelopes. An envelope goes from take through parsing and delivery to giveBack,
 * and markLarge must come before giveBack to have effect. Nothing here clears a spare, so take may
 * return one that still holds its previous content.
 */
#include "Network/SocketAdapter/EnvelopeSpares.h"

#include <algorithm>

#include "dravo.pb.h"

std::unique_ptr<DravoMessage> EnvelopeSpares::take(size_t frameBytes) {
    // A large frame skips the spares, so none of them grows to its size.
    if (frameBytes <= kLargestKeptFrame) {
        std::lock_guard<std::mutex> lock(lock_);
        if (!spare_.empty()) {
            std::unique_ptr<DravoMessage> envelope = std::move(spare_.back());
            spare_.pop_back();
            return envelope;
        }
    }
    return std::make_unique<DravoMessage>();
}

void EnvelopeSpares::markLarge(const DravoMessage* envelope) {
    std::lock_guard<std::mutex> lock(lock_);
    large_.push_back(envelope);
}

void EnvelopeSpares::giveBack(std::vector<std::unique_ptr<DravoMessage>>& delivered) {
    std::lock_guard<std::mutex> lock(lock_);
    for (std::unique_ptr<DravoMessage>& envelope : delivered) {
        if (!envelope || isLarge(envelope.get())) continue;
        if (spare_.size() == kMaxSpares) break;
        spare_.push_back(std::move(envelope));
    }
}

size_t EnvelopeSpares::size() const {
    std::lock_guard<std::mutex> lock(lock_);
    return spare_.size();
}

// Call with lock_ held. A hit also removes the mark, so one mark answers true once.
bool EnvelopeSpares::isLarge(const DravoMessage* envelope) {
    // Large frames are rare: the list is nearly always empty.
    if (large_.empty()) return false;
    const auto found = std::find(large_.begin(), large_.end(), envelope);
    if (found == large_.end()) return false;
    large_.erase(found);
    return true;
}
