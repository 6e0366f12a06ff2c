/*
 * Follows the event list from request to storage: what the controller sends, how an EventMessage
 * from the server turns into EventInfoObj entries, and which code announces it. The fixture wraps
 * a message in an EVENT_CMD envelope, delivers it through the harness's host and steps the client,
 * after which the tests read the list back through getEventsObj(). The last test stands apart and
 * checks a tab model without any client.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Controller/LoginFixtures.h"
#include "Controller/NewEventController/GetEventObj.h"
#include "Controller/NewEventController/NewEventController.h"
#include "Controller/NewEventController/TabEventModel.h"
#include "Controller/NotificationCodes.h"
#include "event.pb.h"

using namespace login_fixtures;

namespace {

class EventControllerTest : public ::testing::Test {
protected:
    NewEventController* events() { return NewEventController::getInstance(); }

    // The step belongs to the helper so that a caller can read the new list and the posted codes
    // as soon as this returns.
    void serverSendsEvents(const EventMessage& message) {
        client.host().deliverEnvelope(ServerMessages::envelope(EVENT_CMD, message));
        client.step();
    }

    // mutable_getevents() runs even for an empty vector, so the message then carries a list with
    // no events. That differs from a message without the field, which the replacement test builds
    // by hand.
    static EventMessage eventList(const std::vector<std::string>& names) {
        EventMessage message;
        message.set_command(GET_LIST_EVENT);
        GetEventMessage* list = message.mutable_getevents();
        for (const std::string& name : names) list->add_events()->set_name(name);
        return message;
    }

    // Picks envelopes by their event message, so that other traffic recorded by the harness does
    // not disturb the counts.
    std::vector<DravoMessage> sentEventMessages() const {
        std::vector<DravoMessage> found;
        for (const DravoMessage& envelope : client.sent().envelopes()) {
            if (envelope.has_eventmsg()) found.push_back(envelope);
        }
        return found;
    }

    // Needs an answer to have arrived first: getEventsObj() is null until then and is dereferenced
    // here without a check.
    std::vector<std::string> keptNames() {
        std::vector<std::string> names;
        for (EventInfoObj* event : events()->getEventsObj()->getListEventInfoObj()) names.push_back(event->getName());
        return names;
    }

    ClientHarness client;
};

TEST_F(EventControllerTest, TheListRequestCarriesTheCommandAloneAndGoesOnlyWhileConnected) {
    events()->request_GetListEvents();
    EXPECT_TRUE(sentEventMessages().empty()) << "dropped while not connected";

    client.connect();
    // A request kept back from before the connection would also go out by now and make the count
    // below 2, so a count of 1 shows that the earlier one was discarded and not queued.
    events()->request_GetListEvents();
    const std::vector<DravoMessage> sent = sentEventMessages();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].msgtype(), EVENT_CMD);
    EXPECT_EQ(sent[0].eventmsg().command(), GET_LIST_EVENT);
    EXPECT_FALSE(sent[0].eventmsg().has_getevents());
}

TEST_F(EventControllerTest, AnEventKeepsEveryFieldAndAnEmptyOneReadsAsNoActionAndFullDisplay) {
    EventMessage message;
    message.set_command(GET_LIST_EVENT);
    EventInfo* full = message.mutable_getevents()->add_events();
    full->set_actiontype(ACTION_OPEN_URL);
    full->set_params("https://example.com/e");
    full->set_textbutton("Go");
    full->set_image("i.png");
    full->set_thumbnail("t.png");
    full->set_imagefull("https://example.com/b.png");
    full->set_name("Spring");
    full->set_type(DISPLAY_FULL);
    full->set_id(77);
    // A second event with no field set. It must still become an entry of its own, at index 1,
    // which shows what the object reads when the server leaves everything out.
    message.mutable_getevents()->add_events();
    client.connect();
    serverSendsEvents(message);

    const engine::RefVector<EventInfoObj> list = events()->getEventsObj()->getListEventInfoObj();
    ASSERT_EQ(list.size(), 2u);
    const EventInfoObj* first = list.at(0);
    EXPECT_EQ(first->getActionType(), ACTION_OPEN_URL);
    EXPECT_EQ(first->getParams(), "https://example.com/e");
    EXPECT_EQ(first->getTextButton(), "Go");
    EXPECT_EQ(first->getImage(), "i.png");
    EXPECT_EQ(first->getThumbnail(), "t.png");
    EXPECT_EQ(first->getImageFull(), "https://example.com/b.png");
    EXPECT_EQ(first->getName(), "Spring");
    EXPECT_EQ(first->getIdEvent(), 77);
    const EventInfoObj* empty = list.at(1);
    EXPECT_EQ(empty->getActionType(), ACTION_NONE);
    EXPECT_EQ(empty->getType(), DISPLAY_FULL);
    EXPECT_EQ(empty->getIdEvent(), 0);
    EXPECT_TRUE(empty->getName().empty());
    EXPECT_TRUE(empty->getParams().empty());
    EXPECT_TRUE(empty->getImageFull().empty());
}

TEST_F(EventControllerTest, EachAnswerReplacesTheListAndIsAnnouncedAndOneWithoutAListKeepsAnEmptyOne) {
    NotificationSpy::Holder spy = spyOn(events());
    client.connect();
    EXPECT_EQ(events()->getEventsObj(), nullptr) << "no list before the first answer";

    serverSendsEvents(eventList({"A", "B", "C"}));
    EXPECT_EQ(keptNames(), (std::vector<std::string>{"A", "B", "C"}));
    serverSendsEvents(eventList({"D"}));
    EXPECT_EQ(keptNames(), (std::vector<std::string>{"D"}));

    // The command alone, without a getevents field. The answer still replaces the kept list, so
    // "D" disappears and callers find a non-null object with no entries.
    EventMessage bare;
    bare.set_command(GET_LIST_EVENT);
    serverSendsEvents(bare);
    ASSERT_NE(events()->getEventsObj(), nullptr);
    EXPECT_TRUE(keptNames().empty());
    // One code for each of the three answers, the bare one included, so a screen also learns that
    // the list became empty.
    EXPECT_EQ(spy->codes(), (std::vector<int>{kNewNotify_Event_List, kNewNotify_Event_List, kNewNotify_Event_List}));
}

TEST_F(EventControllerTest, AListGivenToCreateMessageTravelsInsideTheEventMessage) {
    auto* list = new GetEventMessage();
    list->add_events()->set_name("A");
    // Only the returned message is put under a unique_ptr here; the list goes in as a raw pointer
    // and is not deleted by this test.
    std::unique_ptr<google::protobuf::Message> made(events()->createMessage(GET_LIST_EVENT, list));
    // createMessage() returns the protobuf base type, so the cast both proves the concrete type
    // and gives access to getevents(). The object stays owned by made.
    const auto* message = dynamic_cast<EventMessage*>(made.get());
    ASSERT_NE(message, nullptr);
    ASSERT_EQ(message->getevents().events_size(), 1);
    EXPECT_EQ(message->getevents().events(0).name(), "A");

    EXPECT_EQ(events()->createMessage(99, nullptr), nullptr) << "no command of the area";
}

TEST(TabEventModelTest, OnlyTypeZeroHasTheSpecialSelectedLook) {
    // Type 0 picks the special frame, while 1 and 7 share the normal one, so a type with no entry
    // of its own gets the normal look too.
    const struct {
        TypeTabEvent type;
        const char* frame;
    } cases[] = {{0, "event_special_selected.png"}, {1, "event_normal_selected.png"}, {7, "event_normal_selected.png"}};
    for (const auto& c : cases) {
        TabEventModel* tab = TabEventModel::create(3, "Tab", true, c.type);
        EXPECT_EQ(tab->getTabHighlightFile(), c.frame) << c.type;
        // Since that one reference is the caller's, the release() below is what frees the tab;
        // without it each case would leak one.
        EXPECT_EQ(tab->getReferenceCount(), 1u) << "held by the caller, not the pool";
        tab->release();
    }
}

}  // namespace
