#pragma once

namespace engine {

// A member that holds its own reference to an engine object (T derives from Ref) and releases it
// when replaced or destroyed.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(const RefPtr&) = delete;
    RefPtr& operator=(const RefPtr&) = delete;
    ~RefPtr() {
        if (object_ != nullptr) object_->release();
    }

    // Holds `object` with a reference of its own: the new one is retained, the old one released
    // (in that order, so handing the same object again keeps it alive).
    void reset(T* object = nullptr) {
        if (object != nullptr) object->retain();
        replace(object);
    }

    // Holds `object`, taking over the reference the caller had (as a model's create hands over).
    // The object held already stays as it is.
    void adopt(T* object) {
        if (object != object_) replace(object);
    }

    T* get() const { return object_; }
    operator T*() const { return object_; }
    T* operator->() const { return object_; }

private:
    void replace(T* object) {
        T* previous = object_;
        object_ = object;
        if (previous != nullptr) previous->release();
    }

    T* object_ = nullptr;
};

}  // namespace engine
