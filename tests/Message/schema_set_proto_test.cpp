// The eighteen schema files as one set: their generated headers build together in one translation
// unit with the client's own headers, each file registers under its bare name, and the set holds
// the number of messages and enum values the protocol has.
#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>
#include <set>

#include "cao.pb.h"
#include "catte.pb.h"
#include "chat.pb.h"
#include "common.pb.h"
#include "data.pb.h"
#include "dravo.pb.h"
#include "event.pb.h"
#include "freemoney.pb.h"
#include "login.pb.h"
#include "mb.pb.h"
#include "minigame.pb.h"
#include "minipoker.pb.h"
#include "payment.pb.h"
#include "player.pb.h"
#include "slotmachine.pb.h"
#include "system.pb.h"
#include "threepair.pb.h"
#include "tl.pb.h"

#include "Controller/NewGameCoreController/NewMauBinhController/MauBinhHandKinds.h"
#include "engine/Log.h"

namespace {

using Imports = std::set<std::string>;

// One row of the expected schema: the name a file must register under, a way into its generated
// code, and its declared imports. Name and header are two independent routes, and both have to end
// at the same file.
struct SchemaFile {
    const char* name;
    const google::protobuf::Descriptor* aMessage;  // one message of the file, reached through its header
    // Direct imports only: dravo.proto lists fifteen files but neither data.proto nor
    // common.proto, which reach it through those fifteen.
    Imports imports;
};

// Eighteen rows feed both tests below, so a new schema needs a row here as well as new totals in
// the counting test. Calling descriptor() also ties the generated code into the test binary, where
// static registration fills the pool.
std::vector<SchemaFile> schemaFiles() {
    const Imports data{"data.proto"};
    const Imports game{"common.proto", "data.proto"};
    return {
        {"data.proto", Language::descriptor(), {}},
        {"common.proto", CommonMessage::descriptor(), data},
        {"login.proto", LoginMessage::descriptor(), data},
        {"system.proto", SystemMessage::descriptor(), data},
        {"player.proto", PlayerMessage::descriptor(), data},
        {"event.proto", EventMessage::descriptor(), data},
        {"freemoney.proto", FreeCoinMessage::descriptor(), data},
        {"chat.proto", ChatMessage::descriptor(), {}},
        {"tl.proto", TLMessage::descriptor(), game},
        {"mb.proto", MBMessage::descriptor(), game},
        {"catte.proto", CatteMessage::descriptor(), game},
        {"cao.proto", CaoMessage::descriptor(), game},
        {"threepair.proto", ThreePairMessage::descriptor(), game},
        {"minigame.proto", MiniGameMessage::descriptor(), data},
        {"minipoker.proto", MiniPokerMessage::descriptor(), {"data.proto", "slotmachine.proto"}},
        {"slotmachine.proto", SlotMachineMessage::descriptor(), data},
        {"payment.proto", PaymentMessage::descriptor(), data},
        {"dravo.proto",
         DravoMessage::descriptor(),
         {"login.proto", "payment.proto", "player.proto", "system.proto", "tl.proto", "mb.proto", "catte.proto",
          "cao.proto", "slotmachine.proto", "event.proto", "minipoker.proto", "threepair.proto", "minigame.proto",
          "chat.proto", "freemoney.proto"}},
    };
}

}  // namespace

TEST(SchemaSetTest, EveryFileRegistersUnderItsBareNameWithoutPackage) {
    const auto* pool = google::protobuf::DescriptorPool::generated_pool();
    for (const auto& schema : schemaFiles()) {
        SCOPED_TRACE(schema.name);
        // The lookup takes the exact registered name: a file compiled as proto/data.proto would
        // not be found and would give null. ASSERT_NE then leaves the test, since the checks below
        // dereference the pointer.
        const auto* file = pool->FindFileByName(schema.name);
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(schema.aMessage->file(), file);
        EXPECT_EQ(file->package(), "");
        EXPECT_EQ(file->syntax(), google::protobuf::FileDescriptor::SYNTAX_PROTO2);
        Imports imports;
        // Collecting into a set drops declaration order, so reordering the import lines of a
        // schema does not fail the comparison.
        for (int i = 0; i < file->dependency_count(); ++i) imports.insert(file->dependency(i)->name());
        EXPECT_EQ(imports, schema.imports);
    }
}

TEST(SchemaSetTest, HoldsEveryMessageAndEnumValueOfTheProtocol) {
    int messages = 0;
    int enumValues = 0;
    for (const auto& schema : schemaFiles()) {
        const auto* file = schema.aMessage->file();
        messages += file->message_type_count();
        // Both counts cover top-level declarations. For example, slotmachine.proto adds 8 messages
        // and 8 + 11 + 9 = 28 enum values.
        for (int e = 0; e < file->enum_type_count(); ++e) enumValues += file->enum_type(e)->value_count();
        // Every enum and message lives at the top level; nested types would not be protocol names.
        for (int m = 0; m < file->message_type_count(); ++m) {
            // A group or map field would fail here too, since protobuf generates a nested type for
            // it.
            EXPECT_EQ(file->message_type(m)->nested_type_count(), 0) << file->message_type(m)->name();
            EXPECT_EQ(file->message_type(m)->enum_type_count(), 0) << file->message_type(m)->name();
        }
    }
    // Totals over the eighteen files; adding or removing a message or enum value changes them, a
    // rename does not.
    EXPECT_EQ(messages, 134);
    EXPECT_EQ(enumValues, 257);
}
