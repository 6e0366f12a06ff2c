#pragma once

#include <string>
#include <vector>

namespace google {
namespace protobuf {
class Message;
}
}  // namespace google

// A protocol message printed for a log: the secret fields (passwords, one-time passwords, card codes
// and serials, account and phone numbers, the push token) are masked field by field before the
// message is formatted, so a secret never depends on its name showing in the text; the printed
// text then goes through SecretRedactor as a second net.
class LoggedMessage {
public:
    static constexpr const char* kMask = "<redacted>";

    // One line.
    static std::string print(const google::protobuf::Message& message);
    // The full names ("LoginRequest.pass") of the protocol's fields that hold secrets.
    static const std::vector<std::string>& secretFields();
};
