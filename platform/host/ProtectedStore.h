#pragma once

#include <map>
#include <mutex>
#include <string>

namespace host {

// Secrets (the cached password, purchase receipts) kept apart from the plain settings: one file
// readable by its owner only (0600), replaced atomically on every change (a temporary name, then a
// rename), so a crash leaves the old file or the new one, never half of one. Values never reach
// the log. Thread-safe.
class ProtectedStore {
public:
    // The store of the running program; its file is set by the executable (a temporary folder in tests).
    static ProtectedStore& shared();

    ProtectedStore() = default;
    explicit ProtectedStore(std::string path);

    // Uses another file; what it holds is read on the next access.
    void setPath(const std::string& path);
    const std::string& path() const { return path_; }

    bool get(const std::string& key, std::string* value);
    // False (logged) when no file is set or it cannot be written; the value is then not kept.
    // Keys and values are UTF-8 texts.
    bool set(const std::string& key, const std::string& value);
    bool remove(const std::string& key);

private:
    void loadIfNeeded();
    bool save(const std::map<std::string, std::string>& entries) const;

    mutable std::mutex mutex_;
    std::string path_;
    bool loaded_ = false;
    std::map<std::string, std::string> entries_;
};

}  // namespace host
