/*
 * Wraps a vector of raw pointers and holds one reference for each slot, so an object listed twice
 * is retained twice. Adding retains, removing releases, copying retains everything again, and
 * moving hands the references over without touching the counts. The search methods compare
 * addresses, not contents, and scan from the front.
 */
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace engine {

// An ordered list of engine objects that retains what it holds and releases it when removed.
// T derives from Ref.
template <class T>
class RefVector {
public:
    using const_iterator = typename std::vector<T*>::const_iterator;

    RefVector() = default;
    RefVector(const RefVector& other) : items_(other.items_) { retainAll(); }
    // The references move along with the pointers, so nothing is retained. The source is emptied
    // so that its destructor does not release them a second time.
    RefVector(RefVector&& other) noexcept : items_(std::move(other.items_)) { other.items_.clear(); }
    RefVector& operator=(const RefVector& other) {
        if (this != &other) {
            // The copy retains the new items before the swap. The old ones are released when the
            // copy goes out of scope.
            RefVector copy(other);
            swap(copy);
        }
        return *this;
    }
    RefVector& operator=(RefVector&& other) noexcept {
        if (this != &other) {
            // Releases the items held so far, which the move assignment below would drop without a
            // release.
            clear();
            items_ = std::move(other.items_);
            other.items_.clear();
        }
        return *this;
    }
    ~RefVector() { clear(); }

    void pushBack(T* object) {
        if (!object) {
            Log::write("RefVector: ignored a null object");
            return;
        }
        object->retain();
        items_.push_back(object);
    }
    // Inserts before `index`; an index past the end appends.
    void insert(size_t index, T* object) {
        if (!object) {
            Log::write("RefVector: ignored a null object");
            return;
        }
        object->retain();
        // Clamped to the size: index 9 in a list of 3 becomes 3, which is the end.
        if (index > items_.size()) index = items_.size();
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), object);
    }
    void erase(size_t index) {
        if (index >= items_.size()) return;
        // Kept in a local because the slot is gone by the time the object is released. The release
        // comes last, as it may delete the object.
        T* object = items_[index];
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
        object->release();
    }
    // Removes the first occurrence; false when absent.
    bool eraseObject(const T* object) {
        long index = getIndex(object);
        if (index < 0) return false;
        erase(static_cast<size_t>(index));
        return true;
    }
    void popBack() {
        if (!items_.empty()) erase(items_.size() - 1);
    }
    void replace(size_t index, T* object) {
        if (index >= items_.size() || !object) return;
        // Retained first, so replacing an object with itself does not delete it. A bad index or a
        // null object leaves the list as it was.
        object->retain();
        items_[index]->release();
        items_[index] = object;
    }
    void clear() {
        // Swapped out first, so a destructor run by a release sees an empty list rather than
        // pointers that are being released.
        std::vector<T*> old;
        old.swap(items_);
        for (T* object : old) object->release();
    }
    void swap(RefVector& other) noexcept { items_.swap(other.items_); }
    void reserve(size_t n) { items_.reserve(n); }

    // Null when out of range.
    T* at(size_t index) const { return index < items_.size() ? items_[index] : nullptr; }
    T* front() const { return items_.empty() ? nullptr : items_.front(); }
    T* back() const { return items_.empty() ? nullptr : items_.back(); }
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    bool contains(const T* object) const { return getIndex(object) >= 0; }
    // -1 when absent.
    long getIndex(const T* object) const {
        for (size_t i = 0; i < items_.size(); ++i) {
            if (items_[i] == object) return static_cast<long>(i);
        }
        return -1;
    }
    // Gives the pointers without extra references. A caller that outlives the entry must retain
    // the object itself.
    const std::vector<T*>& items() const { return items_; }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }

private:
    void retainAll() {
        for (T* object : items_) object->retain();
    }
    std::vector<T*> items_;
};

}  // namespace engine
