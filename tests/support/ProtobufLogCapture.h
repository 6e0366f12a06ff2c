#pragma once

#include <google/protobuf/stubs/logging.h>
#include <string>
#include <vector>

// Collects the protocol library's log lines while alive (for example its UTF-8 complaints),
// and restores the previous handler afterwards. One capture at a time per process.
class ProtobufLogCapture {
public:
    ProtobufLogCapture();
    ~ProtobufLogCapture();
    ProtobufLogCapture(const ProtobufLogCapture&) = delete;
    ProtobufLogCapture& operator=(const ProtobufLogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    size_t countContaining(const std::string& fragment) const;
    void clear() { lines_.clear(); }

private:
    static void handle(google::protobuf::LogLevel level, const char* filename, int line, const std::string& message);

    std::vector<std::string> lines_;
    google::protobuf::LogHandler* previous_;
};
