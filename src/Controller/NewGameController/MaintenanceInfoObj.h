#pragma once

#include "Controller/MyObj.h"

// A maintenance notice. Nothing shows it yet.
class MaintenanceInfoObj : public MyObj {
public:
    // From a MaintenanceInfo; one reference, held by the caller.
    static MaintenanceInfoObj* create(google::protobuf::Message* message);

    virtual int getModuleID() const { return moduleID_; }
    virtual void setModuleID(int moduleID) { moduleID_ = moduleID; }
    virtual int getTimeShutDown() const { return timeShutDown_; }
    virtual void setTimeShutDown(int time) { timeShutDown_ = time; }

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

protected:
    MaintenanceInfoObj() = default;

private:
    int moduleID_ = 0;
    int timeShutDown_ = 0;
};
