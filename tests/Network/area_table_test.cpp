#include <gtest/gtest.h>

#include <memory>

#include "Network/SocketAdapter/AreaTable.h"
#include "dravo.pb.h"

namespace {

// A new area field in the envelope without its row would leave that area unsendable and unheard.
TEST(AreaTableTest, EveryAreaFieldOfTheEnvelopeHasTheRowOfItsClass) {
    const google::protobuf::Descriptor* envelopeType = DravoMessage::descriptor();
    const AreaTable& table = AreaTable::shared();
    size_t areaFields = 0;
    for (int i = 0; i < envelopeType->field_count(); ++i) {
        const google::protobuf::FieldDescriptor* field = envelopeType->field(i);
        if (field->message_type() == nullptr) continue;
        ++areaFields;
        const AreaTable::Area* area = table.forClass(field->message_type());
        ASSERT_NE(area, nullptr) << field->name();
        EXPECT_EQ(area->field, field);

        DravoMessage envelope;
        EXPECT_FALSE(area->has(envelope));
        const google::protobuf::Message* prototype =
            google::protobuf::MessageFactory::generated_factory()->GetPrototype(field->message_type());
        google::protobuf::Message* attached = prototype->New();
        ASSERT_TRUE(table.attach(envelope, attached));
        EXPECT_TRUE(envelope.GetReflection()->HasField(envelope, field)) << field->name();
        // Dispatch reads the field through the generated accessors: they must name this field.
        EXPECT_TRUE(area->has(envelope)) << field->name();
        EXPECT_EQ(area->in(envelope), attached) << field->name();
    }
    EXPECT_EQ(table.areas().size(), areaFields);
}

TEST(AreaTableTest, MsgTypesOutsideTheEnumerationHaveNoArea) {
    for (int msgType : {-1, 0, 22, 99, 101, 1 << 20}) EXPECT_EQ(AreaTable::shared().forMsgType(msgType), nullptr);
}

}  // namespace
