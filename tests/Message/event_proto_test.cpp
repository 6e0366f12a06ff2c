// The events area's schema: its layout, the exact bytes of its messages, and what a reader refuses.
#include <gtest/gtest.h>

#include "Message/AreaEnvelope.h"
#include "Message/RefusalCases.h"
#include "Message/SchemaProbe.h"
#include "event.pb.h"
#include "support/WireConformance.h"

namespace {
// Shows up as the envelope's leading bytes 08 0f: field 1 as a varint, then 15.
constexpr int kEventCmd = 15;
// With wire type 2 the tag is 12 * 8 + 2 = 98, the byte 62 in the envelope test. A field number of
// 16 or more would need a two-byte tag.
constexpr int kEventMsgField = 12;
}  // namespace

TEST(EventProtoTest, FileLayoutEnumsAndDefaults) {
    const auto* file = EventMessage::descriptor()->file();
    EXPECT_EQ(file->name(), "event.proto");
    EXPECT_EQ(SchemaProbe::layout(file),
              "imports: data.proto | messages: EventMessage GetEventMessage | enums: EventCommand");
    EXPECT_EQ(SchemaProbe::values(EventCommand_descriptor()), "GET_LIST_EVENT=1");
    EXPECT_TRUE(SchemaProbe::declaredDefaults(file).empty());
}

TEST(EventProtoTest, WireForms) {
    // Three events; the first with id 3 and name "c" (its fields in number order: name 7, id 9).
    const std::string kThreeEvents = "08 01 12 0f 0a 05 3a 01 63 48 03 0a 02 48 01 0a 02 48 02";
    using W = WireConformance;
    W::runWireCases({
        {"list asked for: the command alone",
         W::make<EventMessage>([](EventMessage& m) { m.set_command(GET_LIST_EVENT); }), "08 01"},
        {"answer with an empty list", W::make<EventMessage>([](EventMessage& m) {
             m.set_command(GET_LIST_EVENT);
             // Calling the mutable accessor is enough to make the sub-message present, hence 12
             // 00. Without it the answer would encode just like the request, 08 01.
             m.mutable_getevents();
         }),
         "08 01 12 00"},
        {"answer with three events, kept in order", W::make<EventMessage>([](EventMessage& m) {
             m.set_command(GET_LIST_EVENT);
             auto* first = m.mutable_getevents()->add_events();
             // Set before the name but written after it, since 9 is the higher field number. The
             // first event takes 5 bytes, and the list length 0f is 7 + 4 + 4 with each event's
             // tag and length counted.
             first->set_id(3);
             first->set_name("c");
             m.mutable_getevents()->add_events()->set_id(1);
             m.mutable_getevents()->add_events()->set_id(2);
         }),
         kThreeEvents},
    });
    auto answer = WireConformance::decode(EventMessage::default_instance(), kThreeEvents);
    // Fatal, because the next check dereferences the decoded message.
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->ShortDebugString(),
              "command: GET_LIST_EVENT getEvents { events { name: \"c\" id: 3 } events { id: 1 } events { id: 2 } }");
}

TEST(EventProtoTest, ListRequestInTheEnvelope) {
    EventMessage request;
    request.set_command(GET_LIST_EVENT);
    EXPECT_TRUE(AreaEnvelope::roundTrips(kEventCmd, kEventMsgField, request, "08 0f 62 02 08 01"));
}

TEST(EventProtoTest, IncompleteMessagesAreRefused) {
    // The last column is the field a refusal must name, or nullptr where the bytes are accepted.
    // Command 0 and 2 are well-formed varints, but unlisted enum numbers are set aside, so the
    // required command counts as missing.
    RefusalCases::run(EventMessage::default_instance(),
                      {
                          {"no bytes", "", "command"},
                          {"a list without command", "12 00", "command"},
                          {"command 0", "08 00", "command"},
                          {"command 2, past the only one", "08 02", "command"},
                          {"GET_LIST_EVENT alone", "08 01", nullptr},
                          {"an event with no field set", "08 01 12 02 0a 00", nullptr},
                      });
}
