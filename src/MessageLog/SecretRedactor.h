#pragma once

#include <string>

// Hides the values of secrets in a free text before it is kept, shown or sent: a value written
// after a secret's name and ":" or "=" (also as a JSON pair, quoted or not) becomes "<redacted>".
// Secret names are the identifiers holding pass, otp, pin, receipt, token, pushid, serial,
// cardcode, card_number, phone, wingid or account (but not accountType), in any letter case.
class SecretRedactor {
public:
    static std::string redact(const std::string& text);
};
