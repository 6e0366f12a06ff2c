#pragma once

#include <string>

// The folder of the player's own files: the engine settings and the protected store.
class SettingsFolder {
public:
    static constexpr const char* kDefaultName = ".dravo";
    static constexpr const char* kSettingsFile = "settings.xml";
    static constexpr const char* kProtectedStoreFile = "protected.store";

    // `folder`, or ~/.dravo when it is empty; created (owner-only) when missing. False, with the reason
    // in `error`, when there is no home folder or the folder cannot be made.
    static bool open(const std::string& folder, SettingsFolder* out, std::string* error);

    // Ends in '/'.
    const std::string& path() const { return path_; }
    std::string settingsFile() const { return path_ + kSettingsFile; }
    std::string protectedStoreFile() const { return path_ + kProtectedStoreFile; }

private:
    std::string path_;
};
