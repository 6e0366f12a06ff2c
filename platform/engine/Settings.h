#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace engine {

// The persisted key-value settings (sound switch, volumes, language, cached flags...).
//
// Every change is written to the settings file at once: under a temporary name in the same folder, then
// renamed over the old file, so a crash never leaves half a file. The executable sets the file; tests use
// a file in a temporary folder. Until a file is set the values live in memory only.
// Values are kept as text, so a key written as one type reads back as another where the text allows.
class Settings {
public:
    static Settings* getInstance();

    // Loads the values stored in `fullPath` (none when it does not exist) and persists to it from now on.
    void setFilePath(const std::string& fullPath);
    std::string getFilePath() const;

    int getInteger(const std::string& key, int defaultValue = 0) const;
    int64_t getInteger64(const std::string& key, int64_t defaultValue = 0) const;
    float getFloat(const std::string& key, float defaultValue = 0.0f) const;
    double getDouble(const std::string& key, double defaultValue = 0.0) const;
    bool getBool(const std::string& key, bool defaultValue = false) const;
    std::string getString(const std::string& key, const std::string& defaultValue = "") const;
    bool hasKey(const std::string& key) const;

    void setInteger(const std::string& key, int value);
    void setInteger64(const std::string& key, int64_t value);
    void setFloat(const std::string& key, float value);
    void setDouble(const std::string& key, double value);
    void setBool(const std::string& key, bool value);
    void setString(const std::string& key, const std::string& value);
    void remove(const std::string& key);

private:
    Settings() = default;
    void store(const std::string& key, const std::string& text);
    bool lookup(const std::string& key, std::string& text) const;
    void load();
    void persist() const;

    mutable std::mutex mutex_;
    std::string filePath_;
    std::map<std::string, std::string> values_;
};

}  // namespace engine
