/*
 * Writes and reads the count prefix with protobuf's own varint code, so a 300-byte envelope gets
 * the two bytes ac 02.
 */
#include "support/WireFrame.h"

#include <google/protobuf/io/coded_stream.h>

#include <cstdint>

using google::protobuf::io::CodedInputStream;
using google::protobuf::io::CodedOutputStream;

std::string WireFrame::frame(const std::string& envelope) {
    const auto length = static_cast<uint32_t>(envelope.size());
    std::string out(CodedOutputStream::VarintSize32(length), '\0');
    CodedOutputStream::WriteVarint32ToArray(length, reinterpret_cast<uint8_t*>(&out[0]));
    return out + envelope;
}

bool WireFrame::unframe(const std::string& frame, std::string* envelope) {
    CodedInputStream input(reinterpret_cast<const uint8_t*>(frame.data()), static_cast<int>(frame.size()));
    uint32_t length = 0;
    if (!input.ReadVarint32(&length)) return false;
    const size_t prefix = static_cast<size_t>(input.CurrentPosition());
    // The reader accepts up to ten bytes and drops the high bits, while 32 bits need at most five,
    // so a longer prefix is refused here.
    if (prefix > 5 || frame.size() - prefix != length) return false;
    *envelope = frame.substr(prefix);
    return true;
}
