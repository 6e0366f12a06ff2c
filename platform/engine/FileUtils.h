#pragma once

#include <string>
#include <vector>

#include "engine/Value.h"

namespace engine {

// Finds and reads the asset files and writes the program's own files.
//
// A relative file name is looked up in the search paths in order, then in the resource root itself;
// a relative search path lies under the resource root (the executable sets the root; by default it is
// the current folder). An absolute name is used as it is. The first regular file found wins.
class FileUtils {
public:
    static FileUtils* getInstance();

    void setResourceRoot(const std::string& folder);
    const std::string& getResourceRoot() const { return resourceRoot_; }

    void addSearchPath(const std::string& path, bool front = false);
    void setSearchPaths(const std::vector<std::string>& paths);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    // The path of the first matching file, or "" when there is none.
    std::string fullPathForFilename(const std::string& filename) const;
    bool isFileExist(const std::string& filename) const;
    static bool isAbsolutePath(const std::string& path);

    // The whole file, or empty when it cannot be found or read.
    std::string getStringFromFile(const std::string& filename) const;
    std::vector<unsigned char> getDataFromFile(const std::string& filename) const;

    // A property list (XML) read into values: dict, array, string, integer, real, true, false, date
    // (as text) and data (decoded). An unreadable or malformed file yields an empty result, logged
    // once; a root of the other kind yields an empty result too.
    ValueMap getValueMapFromFile(const std::string& filename) const;
    ValueVector getValueVectorFromFile(const std::string& filename) const;
    ValueMap getValueMapFromData(const char* data, size_t size) const;

    // Writes the whole file under a temporary name in the same folder and renames it into place, so a
    // crash leaves either the old file or the new one, never half a file. Creates missing folders.
    bool writeStringToFile(const std::string& content, const std::string& fullPath) const;
    bool writeDataToFile(const std::vector<unsigned char>& data, const std::string& fullPath) const;
    bool removeFile(const std::string& fullPath) const;
    bool createDirectory(const std::string& fullPath) const;

    // The folder the program may write to, ending in '/'. The executable sets it; tests use a
    // temporary folder. By default it is the current folder.
    std::string getWritablePath() const { return writablePath_; }
    void setWritablePath(const std::string& folder);

private:
    FileUtils() = default;
    std::string candidate(const std::string& folder, const std::string& filename) const;

    std::string resourceRoot_;
    std::vector<std::string> searchPaths_;
    std::string writablePath_ = "./";
};

}  // namespace engine
