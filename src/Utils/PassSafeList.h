#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

// A list of listeners that may change while a pass over it runs: an entry removed during a pass
// becomes a null placeholder and the list is compacted when the outermost pass ends, so a pass
// never skips or repeats an entry; an entry added during a pass is reached by that pass too.
// Single-threaded.
template <class T>
class PassSafeList {
public:
    // Appends without looking for a duplicate.
    void add(T* entry) { entries_.push_back(entry); }

    // Removes every entry equal to `entry`.
    void remove(T* entry) {
        removeIf([entry](T* listed) { return listed == entry; });
    }

    template <class Predicate>
    void removeIf(Predicate shouldGo) {
        if (depth_ == 0) {
            entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                          [&shouldGo](T* listed) { return listed == nullptr || shouldGo(listed); }),
                           entries_.end());
            return;
        }
        for (T*& listed : entries_) {
            if (listed != nullptr && shouldGo(listed)) {
                listed = nullptr;
                hasRemoved_ = true;
            }
        }
    }

    void clear() {
        removeIf([](T*) { return true; });
    }

    // Calls `call` with every entry in list order.
    template <class Call>
    void forEach(Call call) {
        ++depth_;
        // The end is read again after every call: an entry added by a call is reached too.
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (T* listed = entries_[i]) call(listed);
        }
        if (--depth_ == 0) compact();
    }

    // The entries in list order.
    std::vector<T*> entries() const {
        std::vector<T*> listed;
        std::copy_if(entries_.begin(), entries_.end(), std::back_inserter(listed),
                     [](T* entry) { return entry != nullptr; });
        return listed;
    }

private:
    void compact() {
        if (!hasRemoved_) return;
        entries_.erase(std::remove(entries_.begin(), entries_.end(), nullptr), entries_.end());
        hasRemoved_ = false;
    }

    std::vector<T*> entries_;
    int depth_ = 0;
    bool hasRemoved_ = false;
};
