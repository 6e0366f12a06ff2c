/*
 * Gathers the machine facts for the client information from system files, the host name and uname.
 * A uname or digest that fails gives an empty string, not an error.
 */
#include "host/DeviceInfo.h"

#include <openssl/evp.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>

namespace host {

// Takes the first source that gives a non-empty first line, then falls back to the host name. The
// buffer's last byte stays zero because gethostname may leave a cut-off name unterminated.
std::string DeviceInfo::machineId() {
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        std::ifstream file(path);
        std::string id;
        if (std::getline(file, id) && !id.empty()) return id;
    }
    char name[256] = {};
    if (::gethostname(name, sizeof(name) - 1) == 0) return name;
    return "";
}

std::string DeviceInfo::deviceIdFor(const std::string& machineId, unsigned userId) {
    const std::string input = "dravo-device:" + machineId + ":" + std::to_string(userId);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digestLength = 0;
    if (EVP_Digest(input.data(), input.size(), digest, &digestLength, EVP_sha256(), nullptr) != 1) return "";
    static const char kDigits[] = "0123456789abcdef";
    std::string hex;
    // Keeps the first 16 of the 32 SHA-256 bytes, two digits each: 0xa7 becomes "a7".
    for (unsigned int i = 0; i < 16 && i < digestLength; ++i) {
        hex += kDigits[digest[i] >> 4];
        hex += kDigits[digest[i] & 0x0f];
    }
    return hex;
}

std::string DeviceInfo::deviceId() { return deviceIdFor(machineId(), static_cast<unsigned>(::getuid())); }

std::string DeviceInfo::model() {
    utsname info{};
    return ::uname(&info) == 0 ? info.machine : "";
}

std::string DeviceInfo::osName() {
    utsname info{};
    return ::uname(&info) == 0 ? info.sysname : "";
}

std::string DeviceInfo::osVersion() {
    utsname info{};
    return ::uname(&info) == 0 ? info.release : "";
}

}  // namespace host
