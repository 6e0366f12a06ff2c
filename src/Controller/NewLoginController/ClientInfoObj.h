/*
 * Declares a plain store of ten strings and one enum that describe the device and the client. It
 * derives from Ref directly and not from MyObj, because its values come as arguments to create and
 * not from a protocol message. The object is shared by reference count, so a setter call is seen
 * by every holder of the same pointer. There is no lock, which is why the single-thread rule below
 * matters.
 */
#pragma once

#include <string>

#include "data.pb.h"
#include "engine/Ref.h"

// The device and client facts the host reports once the log-in screen asks for them; every log-in
// and versioned request carries some of them. Built and read on the engine's thread.
class ClientInfoObj : public engine::Ref {
public:
    // Holds one reference and is not autoreleased: the log-in controller keeps it.
    static ClientInfoObj* create(const std::string& deviceID, const std::string& version, const std::string& model,
                                 const std::string& os, const std::string& osVersion, const std::string& bundleID,
                                 const std::string& modelDevice, const std::string& softwareVersion,
                                 const std::string& mediaSource, const std::string& campaign, DeviceOSType osType);

    // The string getters return copies, so text read earlier does not follow a later set.
    virtual std::string getDeviceID() const { return deviceID_; }
    virtual void setDeviceID(const std::string& value) { deviceID_ = value; }
    virtual std::string getVersion() const { return version_; }
    virtual void setVersion(const std::string& value) { version_ = value; }
    // Model and modelDevice are filled from separate arguments; setting one leaves the other as it
    // was.
    virtual std::string getModel() const { return model_; }
    virtual void setModel(const std::string& value) { model_ = value; }
    virtual std::string getOs() const { return os_; }
    virtual void setOs(const std::string& value) { os_ = value; }
    virtual std::string getOsVersion() const { return osVersion_; }
    virtual void setOsVersion(const std::string& value) { osVersion_ = value; }
    virtual std::string getBundleID() const { return bundleID_; }
    virtual void setBundleID(const std::string& value) { bundleID_ = value; }
    virtual std::string getModelDevice() const { return modelDevice_; }
    virtual void setModelDevice(const std::string& value) { modelDevice_ = value; }
    virtual std::string getSoftwareVersion() const { return softwareVersion_; }
    virtual void setSoftwareVersion(const std::string& value) { softwareVersion_ = value; }
    virtual std::string getMediaSource() const { return mediaSource_; }
    virtual void setMediaSource(const std::string& value) { mediaSource_ = value; }
    virtual std::string getCampaign() const { return campaign_; }
    virtual void setCampaign(const std::string& value) { campaign_ = value; }
    // Stored apart from the os string: changing one does not update the other, so a caller that
    // changes the system must set both.
    virtual DeviceOSType getDeviceOSType() const { return deviceOSType_; }
    virtual void setDeviceOSType(DeviceOSType value) { deviceOSType_ = value; }

private:
    // Private, so create is the way to get an object and a derived class cannot be constructed.
    ClientInfoObj() = default;

    std::string deviceID_;
    std::string version_;
    std::string model_;
    std::string os_;
    std::string osVersion_;
    std::string bundleID_;
    std::string modelDevice_;
    std::string softwareVersion_;
    std::string mediaSource_;
    std::string campaign_;
    // create overwrites this before it returns the object, so the default is not what tells
    // callers the system.
    DeviceOSType deviceOSType_ = OSTYPE_ANDROID;
};
