#pragma once

#include "Controller/MyObj.h"

// The kind of special combination a play was; 0 none. The table shows 4 (three consecutive pairs),
// 5 (four of a kind) and 6 (four consecutive pairs); the server defines the others.
using TienLenPunishType = int;

// The special combination of the last play.
class TLPunishObj : public MyObj {
public:
    // From a TLMoveMessage; one reference, held by the caller.
    static TLPunishObj* create(google::protobuf::Message* message);

    virtual TienLenPunishType getTienLenPunishType() const { return type_; }
    virtual void setTienLenPunishType(TienLenPunishType type) { type_ = type; }

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

protected:
    TLPunishObj() = default;

private:
    TienLenPunishType type_ = 0;
};
