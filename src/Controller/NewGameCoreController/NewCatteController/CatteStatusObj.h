#pragma once

#include <string>

#include "Controller/MyObj.h"
#include "catte.pb.h"

// One player's status at the Catte table, as the server reports it.
class CatteStatusObj : public MyObj {
public:
    // From a CatteStatusMessage; one reference, held by the caller.
    static CatteStatusObj* create(google::protobuf::Message* message);

    virtual int getUserID() const { return userID_; }
    virtual void setUserID(int userId) { userID_ = userId; }
    virtual EnumCatteStatus getStatus() const { return status_; }
    virtual void setStatus(EnumCatteStatus status) { status_ = status; }

    // The model's line of the game log.
    std::string getLogData() const;

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

protected:
    CatteStatusObj() = default;

private:
    int userID_ = 0;
    EnumCatteStatus status_ = STATUS_NORMAL;
};
