#pragma once

#include <string>

// A fresh folder under the system's temporary folder, removed with everything in it when the object
// goes away. Tests that write files (settings, downloads) work inside one.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder, ending in '/'.
    const std::string& path() const { return path_; }
    // Writes `content` to `relativePath` inside the folder (creating sub-folders); returns the full path.
    std::string write(const std::string& relativePath, const std::string& content) const;

private:
    std::string path_;
};
