/*
 * Prints a protocol message as one line of text with its secrets hidden. The message is copied,
 * the copy is walked through reflection and masked at every depth, and only then is it formatted
 * and passed through the text redactor. The caller's message is never changed.
 */
#include "MessageLog/LoggedMessage.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/text_format.h>

#include <algorithm>
#include <memory>

#include "MessageLog/SecretRedactor.h"

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

bool isSecret(const FieldDescriptor* field) {
    const std::vector<std::string>& secrets = LoggedMessage::secretFields();
    // Compares the full name, so a field called pass is masked in the listed messages only. A new
    // secret field in the protocol needs its own entry in secretFields.
    return std::find(secrets.begin(), secrets.end(), field->full_name()) != secrets.end();
}

void maskSecretField(Message* message, const Reflection* reflection, const FieldDescriptor* field) {
    if (field->cpp_type() != FieldDescriptor::CPPTYPE_STRING) {
        // A field that is not a string cannot hold the mask text, so it is cleared and does not
        // appear in the output.
        reflection->ClearField(message, field);
        return;
    }
    if (!field->is_repeated()) {
        reflection->SetString(message, field, LoggedMessage::kMask);
        return;
    }
    for (int i = 0; i < reflection->FieldSize(*message, field); ++i) {
        reflection->SetRepeatedString(message, field, i, LoggedMessage::kMask);
    }
}

void maskSecrets(Message* message) {
    const Reflection* reflection = message->GetReflection();
    std::vector<const FieldDescriptor*> fields;
    // ListFields reports only fields that are set, so masking adds nothing that was absent. The
    // list is taken before the loop, which lets fields be cleared on the way.
    reflection->ListFields(*message, &fields);
    for (const FieldDescriptor* field : fields) {
        // Tested before descending, so a listed field that is itself a message is removed whole.
        if (isSecret(field)) {
            maskSecretField(message, reflection, field);
        } else if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE && field->is_repeated()) {
            for (int i = 0; i < reflection->FieldSize(*message, field); ++i) {
                maskSecrets(reflection->MutableRepeatedMessage(message, field, i));
            }
        } else if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
            maskSecrets(reflection->MutableMessage(message, field));
        }
    }
}

}  // namespace

const std::vector<std::string>& LoggedMessage::secretFields() {
    static const std::vector<std::string> kFields = {
        "LoginRequest.pass",
        "CreateProfileRequest.pass",
        "DeviceInfo.pushid",
        "PasswordMsg.password",
        "PasswordMsg.oldPass",
        "ActiveAccountMsg.WingID",
        "ActiveAccountMsg.phone",
        "ActiveAccountMsg.otp",
        "VerifyPurchaseRequest.code",
        "VerifyPurchaseRequest.serial",
        "GetPackageInfoResponse.wingid",
    };
    return kFields;
}

std::string LoggedMessage::print(const Message& message) {
    // New makes an empty message of the same concrete class, which CopyFrom requires.
    std::unique_ptr<Message> masked(message.New());
    masked->CopyFrom(message);
    maskSecrets(masked.get());
    google::protobuf::TextFormat::Printer printer;
    printer.SetSingleLineMode(true);
    // Leaves UTF-8 text such as Vietnamese letters readable instead of printing it as octal
    // escapes.
    printer.SetUseUtf8StringEscaping(true);
    std::string text;
    printer.PrintToString(*masked, &text);
    return SecretRedactor::redact(text);
}
