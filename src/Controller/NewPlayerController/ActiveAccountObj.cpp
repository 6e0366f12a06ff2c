/*
 * Copies an account-activation message into fields and can log them without the identifying
 * values. The wing id, phone and OTP show in print just as present or absent, so a new secret
 * field must go through masked as well.
 */
#include "Controller/NewPlayerController/ActiveAccountObj.h"

#include "engine/Log.h"
#include "player.pb.h"

namespace {

// Says whether a secret is there without showing it.
const char* masked(const std::string& secret) { return secret.empty() ? "" : "<redacted>"; }

}  // namespace

ActiveAccountObj* ActiveAccountObj::create(google::protobuf::Message* message) {
    auto* activation = new ActiveAccountObj();
    activation->convert(message);
    return activation;
}

void ActiveAccountObj::printClassName() {
    setClassName("ActiveAccountObj");
    MyObj::printClassName();
}

void ActiveAccountObj::parse(google::protobuf::Message* message) {
    const auto* activation = dynamic_cast<const ActiveAccountMsg*>(message);
    // A null message ends here too, because the cast of null is null; the fields keep what they
    // had.
    if (!activation) {
        engine::Log::write("ActiveAccountObj::parse: not an ActiveAccountMsg, activation left empty");
        return;
    }
    setWingID(activation->wingid());
    setPhone(activation->phone());
    setOTP(activation->otp());
    // The flag for the OTP dialog comes from the message's success field, not from one of its own
    // name.
    setIsShowDialogOTP(activation->success());
    setIsShowDialogActive(activation->isshowactivedlg());
}

void ActiveAccountObj::print() {
    engine::Log::format("wing_id : %s", masked(wingID_));
    engine::Log::format("phone : %s", masked(phone_));
    engine::Log::format("otp : %s", masked(otp_));
    engine::Log::format("is_show_dialog_otp : %d", isShowDialogOTP_ ? 1 : 0);
    engine::Log::format("is_show_dialog_active : %d", isShowDialogActive_ ? 1 : 0);
}
