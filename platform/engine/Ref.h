#pragma once

namespace engine {

// Reference-counted base of every engine object. A new object has a count of one; `create`
// functions hand it to the autorelease pool, which releases it at the end of the frame, so the
// caller keeps it only by retaining it or by adding it to a parent.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    // Deletes the object when the count reaches zero.
    void release();
    // Queues one release for the end of the current frame.
    Ref* autorelease();
    unsigned getReferenceCount() const { return referenceCount_; }

protected:
    Ref() = default;

private:
    unsigned referenceCount_ = 1;
};

}  // namespace engine
