#pragma once

#include <string>

namespace host {

// Facts about this desktop machine that the desktop host reports as its client information.
class DeviceInfo {
public:
    // Stable per machine and user, and reveals neither: a digest of the machine id and the user id.
    static std::string deviceId();
    // The digest for a given machine id and user id (32 lower-case hexadecimal digits).
    static std::string deviceIdFor(const std::string& machineId, unsigned userId);
    static std::string model();
    static std::string osName();
    static std::string osVersion();

private:
    static std::string machineId();
};

}  // namespace host
