#pragma once

#include <string>

#include "engine/Ref.h"

namespace google {
namespace protobuf {
class Message;
}  // namespace protobuf
}  // namespace google

// Base of every model object: a controller turns each protocol message it keeps into one of these
// before a screen sees it.
//
// A model's static create(message) returns a new object with one reference held by the caller (it is
// not handed to the autorelease pool). Fields are read and written only through the get/set pairs; a
// get of a list returns a copy, a get of an object returns the stored pointer.
class MyObj : public engine::Ref {
public:
    ~MyObj() override;

    // Logs the class name; a subclass stores its own name first (setClassName) and then calls this.
    virtual void printClassName();
    // Fills the fields from `message`, which must be of the class the model expects.
    virtual void parse(google::protobuf::Message* message) = 0;
    // Logs the fields.
    virtual void print() = 0;

    // Fills the fields, then logs the model when the log-after-parse flag is set and no
    // QuietEntries is alive.
    void convert(google::protobuf::Message* message);

    // While one is alive, the models made log nothing after their parse: a list read from one
    // answer logs one line for all its entries instead of one per entry. Engine's thread only.
    class QuietEntries {
    public:
        QuietEntries() { ++quietDepth_; }
        ~QuietEntries() { --quietDepth_; }
        QuietEntries(const QuietEntries&) = delete;
        QuietEntries& operator=(const QuietEntries&) = delete;
    };
    void printData();

    const std::string& getClassName() const { return className_; }

protected:
    MyObj();
    void setClassName(const std::string& name) { className_ = name; }
    // A model that arrives too often to be logged clears this in its parse.
    void setLogAfterParse(bool on) { logAfterParse_ = on; }

private:
    std::string className_;
    bool logAfterParse_ = true;
    static int quietDepth_;
};
