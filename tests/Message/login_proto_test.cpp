// The log-in area: exact encodings, the zig-zag results, required sets, the version default.
#include <gtest/gtest.h>

#include "Message/SchemaProbe.h"
#include "login.pb.h"
#include "support/WireConformance.h"

using google::protobuf::FieldDescriptor;
using Strings = std::vector<std::string>;

namespace {

// Reached through LoginMessage, though any message of the file would lead to the same descriptor.
const google::protobuf::FileDescriptor* loginFile() { return LoginMessage::descriptor()->file(); }

// pushid "" (no token yet), OSTYPE_ANDROID, handset "m", deviceid "d1", bundle "b": fourteen bytes.
const std::string kDevice = "0a 00 10 01 1a 01 6d 22 02 64 31 2a 01 62";
// Fits only LoginRequest, where version is field 4. In CreateProfileRequest it is field 6, so
// those rows spell out 32 05 and the text themselves.
const std::string kVersion = "22 05 31 2e 30 2e 30";  // field 4, "1.0.0"

// Must stay in step with kDevice, its encoded form. A change in size also alters the 0e written
// before kDevice and the lengths of the area messages around it, 1d for the log-in and 23 for the
// profile request.
void fillDevice(DeviceInfo& d) {
    d.set_pushid("");
    d.set_ostype(OSTYPE_ANDROID);
    d.set_handset("m");
    d.set_deviceid("d1");
    d.set_bundle("b");
}

// The open id repeats the device id, and pass is left unset. The encoded size is 2 + 4 + 16 + 7 =
// 29 bytes, the 1d in the area message.
void fillGuestLogin(LoginRequest& r) {
    r.set_accounttype(GUEST);
    r.set_openid("d1");
    fillDevice(*r.mutable_deviceinfo());
    r.set_version("1.0.0");
}

// Avatar and pass are set to empty texts on purpose: this makes them present, so they appear as 22
// 00 and 3a 00. The size is 3 + 3 + 2 + 2 + 16 + 7 + 2 = 35 bytes, hex 23.
void fillRegistration(CreateProfileRequest& r) {
    r.set_username("u");
    r.set_openid("u");
    r.set_accounttype(USER_PASS);
    r.set_avatar("");
    fillDevice(*r.mutable_deviceinfo());
    r.set_version("1.0.0");
    r.set_pass("");
}

}  // namespace

TEST(LoginProtoTest, FileLayout) {
    EXPECT_EQ(SchemaProbe::layout(loginFile()),
              "imports: data.proto | messages: ReconnectInfo DeviceInfo DailyRewardInfo CreateProfileRequest "
              "CreateProfileResponse LoginRequest LoginResponse LoginMessage | enums: LoginCommand");
}

TEST(LoginProtoTest, EncodesRequestsExactly) {
    WireConformance::runWireCases({
        {"device record without a push token", WireConformance::make<DeviceInfo>(fillDevice), kDevice},
        {"guest log-in: no pass, version sent although it is the default",
         WireConformance::make<LoginRequest>(fillGuestLogin), "08 04 12 02 64 31 1a 0e " + kDevice + " " + kVersion},
        {"user-name log-in carries the password as typed", WireConformance::make<LoginRequest>([](LoginRequest& r) {
             r.set_accounttype(USER_PASS);
             r.set_openid("u");
             fillDevice(*r.mutable_deviceinfo());
             r.set_version("1.0.0");
             // The blank is sent as it is, byte 20, between 70 and 77; nothing is trimmed or
             // escaped.
             r.set_pass("p w");
         }),
         "08 05 12 01 75 1a 0e " + kDevice + " " + kVersion + " 2a 03 70 20 77"},
        {"log-in request in its area message", WireConformance::make<LoginMessage>([](LoginMessage& m) {
             m.set_command(LOGIN_REQUEST);
             fillGuestLogin(*m.mutable_msgloginrequest());
         }),
         "08 01 12 1d 08 04 12 02 64 31 1a 0e " + kDevice + " " + kVersion},
        {"log-out has no payload", WireConformance::make<LoginMessage>([](LoginMessage& m) { m.set_command(LOGOUT); }),
         "08 03"},
        {"registration: all seven fields, empty texts included",
         WireConformance::make<CreateProfileRequest>(fillRegistration),
         "0a 01 75 12 01 75 18 05 22 00 2a 0e " + kDevice + " 32 05 31 2e 30 2e 30 3a 00"},
        {"profile request in its area message", WireConformance::make<LoginMessage>([](LoginMessage& m) {
             m.set_command(CREATE_PLAYER_PROFILE);
             fillRegistration(*m.mutable_createprofilerequest());
         }),
         "08 04 22 23 0a 01 75 12 01 75 18 05 22 00 2a 0e " + kDevice + " 32 05 31 2e 30 2e 30 3a 00"},
    });
}

TEST(LoginProtoTest, EncodesAnswersExactly) {
    // Builds an answer that holds only a result. Result is a zig-zag field: n >= 0 is sent as 2n
    // and a negative n as -2n - 1, so 0, -1, 1, -2 become 0, 1, 2, 3. The value is captured by
    // copy, so the builder does not depend on this lambda's parameter.
    auto result = [](int value) {
        return WireConformance::make<LoginResponse>([value](LoginResponse& r) { r.set_result(value); });
    };
    // The same for the profile answer, whose userid is zig-zag encoded too: -2 is sent as 03.
    // Declared as a plain int32, it would take ten bytes.
    auto profile = [](int userid) {
        return WireConformance::make<CreateProfileResponse>(
            [userid](CreateProfileResponse& r) { r.set_userid(userid); });
    };
    WireConformance::runWireCases({
        {"refused log-in: -1 is one byte", result(-1), "08 01"},
        {"log-in result 0", result(0), "08 00"},
        {"log-in result 1", result(1), "08 02"},
        {"log-in result -2", result(-2), "08 03"},
        {"profile refused", profile(-1), "08 01"},
        {"display name needed", profile(-2), "08 03"},
        {"profile refused with a text", WireConformance::make<CreateProfileResponse>([](CreateProfileResponse& r) {
             r.set_userid(-1);
             r.mutable_info()->add_lang("e");
         }),
         "08 01 12 03 0a 01 65"},
        {"refused log-in with a text per language", WireConformance::make<LoginResponse>([](LoginResponse& r) {
             r.set_result(-1);
             // The texts carry no language tag of their own, so only their order, which the
             // encoding keeps, can tell them apart. Three entries of 4 bytes give the length 0c.
             for (const char* text : {"e1", "e2", "e3"}) r.mutable_error()->add_lang(text);
         }),
         "08 01 1a 0c 0a 02 65 31 0a 02 65 32 0a 02 65 33"},
        {"accepted log-in with player and daily reward", WireConformance::make<LoginResponse>([](LoginResponse& r) {
             r.set_result(1);
             r.set_deviceid("d1");
             r.mutable_playerinfo()->set_userid(7);
             // The second call to the mutable accessor returns the same sub-message, so userid and
             // username end up in one player record.
             r.mutable_playerinfo()->set_username("ab");
             DailyRewardInfo* reward = r.mutable_dailyreward();
             reward->add_freemoneyreward(1000);
             // Rewards are plain varints, not zig-zag: 1000 is 7 * 128 + 104, sent as e8 07, and
             // 2000 is 15 * 128 + 80, sent as d0 0f. The reward record is 3 + 3 + 3 + 2 = 11
             // bytes, the 0b after tag 2a.
             reward->add_freemoneyreward(2000);
             reward->set_freemoneyreceive(1000);
             reward->set_freemoneyreceiveidx(1);
         }),
         "08 02 12 02 64 31 22 06 08 07 12 02 61 62 2a 0b 08 e8 07 08 d0 0f 10 e8 07 18 01"},
        {"reconnect: log-in answer and game id", WireConformance::make<LoginMessage>([](LoginMessage& m) {
             m.set_command(RECONNECT_GAME);
             // Result is required, so it has to be set even to 0; creating the answer without it
             // would leave the whole message incomplete.
             m.mutable_msgloginresponse()->set_result(0);
             m.mutable_reconnectinfo()->set_gameid(13);
         }),
         "08 05 1a 02 08 00 32 02 08 0d"},
        {"profile answer in its area message", WireConformance::make<LoginMessage>([](LoginMessage& m) {
             m.set_command(CREATE_PLAYER_PROFILE);
             m.mutable_createprofileresponse()->set_userid(-2);
         }),
         "08 04 2a 02 08 03"},
    });
}

TEST(LoginProtoTest, WidthsAreAsDeclared) {
    // Both ends must agree on these two fields. The bytes do not show the difference: a reader
    // that took them as int32 would accept 01 and see 1 instead of -1.
    EXPECT_EQ(SchemaProbe::fieldsOfType(loginFile(), FieldDescriptor::TYPE_SINT32),
              (Strings{"CreateProfileResponse.userid", "LoginResponse.result"}));
    EXPECT_TRUE(SchemaProbe::fieldsOfType(loginFile(), FieldDescriptor::TYPE_INT64).empty());
}

TEST(LoginProtoTest, VersionDefaultsTo100) {
    EXPECT_EQ(SchemaProbe::declaredDefaults(loginFile()),
              (Strings{"CreateProfileRequest.version=\"1.0.0\"", "LoginRequest.version=\"1.0.0\""}));

    // A profile request without version reads the default and does not write it.
    CreateProfileRequest profile;
    // Holds username, openid and account type, the three required fields, so the parse succeeds
    // with version absent.
    std::string bytes = HexBytes::parse("0a 01 75 12 01 75 18 05");
    ASSERT_TRUE(profile.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())));
    EXPECT_FALSE(profile.has_version());
    EXPECT_EQ(profile.version(), "1.0.0");
    // Encoding again must not add the default, so a receiver with another default would see its
    // own value.
    EXPECT_EQ(WireConformance::encodeHex(profile), "0a 01 75 12 01 75 18 05");

    // The log-in request's version is required although it has a default.
    LoginRequest login;
    EXPECT_EQ(login.version(), "1.0.0");
    login.set_accounttype(GUEST);
    login.set_openid("d1");
    // A complete device is needed here, since the check also looks into sub-messages; with a
    // partial one the next line would hold for the wrong reason.
    fillDevice(*login.mutable_deviceinfo());
    EXPECT_FALSE(login.IsInitialized());
    // Sets the very text the getter already returned. What changes is presence, and that alone
    // makes the request complete.
    login.set_version("1.0.0");
    EXPECT_TRUE(login.IsInitialized());
}

TEST(LoginProtoTest, RequiredFieldsAtAnyDepth) {
    EXPECT_EQ(
        SchemaProbe::requiredFields(loginFile()),
        (Strings{"DeviceInfo.pushid", "DeviceInfo.osType", "DeviceInfo.handset", "DeviceInfo.deviceid",
                 "DailyRewardInfo.freeMoneyReceive", "CreateProfileRequest.username", "CreateProfileRequest.openid",
                 "CreateProfileRequest.accountType", "CreateProfileResponse.userid", "LoginRequest.accountType",
                 "LoginRequest.openid", "LoginRequest.deviceInfo", "LoginRequest.version", "LoginResponse.result",
                 "LoginMessage.command"}));

    // These default instances only tell the cases which type to decode as.
    const auto* message = &LoginMessage::default_instance();
    const auto* device = &DeviceInfo::default_instance();
    const auto* login = &LoginRequest::default_instance();
    const auto* profile = &CreateProfileRequest::default_instance();
    // The four required device fields with empty texts, 8 bytes. The leading 1a 08 makes it field
    // 3 of LoginRequest; a profile request carries its device as field 5, tag 2a.
    const std::string minimalDevice = "1a 08 0a 00 10 01 1a 00 22 00";
    // The last column says whether the bytes are accepted. Empty texts satisfy a required field,
    // but an unlisted enum number does not, hence the refusal of account types 0 and 6 and OS type
    // 4. An optional sub-message may be absent, yet once present it must be complete: a profile
    // request passes without a device and fails with a partial one. Reconnect without payloads
    // passes, so a handler must check for them itself.
    WireConformance::runDecodeCases({
        {"no command", message, "", false},
        {"command 0", message, "08 00", false},
        {"command 6", message, "08 06", false},
        {"reconnect without payloads", message, "08 05", true},
        {"log-in answer whose player lacks a name", message, "08 02 1a 06 08 00 22 02 08 01", false},
        {"daily reward without the received amount", message, "08 02 1a 06 08 00 2a 02 08 64", false},
        {"daily reward with the received amount only", message, "08 02 1a 06 08 00 2a 02 10 00", true},
        {"log-in answer without result", &LoginResponse::default_instance(), "22 04 08 01 12 00", false},
        {"profile answer without user id", &CreateProfileResponse::default_instance(), "12 00", false},
        {"device record with the four required fields", device, "0a 00 10 01 1a 00 22 00", true},
        {"device record without push id", device, "10 01 1a 00 22 00", false},
        {"device record without OS type", device, "0a 00 1a 00 22 00", false},
        {"device record without handset", device, "0a 00 10 01 22 00", false},
        {"device record without device id", device, "0a 00 10 01 1a 00", false},
        {"device record with OS type 4", device, "0a 00 10 04 1a 00 22 00", false},
        {"device record with OS type 3", device, "0a 00 10 03 1a 00 22 00", true},
        {"log-in request complete", login, "08 04 12 00 " + minimalDevice + " 22 00", true},
        {"log-in request without device", login, "08 04 12 00 22 00", false},
        {"log-in request with an incomplete device", login, "08 04 12 00 1a 02 0a 00 22 00", false},
        {"log-in request without version", login, "08 04 12 00 " + minimalDevice, false},
        {"log-in request with account type 6", login, "08 06 12 00 " + minimalDevice + " 22 00", false},
        {"log-in request with account type 2", login, "08 02 12 00 " + minimalDevice + " 22 00", true},
        {"profile request without device", profile, "0a 00 12 00 18 04", true},
        {"profile request with an incomplete device", profile, "0a 00 12 00 18 04 2a 02 0a 00", false},
        {"profile request with account type 0", profile, "0a 00 12 00 18 00", false},
        {"empty reconnect record", &ReconnectInfo::default_instance(), "", true},
    });
}

TEST(LoginProtoTest, CommandValues) {
    // These numbers are what travels in the command field, as in 08 03 for a log-out, so
    // renumbering an entry would change its meaning for peers built with the old list.
    EXPECT_EQ(SchemaProbe::values(LoginCommand_descriptor()),
              "LOGIN_REQUEST=1 LOGIN_RESPONSE=2 LOGOUT=3 CREATE_PLAYER_PROFILE=4 RECONNECT_GAME=5");
}
