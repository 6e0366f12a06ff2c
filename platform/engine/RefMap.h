/*
 * Stores raw pointers in a std::map and keeps one reference per entry. Each path that adds an
 * entry retains the value, and each path that drops one releases it. Releases come after the map
 * has been updated, since a release may delete the object and run its destructor.
 */
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace engine {

// A key-ordered dictionary of engine objects that retains its values. V derives from Ref.
template <class K, class V>
class RefMap {
public:
    using const_iterator = typename std::map<K, V*>::const_iterator;

    RefMap() = default;
    RefMap(const RefMap& other) : items_(other.items_) {
        // The copied pointers carry no references yet, so this map takes its own.
        for (auto& entry : items_) entry.second->retain();
    }
    RefMap& operator=(const RefMap& other) {
        if (this != &other) {
            // The copy retains the new values first. After the swap it holds the old ones and
            // releases them as it goes out of scope.
            RefMap copy(other);
            items_.swap(copy.items_);
        }
        return *this;
    }
    ~RefMap() { clear(); }

    // Replaces (and releases) a value already stored under `key`.
    void insert(const K& key, V* object) {
        if (!object) {
            Log::write("RefMap: ignored a null object");
            return;
        }
        // Retained before the old value is released, so storing the same object again under its
        // key cannot delete it.
        object->retain();
        auto found = items_.find(key);
        if (found != items_.end()) {
            V* old = found->second;
            found->second = object;
            old->release();
        } else {
            items_.emplace(key, object);
        }
    }
    // Null when absent.
    V* at(const K& key) const {
        auto found = items_.find(key);
        return found == items_.end() ? nullptr : found->second;
    }
    bool contains(const K& key) const { return items_.count(key) != 0; }
    bool erase(const K& key) {
        auto found = items_.find(key);
        if (found == items_.end()) return false;
        V* old = found->second;
        items_.erase(found);
        old->release();
        return true;
    }
    void clear() {
        // The entries move to a local map first, so a destructor run by a release finds this map
        // already empty.
        std::map<K, V*> old;
        old.swap(items_);
        for (auto& entry : old) entry.second->release();
    }
    std::vector<K> keys() const {
        std::vector<K> result;
        result.reserve(items_.size());
        for (auto& entry : items_) result.push_back(entry.first);
        return result;
    }
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }

private:
    std::map<K, V*> items_;
};

}  // namespace engine
