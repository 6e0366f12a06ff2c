/*
 * Keeps a map of strings in memory and mirrors it in one JSON file. The file is read at the first
 * access after a path is set. Each change is made on a copy of the map, saved, and swapped in only
 * when the save succeeded, so a failed write leaves the map as it was. get, set and remove hold
 * mutex_ throughout, file work included; loadIfNeeded and save take no lock and rely on that.
 */
#include "host/ProtectedStore.h"

#include <fcntl.h>
#include <jansson.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/Log.h"
#include "host/JsonDeleter.h"

namespace host {

namespace {

bool writeAll(int fd, const char* data, size_t length) {
    while (length > 0) {
        const ssize_t n = ::write(fd, data, length);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        length -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

ProtectedStore& ProtectedStore::shared() {
    static ProtectedStore store;
    return store;
}

ProtectedStore::ProtectedStore(std::string path) : path_(std::move(path)) {}

void ProtectedStore::setPath(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    path_ = path;
    // Forgets the old file's entries, which the next save would otherwise write into the new file.
    loaded_ = false;
    entries_.clear();
}

void ProtectedStore::loadIfNeeded() {
    if (loaded_ || path_.empty()) return;
    // Set before the read, so a missing or unreadable file is tried once and not at each access.
    loaded_ = true;
    entries_.clear();
    json_error_t error;
    JsonPtr root(json_load_file(path_.c_str(), 0, &error));
    if (!root) {
        if (::access(path_.c_str(), F_OK) == 0)
            engine::Log::write("ProtectedStore: the file is unreadable; starting empty");
        return;
    }
    const char* key;
    json_t* value;
    json_object_foreach(root.get(), key, value) {
        if (json_is_string(value)) entries_[key].assign(json_string_value(value), json_string_length(value));
    }
}

bool ProtectedStore::save(const std::map<std::string, std::string>& entries) const {
    JsonPtr root(json_object());
    for (const auto& entry : entries) {
        json_t* value = json_stringn(entry.second.data(), entry.second.size());
        // json_stringn gives null for text that is not UTF-8. json_object_setn_new takes over
        // value even when it fails, so only root needs releasing.
        if (value == nullptr || json_object_setn_new(root.get(), entry.first.data(), entry.first.size(), value) != 0) {
            engine::Log::format("ProtectedStore: \"%s\" is not valid UTF-8; not saved", entry.first.c_str());
            return false;
        }
    }
    char* text = json_dumps(root.get(), JSON_COMPACT | JSON_SORT_KEYS);
    if (text == nullptr) return false;
    std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);

    // Beside the target, since rename is atomic only within one file system. A leftover file is
    // removed first, because O_EXCL refuses a name that exists.
    const std::string temporary = path_ + ".tmp";
    ::unlink(temporary.c_str());
    // Created owner-only from the start: the secret is never readable by others, not even briefly.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        engine::Log::format("ProtectedStore: cannot create the file: %s", std::strerror(errno));
        return false;
    }
    // The umask can take bits from the mode given to open; fchmod sets exactly 0600. fsync comes
    // before the rename, so the final name does not point at data still waiting to be written.
    const bool written =
        ::fchmod(fd, S_IRUSR | S_IWUSR) == 0 && writeAll(fd, text, std::strlen(text)) && ::fsync(fd) == 0;
    ::close(fd);
    if (!written || ::rename(temporary.c_str(), path_.c_str()) != 0) {
        engine::Log::format("ProtectedStore: cannot write the file: %s", std::strerror(errno));
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

bool ProtectedStore::get(const std::string& key, std::string* value) {
    std::lock_guard<std::mutex> lock(mutex_);
    loadIfNeeded();
    const auto found = entries_.find(key);
    // An unknown key leaves value as it was; with no path set, every key is unknown.
    if (found == entries_.end()) return false;
    *value = found->second;
    return true;
}

bool ProtectedStore::set(const std::string& key, const std::string& value) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (path_.empty()) {
        engine::Log::format("ProtectedStore: no file set; \"%s\" not kept", key.c_str());
        return false;
    }
    loadIfNeeded();
    auto changed = entries_;
    changed[key] = value;
    if (!save(changed)) return false;
    entries_.swap(changed);
    return true;
}

bool ProtectedStore::remove(const std::string& key) {
    std::lock_guard<std::mutex> lock(mutex_);
    loadIfNeeded();
    // A key that is not there counts as removed, and the file is not rewritten.
    if (entries_.find(key) == entries_.end()) return true;
    auto changed = entries_;
    changed.erase(key);
    if (!save(changed)) return false;
    entries_.swap(changed);
    return true;
}

}  // namespace host
