#include "Controller/MyObj.h"

#include "engine/Log.h"

MyObj::MyObj() = default;

MyObj::~MyObj() = default;

void MyObj::printClassName() {
    engine::Log::format("----------Object : %s --------------------------------", className_.c_str());
}

void MyObj::convert(google::protobuf::Message* message) {
    parse(message);
    if (logAfterParse_) {
        printClassName();
        print();
    }
}

void MyObj::printData() { print(); }
