/*
 * Drives PanelAccountActive and PanelOTP with injected taps and typed text, then checks their
 * layout, their warnings, the requests they send and what logs and scene dumps show. The cases
 * open a panel through open(), reach its boxes and warning by searching the siblings of the OK
 * button, and read the outcome from the envelopes the client harness recorded. Closing takes 0.2
 * s, so frames are advanced before a panel is expected to be hidden. The one-time-password request
 * also needs a server answer delivered beforehand, as its account details come from there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayerDialogsTestScene.h"
#include "dravo.pb.h"
#include "engine/Label.h"
#include "engine/SceneDump.h"
#include "engine/TouchInjector.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"
#include "support/ClientHarness.h"
#include "support/LogCapture.h"
#include "support/ServerMessages.h"
#include "ui/PanelAccountActive.h"
#include "ui/PanelOTP.h"

using engine::TouchInjector;

namespace {
// The lengths differ (8, 10 and 6 characters), so the run of asterisks in a scene dump tells which
// value was masked.
constexpr const char* kWing = "WG778899";
constexpr const char* kPhone = "0855512345";
constexpr const char* kCode = "482913";

// Collects from everything sent since the case began, so a case that opens several panels has to
// compare counts before and after.
std::vector<ActiveAccountMsg> sentActivations(const ClientHarness& client) {
    std::vector<ActiveAccountMsg> found;
    for (const DravoMessage& envelope : client.sent().envelopes()) {
        if (envelope.msgtype() == PLAYER_CMD && envelope.playermsg().command() == ACTIVE_ACCOUNT) {
            found.push_back(envelope.playermsg().activeaccount());
        }
    }
    return found;
}

// Tag 1 is the Wing ID or the one-time password, tag 2 the phone number. Null means the panel has
// no such box any more, which one case checks for.
engine::ui::EditBox* box(engine::ui::ControlButton* yes, int tag) {
    for (engine::Node* child : yes->getParent()->getChildren()) {
        auto* entry = dynamic_cast<engine::ui::EditBox*>(child);
        if (entry && entry->getTag() == tag) return entry;
    }
    return nullptr;
}

// What the player reads, placeholder or entry, is a label that has to be the box's first child;
// the cast does not check that it is one.
engine::Label* labelOver(engine::ui::EditBox* box) { return static_cast<engine::Label*>(box->getChildren().at(0)); }

// Recognised by its left-middle anchor alone, so another label with that anchor placed earlier
// among the siblings would be returned instead.
engine::Label* warningOf(engine::ui::ControlButton* yes) {
    for (engine::Node* child : yes->getParent()->getChildren()) {
        auto* label = dynamic_cast<engine::Label*>(child);
        if (label && label->getAnchorPoint() == engine::Vec2(0.0f, 0.5f)) return label;
    }
    return nullptr;
}

// Types into a box as a player does: tap to open the keyboard, type, close it.
void enter(engine::ui::EditBox* box, const std::string& text) {
    TouchInjector::tap(box);
    // Reports a tap that did not reach the box here, rather than through a puzzling text mismatch
    // later.
    EXPECT_TRUE(box->isEditing());
    box->typeText(text);
    box->pressReturn();
}
}  // namespace

// Public: a case names the openers through this class, which C++ allows a derived class only for
// public members.
class ActivationPanelTest : public PlayerDialogsTestScene {
public:
    template <class Panel>
    Panel* open() {
        auto* panel = new Panel();
        EXPECT_TRUE(panel->init("Confirm account"));
        // Both panels use tag 927, so the one opened before goes away first. Pointers to it or its
        // boxes must not be used after the next open().
        scene->removeChildByTag(927);
        addCentred(panel, 1009, 927);
        // Gives up the reference that came with new, leaving the panel's lifetime to the scene.
        panel->release();
        frames.advance(0.6f);
        return panel;
    }

    // A panel whose boxes hold what OK sends.
    template <class Panel>
    UIEmptyDialog* openFilled() {
        Panel* panel = open<Panel>();
        enter(box(panel->getBtnYes(), 1), kCode);
        // PanelOTP has a phone box too but keeps it hidden, so visibility decides whether a number
        // is typed.
        if (box(panel->getBtnYes(), 2)->isVisible()) enter(box(panel->getBtnYes(), 2), kPhone);
        return panel;
    }

    // The server's answer that opens the one-time-password panel.
    void serverAsksForCode() {
        PlayerMessage answer;
        answer.set_command(ACTIVE_ACCOUNT);
        answer.mutable_activeaccount()->set_wingid(kWing);
        answer.mutable_activeaccount()->set_phone(kPhone);
        answer.mutable_activeaccount()->set_success(true);
        // Takes the path of a real answer, through the host and a client step, so the player
        // controller handles it before a panel is opened.
        client.host().deliverEnvelope(ServerMessages::envelope(PLAYER_CMD, answer));
        client.step();
    }
};

TEST_F(ActivationPanelTest, BoxesAndWarningSitUnderTheTitle) {
    PanelAccountActive* panel = open<PanelAccountActive>();
    EXPECT_EQ(panel->getContentSize(), engine::Size(434.0f, 338.0f));
    engine::ui::EditBox* wing = box(panel->getBtnYes(), 1);
    engine::ui::EditBox* phone = box(panel->getBtnYes(), 2);
    // Counted down from the panel's top: 338 - 28 - 95 = 215. The phone box starts from that 215
    // and sits one box height and a gap of 15 lower, at 144.
    EXPECT_EQ(wing->getPosition(), engine::Vec2(217.0f, 338.0f - 28.0f - 95.0f));
    EXPECT_EQ(phone->getPosition(), engine::Vec2(217.0f, 215.0f - 56.0f - 15.0f));
    EXPECT_EQ(wing->getContentSize(), engine::Size(337.0f, 56.0f));
    EXPECT_EQ(wing->getMaxLength(), 15);
    EXPECT_EQ(phone->getMaxLength(), 20);
    EXPECT_EQ(phone->getInputMode(), engine::ui::EditBox::InputMode::Numeric);
    EXPECT_EQ(labelOver(wing)->getString(), "WING ID");
    EXPECT_EQ(labelOver(phone)->getString(), "Phone number");
    EXPECT_EQ(labelOver(phone)->getColor(), engine::Color3B(105, 105, 105));
    engine::Label* warning = warningOf(panel->getBtnYes());
    ASSERT_NE(warning, nullptr);
    EXPECT_FALSE(warning->isVisible());
    EXPECT_EQ(warning->getString(), "Please fill in all the details");
    // The x is the left edge of the 337-wide boxes, 217 - 168.5 = 48.5; the y is counted down from
    // the phone box at 144, giving 88.5.
    EXPECT_EQ(warning->getPosition(), engine::Vec2(217.0f - 168.5f, 144.0f - 28.0f - 22.5f - 5.0f));

    PanelOTP* otp = open<PanelOTP>();
    EXPECT_EQ(otp->getContentSize(), engine::Size(434.0f, 250.0f));
    engine::ui::EditBox* code = box(otp->getBtnYes(), 1);
    EXPECT_EQ(code->getPosition(), engine::Vec2(217.0f, 250.0f - 28.0f - 95.0f));
    EXPECT_EQ(labelOver(code)->getString(), "OTP");
    EXPECT_FALSE(box(otp->getBtnYes(), 2)->isVisible());
    // The hidden phone box takes no room here: the warning is counted down from the code box at
    // 127, giving 76.5.
    EXPECT_EQ(warningOf(otp->getBtnYes())->getPosition(), engine::Vec2(48.5f, 127.0f - 28.0f - 22.5f));
    EXPECT_EQ(scene->getChildByTag(927), otp) << "either panel replaces the other";
}

TEST_F(ActivationPanelTest, MissingEntriesShowTheWarningAndSendNothing) {
    struct Case {
        const char* wing;
        const char* phone;
    };
    // Nothing at all; a Wing ID entered and then cleared again; the placeholder's own words typed.
    for (const Case& c : {Case{nullptr, nullptr}, Case{"", kPhone}, Case{"WING ID", kPhone}, Case{kWing, nullptr}}) {
        PanelAccountActive* panel = open<PanelAccountActive>();
        engine::ui::EditBox* wing = box(panel->getBtnYes(), 1);
        if (c.wing) {
            // A real Wing ID goes in first, so the row with the empty text shows that clearing a
            // box takes back an entry already made.
            enter(wing, kWing);
            TouchInjector::tap(wing);
            EXPECT_FALSE(labelOver(wing)->isVisible()) << "editing hides the label";
            wing->setText(c.wing);
            wing->pressReturn();
        }
        if (c.phone) enter(box(panel->getBtnYes(), 2), c.phone);
        if (c.wing && std::string(c.wing).empty()) {
            EXPECT_EQ(labelOver(wing)->getString(), "WING ID");
            EXPECT_EQ(labelOver(wing)->getColor(), engine::Color3B(105, 105, 105));
        }

        TouchInjector::tap(panel->getBtnYes());
        // Longer than the 0.2 s close, so a panel that had wrongly begun to close would be hidden
        // by the checks below.
        frames.advance(0.3f);
        EXPECT_TRUE(warningOf(panel->getBtnYes())->isVisible());
        EXPECT_TRUE(panel->isVisible());
        EXPECT_TRUE(sentActivations(client).empty());
    }
}

TEST_F(ActivationPanelTest, BothEntriesTravelOnceAndThePanelCloses) {
    // Starts before the panel opens, so typing, sending and closing are all covered by the log
    // checks at the end.
    LogCapture log;
    PanelAccountActive* panel = open<PanelAccountActive>();
    engine::ui::EditBox* wing = box(panel->getBtnYes(), 1);
    enter(wing, kWing);
    enter(box(panel->getBtnYes(), 2), kPhone);
    // After Return the entry is held by the label, in white instead of the placeholder's grey, so
    // the box's own text cannot tell whether something was entered.
    EXPECT_EQ(labelOver(wing)->getString(), kWing);
    EXPECT_EQ(labelOver(wing)->getColor(), engine::Color3B::WHITE);
    EXPECT_EQ(wing->getText(), "") << "the box itself always looks empty";

    TouchInjector::tap(panel->getBtnYes());
    frames.advance(0.25f);
    const std::vector<ActiveAccountMsg> sent = sentActivations(client);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].wingid(), kWing);
    EXPECT_EQ(sent[0].phone(), kPhone);
    // Tests presence, because an unset code and an empty one read the same through otp().
    EXPECT_FALSE(sent[0].has_otp());
    EXPECT_FALSE(panel->isVisible());
    // Searched for afresh, since a pointer kept from before OK might refer to a destroyed box.
    EXPECT_EQ(box(panel->getBtnYes(), 2), nullptr) << "the phone box is removed";
    EXPECT_FALSE(log.anyContains(kWing));
    EXPECT_FALSE(log.anyContains(kPhone));
}

TEST_F(ActivationPanelTest, TheSceneDumpPrintsTheEnteredValuesAsAsterisks) {
    PanelAccountActive* panel = open<PanelAccountActive>();
    engine::ui::EditBox* wing = box(panel->getBtnYes(), 1);
    TouchInjector::tap(wing);
    wing->typeText(kWing);
    EXPECT_NE(engine::SceneDump::dump(panel).find("text=\"********\" editing"), std::string::npos)
        << "while typing, the Wing ID sits in the box";
    wing->pressReturn();
    enter(box(panel->getBtnYes(), 2), kPhone);

    std::string dump = engine::SceneDump::dump(panel);
    EXPECT_EQ(dump.find(kWing), std::string::npos) << dump;
    EXPECT_EQ(dump.find(kPhone), std::string::npos) << dump;
    // Matching the font size as well ties the asterisks to the labels: eight for the Wing ID, then
    // ten for the phone number.
    EXPECT_NE(dump.find("text=\"********\" fontSize=22"), std::string::npos) << dump;
    EXPECT_NE(dump.find("text=\"**********\" fontSize=22"), std::string::npos) << dump;
    EXPECT_EQ(labelOver(wing)->getString(), kWing) << "the player still sees the Wing ID";

    // Emptying the box has to end the masking too, so that a dump shows an unfilled box as such.
    TouchInjector::tap(wing);
    wing->setText("");
    wing->pressReturn();
    EXPECT_NE(engine::SceneDump::dump(panel).find("text=\"WING ID\""), std::string::npos)
        << "the placeholder is no secret";

    PanelOTP* otp = open<PanelOTP>();
    enter(box(otp->getBtnYes(), 1), kCode);
    dump = engine::SceneDump::dump(otp);
    EXPECT_EQ(dump.find(kCode), std::string::npos) << dump;
    EXPECT_NE(dump.find("text=\"******\" fontSize=22"), std::string::npos) << dump;
}

TEST_F(ActivationPanelTest, CancelClosesAndSendsNothing) {
    PanelAccountActive* panel = open<PanelAccountActive>();
    enter(box(panel->getBtnYes(), 1), kWing);
    enter(box(panel->getBtnYes(), 2), kPhone);
    TouchInjector::tap(panel->getBtnCancle());
    frames.advance(0.25f);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(sentActivations(client).empty());
    EXPECT_EQ(taps(), 1u);
}

TEST_F(ActivationPanelTest, OneTimePasswordTravelsWithTheAccountOfTheLastAnswer) {
    LogCapture log;
    // Has to come before OK: the player types only the code, and the Wing ID and phone number in
    // the request are those of this answer.
    serverAsksForCode();
    PanelOTP* panel = open<PanelOTP>();
    TouchInjector::tap(panel->getBtnYes());
    EXPECT_TRUE(warningOf(panel->getBtnYes())->isVisible());
    EXPECT_TRUE(sentActivations(client).empty());

    enter(box(panel->getBtnYes(), 1), kCode);
    TouchInjector::tap(panel->getBtnYes());
    frames.advance(0.25f);
    const std::vector<ActiveAccountMsg> sent = sentActivations(client);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].otp(), kCode);
    EXPECT_EQ(sent[0].wingid(), kWing);
    EXPECT_EQ(sent[0].phone(), kPhone);
    EXPECT_FALSE(panel->isVisible());
    for (const char* secret : {kCode, kWing, kPhone}) EXPECT_FALSE(log.anyContains(secret)) << secret;
}

TEST_F(ActivationPanelTest, ASecondOkWhileEitherPanelClosesSendsNothingMore) {
    // Needed by the one-time-password row; one answer serves the whole loop.
    serverAsksForCode();
    struct Case {
        const char* panel;
        UIEmptyDialog* (ActivationPanelTest::*open)();
    };
    const std::vector<Case> cases = {
        {"activation", &ActivationPanelTest::openFilled<PanelAccountActive>},
        {"one-time password", &ActivationPanelTest::openFilled<PanelOTP>},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        // The first row's request is still on record when the second row runs, so the check is for
        // one more, not for one.
        const size_t before = sentActivations(client).size();
        UIEmptyDialog* panel = (this->*c.open)();
        TouchInjector::tap(panel->getBtnYes());
        frames.advance(0.1f);  // within the 0.2 s close
        // The tap's own result matters: had it missed the button, an unchanged count would prove
        // nothing. It lands 0.1 s into the close, and the next 0.2 s bring the total to 0.3 s,
        // past its end.
        EXPECT_TRUE(TouchInjector::tap(panel->getBtnYes()));
        frames.advance(0.2f);
        EXPECT_EQ(sentActivations(client).size(), before + 1);
        EXPECT_FALSE(panel->isVisible());
    }
}
