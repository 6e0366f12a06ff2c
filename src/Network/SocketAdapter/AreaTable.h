#pragma once

#include <cstddef>
#include <vector>

namespace google {
namespace protobuf {
class Descriptor;
class FieldDescriptor;
class Message;
}  // namespace protobuf
}  // namespace google

class DravoMessage;
class MessageDelegate;
class MessageHandler;
template <class T>
class PassSafeList;

// The client's one table of the protocol's areas: the msgTypes an area travels under, the envelope
// field that carries it, its message class and the MessageHandler call that serves it. Attaching
// an area to an outgoing envelope, the presence check at dispatch and the dispatch read it.
//
// The fields come from the envelope's descriptor, matched by class; the table is built once and a
// new area is one row in AreaTable.cpp.
class AreaTable {
public:
    using AreaPresence = bool (*)(const DravoMessage& envelope);
    // The envelope's message of the area; null when the field is absent.
    using AreaAccess = google::protobuf::Message* (*)(DravoMessage& envelope);
    // Hands the envelope's message of the area to the handler's call of the area; nothing when the
    // field is absent.
    using Delivery = void (*)(MessageHandler& handler, DravoMessage& envelope);
    // Offers an envelope that carries the area's message to every listener: a MessageHandler
    // through its handler of the area, any other delegate through onMessage.
    using Offer = void (*)(DravoMessage& envelope, PassSafeList<MessageDelegate>& listeners);

    struct Area {
        const google::protobuf::FieldDescriptor* field;  // of the envelope
        const google::protobuf::Descriptor* type;
        AreaPresence has;
        AreaAccess in;
        Delivery deliver;
        Offer offer;
    };

    // Inline, like forMsgType: the delivery pass asks once per envelope.
    static const AreaTable& shared() {
        static const AreaTable table;
        return table;
    }

    // The area served under that msgType; null when the msgType has no handler (the ping answer,
    // TAI_XIU_CMD, INTERNAL_CMD).
    const Area* forMsgType(int msgType) const {
        if (msgType < 0 || static_cast<size_t>(msgType) >= byMsgType_.size()) return nullptr;
        return byMsgType_[static_cast<size_t>(msgType)];
    }
    // The area of that message class; null when no envelope field carries it.
    const Area* forClass(const google::protobuf::Descriptor* type) const;

    // The envelope's message of the area its msgType names; null when the msgType has no handler
    // or the field is absent.
    google::protobuf::Message* areaMessageOf(DravoMessage& envelope) const;
    // True when the msgType has a handler but the envelope lacks the field of that area.
    bool lacksAreaMessage(const DravoMessage& envelope) const;
    // Puts `area` (owned from here on when this succeeds) into the envelope field of its class;
    // the field follows the class alone, never msgType. False when no field carries the class.
    bool attach(DravoMessage& envelope, google::protobuf::Message* area) const;

    const std::vector<Area>& areas() const { return areas_; }

private:
    AreaTable();

    std::vector<Area> areas_;
    std::vector<const Area*> byMsgType_;
};
