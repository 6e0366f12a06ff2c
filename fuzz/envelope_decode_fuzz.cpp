// Arbitrary bytes as a delivery from the host: decoding never crashes, and whatever decodes
// re-encodes to bytes that decode again and encode to the same bytes.
#include <google/protobuf/stubs/logging.h>
#include <cstddef>
#include <cstdint>
#include <string>

#include "dravo.pb.h"

namespace {

void ignoreLibraryLog(google::protobuf::LogLevel, const char*, int, const std::string&) {}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Missing required fields and invalid UTF-8 are logged on every such input.
    google::protobuf::SetLogHandler(&ignoreLibraryLog);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    DravoMessage envelope;
    if (!envelope.ParseFromArray(data, static_cast<int>(size))) return 0;

    std::string encoded;
    if (!envelope.SerializeToString(&encoded)) __builtin_trap();
    DravoMessage again;
    if (!again.ParseFromString(encoded)) __builtin_trap();
    std::string reencoded;
    if (!again.SerializeToString(&reencoded) || reencoded != encoded) __builtin_trap();
    return 0;
}
