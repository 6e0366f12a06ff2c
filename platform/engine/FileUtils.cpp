#include "engine/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/Log.h"

namespace engine {

namespace {
bool isRegularFile(const std::string& path) {
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string withTrailingSlash(const std::string& folder) {
    if (folder.empty() || folder.back() == '/') return folder;
    return folder + "/";
}

std::string parentFolder(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool writeAll(int fd, const char* bytes, size_t size) {
    while (size > 0) {
        ssize_t written = ::write(fd, bytes, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

bool writeAtomically(const FileUtils& files, const char* bytes, size_t size, const std::string& fullPath) {
    if (fullPath.empty()) return false;
    std::string folder = parentFolder(fullPath);
    if (!files.createDirectory(folder)) {
        Log::format("FileUtils: cannot create the folder %s", folder.c_str());
        return false;
    }
    std::string temporary = fullPath + ".tmp-XXXXXX";
    int fd = ::mkstemp(&temporary[0]);
    if (fd < 0) {
        Log::format("FileUtils: cannot create a temporary file beside %s: %s", fullPath.c_str(),
                    std::strerror(errno));
        return false;
    }
    bool ok = writeAll(fd, bytes, size) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(temporary.c_str(), fullPath.c_str()) == 0;
    if (!ok) {
        Log::format("FileUtils: cannot write %s: %s", fullPath.c_str(), std::strerror(errno));
        ::unlink(temporary.c_str());
    }
    return ok;
}
}  // namespace

FileUtils* FileUtils::getInstance() {
    static FileUtils instance;
    return &instance;
}

void FileUtils::setResourceRoot(const std::string& folder) { resourceRoot_ = withTrailingSlash(folder); }

void FileUtils::addSearchPath(const std::string& path, bool front) {
    if (front) {
        searchPaths_.insert(searchPaths_.begin(), path);
    } else {
        searchPaths_.push_back(path);
    }
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) { searchPaths_ = paths; }

bool FileUtils::isAbsolutePath(const std::string& path) { return !path.empty() && path[0] == '/'; }

std::string FileUtils::candidate(const std::string& folder, const std::string& filename) const {
    std::string base = isAbsolutePath(folder) ? withTrailingSlash(folder) : resourceRoot_ + withTrailingSlash(folder);
    return base + filename;
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty()) return "";
    if (isAbsolutePath(filename)) return isRegularFile(filename) ? filename : "";
    for (const std::string& folder : searchPaths_) {
        std::string path = candidate(folder, filename);
        if (isRegularFile(path)) return path;
    }
    std::string path = resourceRoot_ + filename;
    return isRegularFile(path) ? path : "";
}

bool FileUtils::isFileExist(const std::string& filename) const { return !fullPathForFilename(filename).empty(); }

std::string FileUtils::getStringFromFile(const std::string& filename) const {
    std::string path = fullPathForFilename(filename);
    if (path.empty()) return "";
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& filename) const {
    std::string text = getStringFromFile(filename);
    return std::vector<unsigned char>(text.begin(), text.end());
}

bool FileUtils::writeStringToFile(const std::string& content, const std::string& fullPath) const {
    return writeAtomically(*this, content.data(), content.size(), fullPath);
}

bool FileUtils::writeDataToFile(const std::vector<unsigned char>& data, const std::string& fullPath) const {
    return writeAtomically(*this, reinterpret_cast<const char*>(data.data()), data.size(), fullPath);
}

bool FileUtils::removeFile(const std::string& fullPath) const { return ::unlink(fullPath.c_str()) == 0; }

bool FileUtils::createDirectory(const std::string& fullPath) const {
    if (fullPath.empty()) return false;
    struct stat info {};
    if (::stat(fullPath.c_str(), &info) == 0) return S_ISDIR(info.st_mode);
    std::string parent = parentFolder(fullPath);
    if (parent != fullPath && !createDirectory(parent)) return false;
    return ::mkdir(fullPath.c_str(), 0755) == 0 || errno == EEXIST;
}

void FileUtils::setWritablePath(const std::string& folder) { writablePath_ = withTrailingSlash(folder); }

}  // namespace engine
