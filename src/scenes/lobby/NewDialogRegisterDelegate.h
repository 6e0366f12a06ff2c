#pragma once

#include <string>

// Hears how the registration form's check ended.
class NewDialogRegisterDelegate {
public:
    virtual ~NewDialogRegisterDelegate() = default;
    // At least one field is empty.
    virtual void onRegisterErrorMissingData() = 0;
    // The password and its confirmation differ.
    virtual void onRegisterErrorSamePassword() = 0;
    // Every field is filled and the passwords agree.
    virtual void onRegisterBtnAction(std::string userName, std::string password) = 0;
};
