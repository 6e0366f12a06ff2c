/*
 * Copies the host's values into a new object through the setters, without checking them, so an
 * empty string is stored as it is.
 */
#include "Controller/NewLoginController/ClientInfoObj.h"

// Ten strings stand in a row, so two swapped arguments still compile. Keep the order at every
// call: model is third, while modelDevice is seventh.
ClientInfoObj* ClientInfoObj::create(const std::string& deviceID, const std::string& version, const std::string& model,
                                     const std::string& os, const std::string& osVersion, const std::string& bundleID,
                                     const std::string& modelDevice, const std::string& softwareVersion,
                                     const std::string& mediaSource, const std::string& campaign, DeviceOSType osType) {
    auto* info = new ClientInfoObj();
    info->setDeviceID(deviceID);
    info->setVersion(version);
    info->setModel(model);
    info->setOs(os);
    info->setOsVersion(osVersion);
    info->setBundleID(bundleID);
    info->setModelDevice(modelDevice);
    info->setSoftwareVersion(softwareVersion);
    info->setMediaSource(mediaSource);
    info->setCampaign(campaign);
    info->setDeviceOSType(osType);
    return info;
}
