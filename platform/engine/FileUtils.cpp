/*
 * Finds files by name, reads them, writes them atomically and parses XML property lists into Value
 * trees. Reads resolve a name through fullPathForFilename, which tries the search paths in order
 * and then the resource root; writes and removals take the path as given. Both writers share
 * writeAtomically, and the property-list getters share readPlist, which descends recursively
 * through dictionaries and arrays. Failed lookups and reads come back as empty results, failed
 * writes as false.
 */
#include "engine/FileUtils.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <tinyxml2.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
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

// The result is not empty even for a bare name: "a" gives ".", "/a" gives "/" and "a/b" gives "a".
std::string parentFolder(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool writeAll(int fd, const char* bytes, size_t size) {
    // write may take only part of the bytes, so the loop moves on by what was written; a call
    // interrupted by a signal is simply repeated.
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
    // The temporary file sits in the target's own folder because rename replaces a file in one
    // step only within one filesystem. Readers see either the old content or the new, not a
    // half-written file.
    std::string temporary = fullPath + ".tmp-XXXXXX";
    int fd = ::mkstemp(&temporary[0]);
    if (fd < 0) {
        Log::format("FileUtils: cannot create a temporary file beside %s: %s", fullPath.c_str(), std::strerror(errno));
        return false;
    }
    // The data is flushed to disk before the rename, so that a crash does not leave the final name
    // on incomplete content.
    bool ok = writeAll(fd, bytes, size) && ::fsync(fd) == 0;
    // close comes first in the expression so that the descriptor is closed even when writing
    // failed.
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(temporary.c_str(), fullPath.c_str()) == 0;
    if (!ok) {
        Log::format("FileUtils: cannot write %s: %s", fullPath.c_str(), std::strerror(errno));
        ::unlink(temporary.c_str());
    }
    return ok;
}
// Property lists nest dictionaries and arrays; a deeper file is refused rather than recursed into.
constexpr int kMaxPlistDepth = 64;

std::string decodeBase64(const char* text) {
    std::string compact;
    for (const char* c = text; c && *c; ++c) {
        if (!std::isspace(static_cast<unsigned char>(*c))) compact.push_back(*c);
    }
    // Base64 comes in groups of four characters; another length is treated as malformed and gives
    // an empty string, as does empty input.
    if (compact.empty() || compact.size() % 4 != 0) return "";
    std::string bytes(compact.size() / 4 * 3, '\0');
    int written =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(&bytes[0]),
                        reinterpret_cast<const unsigned char*>(compact.data()), static_cast<int>(compact.size()));
    if (written < 0) return "";
    // EVP_DecodeBlock counts padding as zero bytes, so they are cut off here: "QQ==" decodes to 3
    // bytes, 2 of them are padding, and "A" remains.
    size_t padding = 0;
    if (compact.back() == '=') ++padding;
    if (compact.size() >= 2 && compact[compact.size() - 2] == '=') ++padding;
    bytes.resize(static_cast<size_t>(written) - padding);
    return bytes;
}

bool readPlistValue(const tinyxml2::XMLElement* element, int depth, Value& out);

bool readPlistDict(const tinyxml2::XMLElement* element, int depth, ValueMap& out) {
    for (const auto* child = element->FirstChildElement(); child; child = child->NextSiblingElement()) {
        // Children must alternate between a key and its value. The loop body steps from key to
        // value and the loop header on to the next key; a key without a value fails the whole
        // dictionary. A repeated key keeps the last value.
        if (std::strcmp(child->Name(), "key") != 0) return false;
        const char* key = child->GetText();
        child = child->NextSiblingElement();
        if (!child) return false;
        Value value;
        if (!readPlistValue(child, depth + 1, value)) return false;
        out[key ? key : ""] = std::move(value);
    }
    return true;
}

bool readPlistArray(const tinyxml2::XMLElement* element, int depth, ValueVector& out) {
    for (const auto* child = element->FirstChildElement(); child; child = child->NextSiblingElement()) {
        Value value;
        if (!readPlistValue(child, depth + 1, value)) return false;
        out.push_back(std::move(value));
    }
    return true;
}

// Picks the Value type by the element's tag name. out is assigned only on success, and an unknown
// tag at any level makes the whole read fail.
bool readPlistValue(const tinyxml2::XMLElement* element, int depth, Value& out) {
    // The root is at depth 0 and each container adds 1, so depth 64 is still read and 65 is
    // refused.
    if (depth > kMaxPlistDepth) return false;
    const char* name = element->Name();
    const char* text = element->GetText();
    if (std::strcmp(name, "dict") == 0) {
        ValueMap map;
        if (!readPlistDict(element, depth, map)) return false;
        out = Value(std::move(map));
    } else if (std::strcmp(name, "array") == 0) {
        ValueVector vector;
        if (!readPlistArray(element, depth, vector)) return false;
        out = Value(std::move(vector));
    } else if (std::strcmp(name, "string") == 0 || std::strcmp(name, "date") == 0) {
        out = Value(std::string(text ? text : ""));
    } else if (std::strcmp(name, "integer") == 0) {
        // Numbers that fit 32 bits become int and others int64_t: 2147483647 is an int, 2147483648
        // is not.
        long long number = text ? std::strtoll(text, nullptr, 10) : 0;
        if (number >= INT32_MIN && number <= INT32_MAX) {
            out = Value(static_cast<int>(number));
        } else {
            out = Value(static_cast<int64_t>(number));
        }
    } else if (std::strcmp(name, "real") == 0) {
        out = Value(text ? std::strtod(text, nullptr) : 0.0);
    } else if (std::strcmp(name, "true") == 0) {
        out = Value(true);
    } else if (std::strcmp(name, "false") == 0) {
        out = Value(false);
    } else if (std::strcmp(name, "data") == 0) {
        out = Value(decodeBase64(text));
    } else {
        return false;
    }
    return true;
}

// The value under the <plist> root (or the root element itself when the file has no <plist>).
bool readPlist(const char* data, size_t size, Value& out) {
    tinyxml2::XMLDocument document;
    if (!data || document.Parse(data, size) != tinyxml2::XML_SUCCESS) return false;
    const tinyxml2::XMLElement* root = document.RootElement();
    if (root && std::strcmp(root->Name(), "plist") == 0) root = root->FirstChildElement();
    return root && readPlistValue(root, 0, out);
}

Value readPlistFile(const FileUtils& files, const std::string& filename) {
    std::string content = files.getStringFromFile(filename);
    Value value;
    // Empty content can mean a missing or an empty file, so existence is checked to log the right
    // reason.
    if (content.empty() && !files.isFileExist(filename)) {
        Log::once("plist:" + filename, "FileUtils: property list not found: " + filename);
    } else if (!readPlist(content.data(), content.size(), value)) {
        Log::once("plist:" + filename, "FileUtils: not a readable property list: " + filename);
        value = Value();
    }
    return value;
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
    // A relative search folder hangs under the resource root: root "res/", folder "hd" and file
    // "a.png" give "res/hd/a.png". An empty folder stands for the root itself.
    std::string base = isAbsolutePath(folder) ? withTrailingSlash(folder) : resourceRoot_ + withTrailingSlash(folder);
    return base + filename;
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty()) return "";
    // An absolute name skips the search paths and must name a regular file.
    if (isAbsolutePath(filename)) return isRegularFile(filename) ? filename : "";
    // The first match wins, so a folder added with front set overrides the same file name in later
    // ones.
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
    // Missing parents are made first; the recursion ends at an existing folder, or at "/" or ".",
    // which are their own parents.
    if (parent != fullPath && !createDirectory(parent)) return false;
    // EEXIST counts as success because the folder may have appeared since the check above, or
    // through the recursion when the path ends in a slash.
    return ::mkdir(fullPath.c_str(), 0755) == 0 || errno == EEXIST;
}

ValueMap FileUtils::getValueMapFromFile(const std::string& filename) const {
    Value value = readPlistFile(*this, filename);
    // A property list whose root is not a dictionary gives an empty map, just like a missing file.
    return value.getType() == Value::Type::Map ? value.asValueMap() : ValueMap();
}

ValueVector FileUtils::getValueVectorFromFile(const std::string& filename) const {
    Value value = readPlistFile(*this, filename);
    return value.getType() == Value::Type::Vector ? value.asValueVector() : ValueVector();
}

ValueMap FileUtils::getValueMapFromData(const char* data, size_t size) const {
    Value value;
    if (!readPlist(data, size, value) || value.getType() != Value::Type::Map) {
        Log::write("FileUtils: the data is not a property list dictionary");
        return ValueMap();
    }
    return value.asValueMap();
}

// The trailing slash lets a file name be appended directly; an empty folder stays empty.
void FileUtils::setWritablePath(const std::string& folder) { writablePath_ = withTrailingSlash(folder); }

}  // namespace engine
