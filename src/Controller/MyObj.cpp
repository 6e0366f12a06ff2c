/*
 * Shared steps of the models: convert() parses, then logs unless the model or a live QuietEntries
 * has silenced it.
 */
#include "Controller/MyObj.h"

#include "engine/Log.h"

// A depth, not a flag, so nested QuietEntries stay quiet until the outermost one ends.
int MyObj::quietDepth_ = 0;

MyObj::MyObj() = default;

MyObj::~MyObj() = default;

void MyObj::printClassName() {
    engine::Log::format("----------Object : %s --------------------------------", className_.c_str());
}

void MyObj::convert(google::protobuf::Message* message) {
    parse(message);
    // Checked after parse(), so a parse that clears the flag silences its own object.
    if (logAfterParse_ && quietDepth_ == 0) {
        printClassName();
        print();
    }
}

void MyObj::printData() { print(); }
