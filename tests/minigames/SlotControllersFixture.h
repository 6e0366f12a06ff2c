/*
 * Runs the slot and Mini Poker controllers against a scripted server: a test writes a message as
 * protobuf text, delivers it with receive(), then checks what the spy heard or what the client
 * sent. SetUp has the spy listen to both controllers, then connects and clears it, so its record
 * begins after the connection. Sent envelopes are picked by type with sentOf() and compared field
 * by field with expectSame().
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <google/protobuf/text_format.h>
#include <google/protobuf/util/message_differencer.h>

#include "Controller/NewMiniPokerController/NewMiniPokerController.h"
#include "Controller/NewSlotMachineController/NewSlotMachineController.h"
#include "dravo.pb.h"
#include "minipoker.pb.h"
#include "slotmachine.pb.h"
#include "support/ClientHarness.h"
#include "support/LanguageTables.h"
#include "support/NotificationSpy.h"
#include "support/ServerMessages.h"

// The slot and Mini Poker controllers on a connected client, with a screen that hears both.
class SlotControllersTest : public ::testing::Test {
public:
    template <class Message>
    static Message parsed(const std::string& text) {
        // EXPECT is used because ASSERT macros only work in functions returning void; malformed
        // text fails the test, but the message is still returned.
        Message message;
        EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &message)) << text;
        return message;
    }

protected:
    void SetUp() override {
        LanguageTables::useShipped(2);
        slot = NewSlotMachineController::getInstance();
        poker = NewMiniPokerController::getInstance();
        spy->listenTo(slot);
        spy->listenTo(poker);
        client.connect();
        spy->clear();
    }

    void receive(const SlotMachineMessage& answer) {
        // The envelope carries the command that routes it, and the step lets the client handle it
        // before the caller checks anything.
        client.host().deliverEnvelope(ServerMessages::envelope(SLOT_MACHINE_CMD, answer));
        client.step();
    }
    void receive(const MiniPokerMessage& answer) {
        client.host().deliverEnvelope(ServerMessages::envelope(MINI_POKER_CMD, answer));
        client.step();
    }
    template <class Message>
    static void expectSame(const Message& sent, const Message& expected, const std::string& name) {
        std::string difference;
        google::protobuf::util::MessageDifferencer differencer;
        // The report target must be set before Compare runs. With the expected message first, the
        // report reads as changes from expected to sent.
        differencer.ReportDifferencesToString(&difference);
        EXPECT_TRUE(differencer.Compare(expected, sent)) << name << ": " << difference;
    }

    std::vector<DravoMessage> sentOf(int msgType) const {
        std::vector<DravoMessage> sent;
        for (const DravoMessage& envelope : client.sent().envelopes()) {
            if (envelope.msgtype() == msgType) sent.push_back(envelope);
        }
        return sent;
    }

    ClientHarness client;
    NotificationSpy::Holder spy = NotificationSpy::make();
    NewSlotMachineController* slot = nullptr;
    NewMiniPokerController* poker = nullptr;
};
