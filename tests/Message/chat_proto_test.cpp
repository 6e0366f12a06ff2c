// The chat box's schema: its layout, the exact bytes of its messages, and what a reader refuses.
#include <gtest/gtest.h>

#include "Message/RefusalCases.h"
#include "Message/SchemaProbe.h"
#include "chat.pb.h"
#include "support/WireConformance.h"

// Checks the schema through its descriptor rather than through messages, so an added message or
// import fails here even while the byte cases below still match. With no declared defaults, an
// absent field reads its type's own default.
TEST(ChatProtoTest, FileLayoutEnumsAndDefaults) {
    const auto* file = ChatMessage::descriptor()->file();
    EXPECT_EQ(file->name(), "chat.proto");
    EXPECT_EQ(SchemaProbe::layout(file),
              "imports: | messages: ChatMessage ChatBoxOpen ChatBoxInfo ChatBoxClose | enums: ChatCommand");
    EXPECT_EQ(SchemaProbe::values(ChatCommand_descriptor()), "CHAT_BOX_OPEN=1 CHAT_BOX_CHAT=2 CHAT_BOX_CLOSE=3");
    EXPECT_TRUE(SchemaProbe::declaredDefaults(file).empty());
}

TEST(ChatProtoTest, WireForms) {
    using W = WireConformance;
    // A tag is the field number times 8 plus the wire type. In the first case 08 01 is command 1,
    // 12 opens field 2 as a length-delimited payload of 02 bytes, and 08 13 is module id 19.
    W::runWireCases({
        {"open the box of module 19", W::make<ChatMessage>([](ChatMessage& m) {
             m.set_command(CHAT_BOX_OPEN);
             m.mutable_openchat()->set_moduleid(19);
         }),
         "08 01 12 02 08 13"},
        {"one line", W::make<ChatMessage>([](ChatMessage& m) {
             m.set_command(CHAT_BOX_CHAT);
             auto* line = m.mutable_chat();
             line->set_moduleid(19);
             line->set_user("an");
             line->set_msg("hi");
         }),
         "08 02 1a 0a 08 13 12 02 61 6e 1a 02 68 69"},
        {"close the box", W::make<ChatMessage>([](ChatMessage& m) {
             m.set_command(CHAT_BOX_CLOSE);
             m.mutable_closechat()->set_moduleid(19);
         }),
         "08 03 22 02 08 13"},
        {"open answer: history in order", W::make<ChatMessage>([](ChatMessage& m) {
             m.set_command(CHAT_BOX_OPEN);
             auto* open = m.mutable_openchat();
             open->set_moduleid(19);
             // Each entry takes 12 08 plus eight bytes, so the payload is 2 + 10 + 10 = 22 bytes,
             // the 16 after the outer tag 12. Repeated entries keep the order in which they were
             // added.
             auto* first = open->add_history();
             first->set_moduleid(19);
             first->set_user("a");
             first->set_msg("x");
             auto* second = open->add_history();
             second->set_moduleid(19);
             second->set_user("b");
             second->set_msg("y");
         }),
         "08 01 12 16 08 13 12 08 08 13 12 01 61 1a 01 78 12 08 08 13 12 01 62 1a 01 79"},
        {"every module id is an int32: -1 takes ten bytes", W::make<ChatMessage>([](ChatMessage& m) {
             m.set_command(CHAT_BOX_OPEN);
             // A negative int32 is sign-extended to 64 bits before encoding, so -1 becomes nine ff
             // bytes and a final 01. With its tag that makes a payload of 11 bytes, hence the
             // length 0b.
             m.mutable_openchat()->set_moduleid(-1);
             m.mutable_chat()->set_moduleid(-1);
             m.mutable_closechat()->set_moduleid(-1);
         }),
         "08 01 12 0b 08 ff ff ff ff ff ff ff ff ff 01 1a 0b 08 ff ff ff ff ff ff ff ff ff 01"
         " 22 0b 08 ff ff ff ff ff ff ff ff ff 01"},
    });
}

TEST(ChatProtoTest, IncompleteMessagesAreRefused) {
    // Commands 0 and 4 are not listed, so the parser sets them aside as unknown and the required
    // command counts as missing. The last three rows name no missing field: the schema does not
    // tie a command to its payload.
    RefusalCases::run(ChatMessage::default_instance(),
                      {
                          {"no bytes", "", "command"},
                          {"a payload without command", "12 02 08 13", "command"},
                          {"command 0", "08 00", "command"},
                          {"command 4, past the last", "08 04", "command"},
                          {"CHAT_BOX_CHAT without its line", "08 02", nullptr},
                          {"every payload present and empty", "08 01 12 00 1a 00 22 00", nullptr},
                          {"an empty history line", "08 01 12 02 12 00", nullptr},
                      });
}
