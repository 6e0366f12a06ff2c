/*
 * Settles on one usable folder, creates it if need be, and writes to the caller's object only once
 * everything has succeeded.
 */
#include "SettingsFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

bool SettingsFolder::open(const std::string& folder, SettingsFolder* out, std::string* error) {
    std::filesystem::path path = folder;
    if (path.empty()) {
        const char* home = std::getenv("HOME");
        if (home == nullptr || *home == '\0') {
            *error = "no home folder (HOME is not set); give one with --settings DIR";
            return false;
        }
        path = std::filesystem::path(home) / kDefaultName;
    }
    std::error_code failure;
    // True only when a folder was really created, so the permissions of one that already existed
    // stay as they are.
    if (std::filesystem::create_directories(path, failure)) {
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace,
                                     failure);
    }
    if (failure || !std::filesystem::is_directory(path, failure)) {
        *error = "cannot use the settings folder " + path.string();
        return false;
    }
    out->path_ = path.string();
    // The file getters append bare names, so the separator is added here, unless the given folder
    // already ended in one.
    if (out->path_.back() != '/') out->path_ += '/';
    return true;
}
