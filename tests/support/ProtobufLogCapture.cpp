/*
 * Feeds protobuf's process-wide log handler into the live capture through g_active, since the
 * handler is a plain function pointer and cannot carry an object.
 */
#include "support/ProtobufLogCapture.h"

namespace {
ProtobufLogCapture* g_active = nullptr;
}

ProtobufLogCapture::ProtobufLogCapture() {
    // Set before the handler is installed, so even the first line finds its capture.
    g_active = this;
    previous_ = google::protobuf::SetLogHandler(&ProtobufLogCapture::handle);
}

ProtobufLogCapture::~ProtobufLogCapture() {
    google::protobuf::SetLogHandler(previous_);
    g_active = nullptr;
}

size_t ProtobufLogCapture::countContaining(const std::string& fragment) const {
    size_t n = 0;
    for (const auto& l : lines_) {
        if (l.find(fragment) != std::string::npos) ++n;
    }
    return n;
}

void ProtobufLogCapture::handle(google::protobuf::LogLevel, const char*, int, const std::string& message) {
    if (g_active) g_active->lines_.push_back(message);
}
