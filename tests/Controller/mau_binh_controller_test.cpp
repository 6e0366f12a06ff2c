/*
 * Feeds a Mậu Binh controller hand-built server messages and checks the notifications it posts,
 * the state it keeps and the requests it sends back. The fixture first joins a four-seat room,
 * then empties the recorders, so each test sees just its own traffic. Incoming messages pass
 * through `receive`, while a spy logs the controller's notifications in order. Time moves only
 * when a test steps frames, which makes the tick and reveal timings repeatable. Most hand tests
 * need `start` before a stop, because a stop outside a hand is ignored.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Controller/NewGameCoreController/CardInfoObj.h"
#include "Controller/NewGameCoreController/NewMauBinhController/MBInfoObj.h"
#include "Controller/NewGameCoreController/NewMauBinhController/MBReloadObj.h"
#include "Controller/NewGameCoreController/NewMauBinhController/MBStartObj.h"
#include "Controller/NewGameCoreController/NewMauBinhController/MBStopObj.h"
#include "Controller/NewGameCoreController/NewMauBinhController/NewMauBinhController.h"
#include "Controller/NewGameCoreController/NewTienLenController/NewTienLenController.h"
#include "Controller/NewGameCoreController/UpdateGoldInGameObj.h"
#include "Controller/NotificationCodes.h"
#include "engine/AudioEngine.h"
#include "mb.pb.h"
#include "support/FrameStepper.h"
#include "support/RoomTestBed.h"

namespace {

// Must match the path the controller plays exactly, since `ticks` counts plays by this string; a
// mismatch would read as zero ticks.
const char* const kTick = "Sound/general/DemGio.mp3";

std::string kindName(MBType kind) { return MBType_Name(kind); }

// Ids run downwards from 51, so 13 of them are 51 to 39. The descending order lets a request test
// notice if the cards were sorted or reversed on the way out.
engine::RefVector<engine::BoxedInt> boxedIds(int count) {
    engine::RefVector<engine::BoxedInt> ids;
    for (int id = 0; id < count; ++id) ids.pushBack(engine::BoxedInt::create(51 - id));
    return ids;
}

// The Mậu Binh controller in a four-seat room where the local player sits at position 0 with
// players 5, 6 and 7 at positions 1, 2 and 3.
class MauBinhControllerTest : public RoomTestBed {
protected:
    MauBinhControllerTest() {
        controller = NewMauBinhController::create();
        controller->setGameType(MB_CMD);
        listenTo(controller);
        // The join gives the controller its room id, players and seats, which the later messages
        // rely on.
        receive(MB_COMMON, [](MBMessage& m) {
            *m.mutable_commonmsg() =
                joinAnswer({playerRecord(kMe, 0), playerRecord(5, 1), playerRecord(6, 2), playerRecord(7, 3)}, false);
        });
        // The join itself leaves notifications and possibly traffic behind; without these clears
        // the exact code lists and the zero counts in the tests would include them.
        spy->clear();
        client.host().clear();
        engine::AudioEngine::getInstance()->clearRecord();
        // The deal's model lives only through its notification.
        spy->setReaction([this](NotificationSpy&, int code, engine::Ref* payload) {
            // The cast gives null for a null payload or one of another type, so the check below
            // also filters out notifications that carry something else.
            const auto* start = dynamic_cast<const MBStartObj*>(payload);
            if (code != kNewNotify_MauBinh_DealCard || start == nullptr) return;
            deal = {true, start->getMBType(), start->getTypeChiOne(), start->getTypeChiTwo(), start->getTypeChiThree()};
        });
    }

    // A copy of the kinds taken while the deal notification is being delivered. `posted` tells a
    // deal that really arrived from leftover values, so a test that deals repeatedly has to reset
    // it first.
    struct Deal {
        bool posted;
        MBType type, front, middle, back;
    };

    template <class Fill>
    void receive(MBCommand command, Fill fill) {
        // Command and room id are set before `fill` runs, so a filler adds only the body and could
        // still override either. Room 31 is the id the tests expect back in state and in requests.
        MBMessage message;
        message.set_command(command);
        message.set_roomid(31);
        fill(message);
        serverSends(MB_CMD, message);
    }
    // Sends the command with no body at all, which exercises how the controller copes with an
    // absent submessage.
    void receive(MBCommand command) {
        receive(command, [](MBMessage&) {});
    }
    // A deal with those row kinds (front, middle, back) and, unless `sendType` is false, that kind.
    void start(std::vector<MBType> rows = {MAU_THAU, ZACH_DOI, THU_2DOI}, MBType type = MB_NONE, bool sendType = true) {
        // With `sendType` false the type field stays unset rather than being set to a default, and
        // fewer than three rows leave the rest absent. The log id is wider than 32 bits:
        // 0x900000007 has 7 in its low half, which is the value the deal test expects. The cards
        // are ids 0 to 12, for the local player only.
        receive(MB_START, [&](MBMessage& m) {
            MBStartMessage* deal = m.mutable_startmsg();
            if (sendType) deal->set_type(type);
            for (MBType row : rows) deal->add_typechi(row);
            deal->set_logid(0x900000007LL);
            deal->mutable_mycard()->set_userid(kMe);
            for (int id = 0; id < 13; ++id) deal->mutable_mycard()->add_cards(id);
        });
    }
    // Plays the server's answer to a card check, with all three row kinds present.
    void answerRowKinds(MBType front, MBType middle, MBType back) {
        receive(MB_GET_TYPE_ALL_CHI, [&](MBMessage& m) {
            m.mutable_gettypeallchi()->set_chidau(front);
            m.mutable_gettypeallchi()->set_chigiua(middle);
            m.mutable_gettypeallchi()->set_chicuoi(back);
        });
    }
    // Builds the state of a hand already running, for a returning player (MB_RELOAD) or a watcher
    // (MB_VIEW). Only MB_RELOAD also carries the room's player list. The two id lists are
    // independent, so a player may be in one, both or neither. The card entry names the local
    // player but holds no cards.
    void reload(const std::vector<int>& playing, const std::vector<int>& done, MBCommand command = MB_RELOAD) {
        receive(command, [&](MBMessage& m) {
            if (command == MB_RELOAD) {
                *m.mutable_commonmsg() = joinAnswer(
                    {playerRecord(kMe, 0), playerRecord(5, 1), playerRecord(6, 2), playerRecord(7, 3)}, true);
            }
            MBReloadMessage* state = m.mutable_reloadmsg();
            state->set_timeoutremaining(23);
            for (int userId : playing) state->add_useridplaying(userId);
            for (int userId : done) state->add_useriddone(userId);
            state->mutable_cards()->set_userid(kMe);
        });
    }
    // Falls back to an empty message when the controller holds no row kinds, and that reads as
    // MAU_THAU in each row. A test that must tell "none held" from real MAU_THAU rows has to check
    // the pointer itself.
    MBGetTypeAllChi rowKinds() const {
        return controller->getTypeAllChi() ? *controller->getTypeAllChi() : MBGetTypeAllChi();
    }
    // Unpacks the game messages from the recorded envelopes in sending order. An envelope of
    // another type fails the test but does not stop it, and one without a game message is skipped,
    // so callers should check the size before indexing.
    std::vector<MBMessage> sentMB() const {
        std::vector<MBMessage> sent;
        for (const DravoMessage& envelope : client.sent().envelopes()) {
            EXPECT_EQ(envelope.msgtype(), MB_CMD);
            if (envelope.has_mbmsg()) sent.push_back(envelope.mbmsg());
        }
        return sent;
    }
    size_t ticks() const { return engine::AudioEngine::getInstance()->countPlays(kTick); }

    // The tests never delete this pointer. It goes stale once another controller takes over as the
    // instance, so tests that do that drop the spy first.
    NewMauBinhController* controller = nullptr;
    FrameStepper frames;
    Deal deal{false, MB_NONE, MB_NONE, MB_NONE, MB_NONE};
};

// Seats depend on the distance from the local player, wrapping round four positions: distance 1
// gives seat 2, distance 2 seat 1, distance 3 seat 3. After the second join the local player is at
// position 2, so player 5 at position 0 is two places on and gets seat 1.
TEST_F(MauBinhControllerTest, SeatsFollowThePositionsAfterTheLocalPlayer) {
    EXPECT_EQ(controller->getSeatWithID(5), 2);
    EXPECT_EQ(controller->getSeatWithID(6), 1);
    EXPECT_EQ(controller->getSeatWithID(7), 3);
    receive(MB_COMMON, [](MBMessage& m) {
        *m.mutable_commonmsg() =
            joinAnswer({playerRecord(5, 0), playerRecord(6, 1), playerRecord(kMe, 2), playerRecord(7, 3)});
    });
    EXPECT_EQ(controller->getSeatWithID(kMe), 0);
    EXPECT_EQ(controller->getSeatWithID(7), 2);
    EXPECT_EQ(controller->getSeatWithID(5), 1);
    EXPECT_EQ(controller->getSeatWithID(6), 3);
}

TEST_F(MauBinhControllerTest, ADealMarksEveryPlayerInTheHandAndKeepsItsKinds) {
    // Set beforehand so that the check for cleared turn flags proves the deal resets them.
    controller->getPlayerWithID(6)->setIsTurn(true);
    start({SANH, THUNG, CU_LU}, DONG_HOA);
    EXPECT_EQ(spy->codes(), (std::vector<int>{kNewNotify_MauBinh_StartGame, kNewNotify_GameBoard_UpdateUser,
                                              kNewNotify_MauBinh_DealCard}));
    EXPECT_TRUE(deal.posted);
    EXPECT_EQ(controller->getStatusGame(), NewGameCoreController::kStatusPlaying);
    EXPECT_EQ(controller->getStatusGameMB(), kStatusGameMB_None);
    EXPECT_EQ(controller->getRoomID(), 31);
    EXPECT_EQ(controller->getLogID(), 7) << "the low 32 bits";
    // The deal message carries no time, so these 15 seconds come from the controller's own
    // setting.
    EXPECT_FLOAT_EQ(controller->getTimeRemain(), 15.0f);
    ASSERT_NE(controller->getMyListCards(), nullptr);
    EXPECT_EQ(controller->getMyListCards()->getListCards().size(), 13u);
    // The message names only the local player, yet everyone seated must be marked as in the hand.
    for (int userId : {kMe, 5, 6, 7}) {
        EXPECT_TRUE(controller->getPlayerWithID(userId)->getIsInGame());
        EXPECT_FALSE(controller->getPlayerWithID(userId)->getIsTurn());
    }
    EXPECT_EQ(controller->getMBType(), DONG_HOA);
    EXPECT_EQ(rowKinds().chidau(), SANH);
    EXPECT_EQ(rowKinds().chigiua(), THUNG);
    EXPECT_EQ(rowKinds().chicuoi(), CU_LU);
}

// An absent kind would otherwise read as the first kind, MAU_THAU, a whole-hand kind to the table.
TEST_F(MauBinhControllerTest, ADealsKindsReadNoKindWhereTheServerSentNone) {
    // `rows` and `sendType` describe what the server sends; the remaining kinds are what the
    // controller must report for the hand and for each row.
    struct Case {
        std::vector<MBType> rows;
        bool sendType;
        MBType type;
        MBType expectedType, front, middle, back;
    };
    const Case cases[] = {
        {{SANH, SANH, SANH}, false, MAU_THAU, MB_NONE, SANH, SANH, SANH},  // the deal promotes nothing
        {{MAU_THAU, MAU_THAU, MAU_THAU}, true, MAU_THAU, MAU_THAU, MAU_THAU, MAU_THAU, MAU_THAU},
        {{ZACH_DOI}, true, LUC_PHE_BON, LUC_PHE_BON, ZACH_DOI, MB_NONE, MB_NONE},
        {{}, false, MAU_THAU, MB_NONE, MB_NONE, MB_NONE, MB_NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows.size()) + " rows, type " + (c.sendType ? kindName(c.type) : "absent"));
        // Without this reset a deal that posts nothing would pass on the values of the case before
        // it.
        deal.posted = false;
        start(c.rows, c.type, c.sendType);
        ASSERT_TRUE(deal.posted);
        EXPECT_EQ(kindName(deal.type), kindName(c.expectedType));
        EXPECT_EQ(kindName(controller->getMBType()), kindName(c.expectedType));
        EXPECT_EQ(kindName(deal.front), kindName(c.front));
        EXPECT_EQ(kindName(deal.middle), kindName(c.middle));
        EXPECT_EQ(kindName(deal.back), kindName(c.back));
    }
}

TEST_F(MauBinhControllerTest, TheLastTenSecondsOfArrangingTickOnceASecond) {
    // The room time has to be set before the deal, which starts the countdown. With 60 seconds the
    // first tick is due at 50, so 49.9 gives none and 50.1 gives one; the margins keep the checks
    // off the exact frame.
    controller->setTimeRoom(60.0f);
    start();
    frames.advance(49.9f);
    EXPECT_EQ(ticks(), 0u);
    frames.advance(0.2f);
    EXPECT_EQ(ticks(), 1u);
    frames.advance(1.0f);
    EXPECT_EQ(ticks(), 2u);
    const engine::AudioEngine::Play& play = engine::AudioEngine::getInstance()->plays().back();
    EXPECT_FALSE(play.loop);
    EXPECT_FLOAT_EQ(play.gain, 1.0f);

    // A stop without its result body must still silence the ticking.
    receive(MB_STOP);
    frames.advance(3.0f);
    EXPECT_EQ(ticks(), 2u) << "the ticking ends with the arranging";

    // Eight seconds is already inside the last ten, so there is no wait before the first tick, and
    // the next follows a second later.
    controller->setTimeRoom(8.0f);
    start();
    EXPECT_EQ(ticks(), 3u) << "under ten seconds the first tick comes at once";
    frames.advance(1.05f);
    EXPECT_EQ(ticks(), 4u);
}

TEST_F(MauBinhControllerTest, AStopRevealsRowByRowOnTheTimetableThenPreparesTheNextHand) {
    start();
    // One notification with the frame it came on and the reveal step the controller reported at
    // that moment.
    struct Seen {
        int code;
        int frame;
        int step;
    };
    std::vector<Seen> seen;
    // Declared outside the loop because the reaction reads it by reference to stamp each
    // notification. It is 0 while the stop is delivered, so that notification marks the start of
    // the timetable.
    int frame = 0;
    spy->setReaction([&](NotificationSpy&, int code, engine::Ref*) {
        seen.push_back({code, frame, controller->getStatusGameMB()});
    });
    receive(MB_STOP, [](MBMessage& m) { m.mutable_endmsg()->add_info()->set_userid(5); });
    ASSERT_NE(controller->getMBStopObj(), nullptr);
    EXPECT_EQ(controller->getStatusGame(), NewGameCoreController::kStatusShowingResult);
    // The reveal takes about 597 frames, so 700 leaves room for the preparation of the next hand
    // and would also catch any extra notification.
    for (frame = 1; frame <= 700; ++frame) client.step();

    const std::vector<int> codes = {kNewNotify_MauBinh_Stop,        kNewNotify_MauBinh_CompareChi1,
                                    kNewNotify_MauBinh_CompareChi2, kNewNotify_MauBinh_CompareChi3,
                                    kNewNotify_MauBinh_BinhChiAce,  kNewNotify_MauBinh_Summary,
                                    kNewNotify_MauBinh_SummaryEnd,  kNewNotify_MauBinh_ShowMoney,
                                    kNewNotify_GameBoard_Continue,  kNewNotify_GameBoard_UpdateUser};
    // The step changes before the notification goes out, so CompareChi1 already reports step 1.
    // The numbers are not in playing order: step 5 comes between 2 and 3. A value of -1 means no
    // reveal is running.
    const std::vector<int> steps = {0, 1, 2, 5, 3, 4, 4, -1, -1, -1};
    // Seconds between one notification and the next: entry 0 is the gap from Stop to CompareChi1.
    // At 60 frames a second the due frames are 99, 198, 297, 357, 492, 492 and 597. The zero is
    // the summary and its end arriving together.
    const std::vector<float> shownFor = {1.65f, 1.65f, 1.65f, 1.0f, 2.25f, 0.0f, 1.75f};
    ASSERT_EQ(seen.size(), codes.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE("code " + std::to_string(seen[i].code));
        EXPECT_EQ(seen[i].code, codes[i]);
        EXPECT_EQ(seen[i].step, steps[i]);
        // Only the first seven gaps are timed here, since the last notifications have no entry in
        // the table. The tolerance of one and a half frames absorbs a step ending on the next
        // whole frame.
        if (i > 0 && i <= shownFor.size()) {
            EXPECT_LE(std::fabs((seen[i].frame - seen[i - 1].frame) / 60.0f - shownFor[i - 1]), 1.5f / 60.0f);
        }
    }
    EXPECT_EQ(seen[8].frame, seen[7].frame + 1) << "the next hand is prepared on the frame after the reveal";
    // Each of the six steps ends on the first frame at or past its time.
    EXPECT_GE(seen[7].frame, 597 - 1);
    // The steps add up to 9.95 seconds, or 597 frames. Each of the six timed steps may run over by
    // up to a frame, hence the allowance of six.
    EXPECT_LE(seen[7].frame, 597 + 6);
    EXPECT_EQ(controller->getStatusGame(), NewGameCoreController::kStatusIdle);
    EXPECT_EQ(controller->getMBStopObj(), nullptr);
    EXPECT_EQ(controller->getMBReloadObj(), nullptr);
    EXPECT_FALSE(controller->getPlayerWithID(5)->getIsInGame());
}

TEST_F(MauBinhControllerTest, OnlyAStopDuringArrangingStartsARevealAndADealEndsARunningOne) {
    // No hand has been dealt yet, so this stop must leave no notification, result or status
    // change.
    receive(MB_STOP, [](MBMessage& m) { m.mutable_endmsg()->set_betmoney(500); });
    EXPECT_TRUE(spy->codes().empty());
    EXPECT_EQ(controller->getMBStopObj(), nullptr) << "a stop outside a hand is not taken";
    EXPECT_EQ(controller->getStatusGame(), NewGameCoreController::kStatusIdle);

    start();
    receive(MB_STOP, [](MBMessage& m) { m.mutable_endmsg()->set_betmoney(700); });
    // The first stop has already moved the game to showing the result, so this one no longer
    // counts as a stop during arranging.
    receive(MB_STOP, [](MBMessage& m) { m.mutable_endmsg()->set_betmoney(900); });
    EXPECT_EQ(spy->count(kNewNotify_MauBinh_Stop), 1u);
    ASSERT_NE(controller->getMBStopObj(), nullptr);
    EXPECT_EQ(controller->getMBStopObj()->getBetMoney(), 700) << "a repeated stop leaves the reveal's result";
    // Two seconds lies between the first step's end at 1.65 and the second's at 3.3.
    frames.advance(2.0f);
    EXPECT_EQ(controller->getStatusGameMB(), kStatusGameMB_CompareChiGiua);
    spy->clear();
    start();
    EXPECT_EQ(spy->codes(), (std::vector<int>{kNewNotify_MauBinh_StartGame, kNewNotify_GameBoard_UpdateUser,
                                              kNewNotify_MauBinh_DealCard}));
    EXPECT_EQ(controller->getStatusGameMB(), kStatusGameMB_None);
    // Ten seconds is longer than a whole reveal of 9.95, so anything left of the old one would
    // have shown up by now.
    frames.advance(10.0f);
    EXPECT_EQ(spy->codes().size(), 3u) << "the old reveal is over";

    receive(MB_STOP);
    EXPECT_EQ(spy->count(kNewNotify_MauBinh_Stop), 1u);
    // The first step lasts 1.65 seconds: nothing at 1.6, and the notification by 1.7. Time carried
    // over from the interrupted reveal would make it come early.
    frames.advance(1.6f);
    EXPECT_EQ(spy->count(kNewNotify_MauBinh_CompareChi1), 0u) << "a new reveal starts from 0 s";
    frames.advance(0.1f);
    EXPECT_EQ(spy->count(kNewNotify_MauBinh_CompareChi1), 1u);
}

TEST_F(MauBinhControllerTest, RowKindAnswersPromoteTheSpecialKindAndNeverLowerIt) {
    // The three row kinds in an answer and the whole-hand kind they must lead to, starting from
    // MB_NONE.
    struct Case {
        MBType front, middle, back, expected;
    };
    // Three straights or three flushes raise the hand's kind. A straight flush counts as a flush
    // in the middle or back row, but not in the front.
    const Case cases[] = {
        {SANH, SANH, SANH, _3_SANH},
        {THUNG, THUNG_PHA_SANH, THUNG, _3_THUNG},
        {THUNG, THUNG, THUNG_PHA_SANH, _3_THUNG},
        {THUNG_PHA_SANH, THUNG, THUNG, MB_NONE},  // the front row must be a plain flush
        {SANH, SANH, THUNG, MB_NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kindName(c.front) + " " + kindName(c.middle) + " " + kindName(c.back));
        // A new deal puts the kind back to MB_NONE; otherwise a kind won in one case would stick
        // through the next.
        start();
        spy->clear();
        answerRowKinds(c.front, c.middle, c.back);
        EXPECT_EQ(spy->codes(), std::vector<int>{kNewNotify_MauBinh_TypeAllChi});
        EXPECT_EQ(kindName(controller->getMBType()), kindName(c.expected));
        EXPECT_EQ(rowKinds().chidau(), c.front);
        EXPECT_EQ(rowKinds().chicuoi(), c.back);
        // These rows earn nothing by themselves, so they show whether an ordinary answer would
        // wipe out a kind already reached.
        answerRowKinds(ZACH_DOI, THU_2DOI, CU_LU);
        EXPECT_EQ(kindName(controller->getMBType()), kindName(c.expected)) << "a later answer keeps it";
    }
    // Unlike a deal, where absent rows become MB_NONE, an answer takes the message's default for
    // each row.
    receive(MB_GET_TYPE_ALL_CHI);
    EXPECT_EQ(rowKinds().chidau(), MAU_THAU) << "an answer without kinds reads three MAU_THAU";
    EXPECT_EQ(rowKinds().chigiua(), MAU_THAU);
    EXPECT_EQ(rowKinds().chicuoi(), MAU_THAU);
}

TEST_F(MauBinhControllerTest, AFouledArrangementIsToldOnlyWithoutASpecialKind) {
    start({MB_BINH_LUNG, MB_BINH_LUNG, MB_BINH_LUNG}, MB_NONE, false);
    EXPECT_TRUE(controller->isLung()) << "right after the deal, with the kind left out";
    // The rows are fouled just as before, but a special kind for the whole hand takes precedence.
    start({MB_BINH_LUNG, MB_BINH_LUNG, MB_BINH_LUNG}, _5_DOI_THONG);
    EXPECT_FALSE(controller->isLung());
    start();
    EXPECT_FALSE(controller->isLung());
    answerRowKinds(MB_BINH_LUNG, MB_BINH_LUNG, MB_BINH_LUNG);
    EXPECT_TRUE(controller->isLung());
    // The reload drops the stored row kinds altogether, so the pointer is null and not merely a
    // set of empty kinds.
    reload({kMe}, {});
    EXPECT_FALSE(controller->isLung()) << "the kinds are forgotten until the next answer";
    EXPECT_EQ(controller->getTypeAllChi(), nullptr);
    // One row that is not fouled is enough to make the answer false; all three must be marked.
    answerRowKinds(MB_BINH_LUNG, MB_BINH_LUNG, SANH);
    EXPECT_FALSE(controller->isLung());
}

TEST_F(MauBinhControllerTest, AReloadRebuildsTheRoomTheTimeAndThePlayersFlags) {
    start({SANH, SANH, SANH}, RONG_CUONG);
    // Player 6 is missing from the submitted list below, so this flag has to be cleared by the
    // reload, not just left alone.
    controller->getPlayerWithID(6)->setIsMBFinish(true);
    spy->clear();
    reload({5, 6}, {kMe, 5});
    EXPECT_EQ(spy->codes(), (std::vector<int>{kNewNotify_GameBoard_UpdateUser, kNewNotify_GameBoard_ReloadAvatar,
                                              kNewNotify_MauBinh_Reconnect, kNewNotify_GameBoard_ReloadAvatar}));
    // This payload can be inspected after delivery because the controller keeps the object, as the
    // comparison with its own pointer confirms.
    const auto* state = dynamic_cast<const MBReloadObj*>(spy->received()[2].payload);
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state, controller->getMBReloadObj());
    EXPECT_EQ(controller->getStatusGame(), NewGameCoreController::kStatusPlaying);
    EXPECT_FLOAT_EQ(controller->getTimeRemain(), 23.0f);
    EXPECT_EQ(controller->getMBType(), MB_NONE);
    // What each player must show after the reload. The local player is listed as done but not as
    // playing, and player 5 as both, which proves that the two flags are read separately.
    struct Flags {
        int userId;
        bool inGame, submitted;
    };
    for (const Flags& f :
         {Flags{kMe, false, true}, Flags{5, true, true}, Flags{6, true, false}, Flags{7, false, false}}) {
        SCOPED_TRACE(f.userId);
        EXPECT_EQ(controller->getPlayerWithID(f.userId)->getIsInGame(), f.inGame);
        EXPECT_EQ(controller->getPlayerWithID(f.userId)->getIsMBFinish(), f.submitted);
    }
    // With 23 seconds left the ticking begins after 13, so 12.9 is silent and 13.1 has one tick.
    frames.advance(12.9f);
    EXPECT_EQ(ticks(), 0u);
    frames.advance(0.2f);
    EXPECT_EQ(ticks(), 1u) << "ten seconds before the 23 left run out";
}

TEST_F(MauBinhControllerTest, AWatcherGetsTheRunningHandAndKeepsTheKinds) {
    start({SANH, SANH, SANH}, RONG_CUONG);
    spy->clear();
    // A watcher's message takes a different path from a reload: it posts JoinGamePlaying instead
    // of Reconnect, and it leaves the kinds from the earlier deal in place.
    reload({5, 7}, {7}, MB_VIEW);
    EXPECT_EQ(spy->codes(), (std::vector<int>{kNewNotify_GameBoard_UpdateUser, kNewNotify_GameBoard_JoinGamePlaying}));
    ASSERT_NE(controller->getMBReloadObj(), nullptr);
    EXPECT_EQ(controller->getMBReloadObj()->getListUserIdDone().size(), 1u);
    EXPECT_EQ(controller->getStatusGame(), NewGameCoreController::kStatusPlaying);
    EXPECT_FALSE(controller->getPlayerWithID(kMe)->getIsInGame());
    EXPECT_TRUE(controller->getPlayerWithID(7)->getIsMBFinish());
    EXPECT_EQ(controller->getMBType(), RONG_CUONG);
    EXPECT_EQ(rowKinds().chigiua(), SANH);
}

TEST_F(MauBinhControllerTest, SubmissionsAndWithdrawalsPostWhoseTheyWere) {
    // No hand is running here; the notifications go out all the same, carrying the user id as
    // their number, and the status stays idle.
    receive(MB_MOVE, [](MBMessage& m) { m.mutable_movemsg()->set_usermove(6); });
    receive(MB_UNDO, [](MBMessage& m) { m.mutable_undomsg()->set_userid(7); });
    receive(MB_MOVE);
    EXPECT_EQ(spy->codes(),
              (std::vector<int>{kNewNotify_MauBinh_Move, kNewNotify_MauBinh_Undo, kNewNotify_MauBinh_Move}));
    EXPECT_EQ(spy->received()[0].number, 6);
    EXPECT_EQ(spy->received()[1].number, 7);
    EXPECT_EQ(spy->received()[2].number, 0) << "a submission without its message";
    EXPECT_EQ(controller->getStatusGame(), NewGameCoreController::kStatusIdle);
}

TEST_F(MauBinhControllerTest, ResultsReadEveryFieldAndDeriveThreeStraightsAndThreeFlushes) {
    // Needed because the stop below is taken only while a hand is being arranged.
    start();
    receive(MB_STOP, [](MBMessage& m) {
        MBEndMessage* end = m.mutable_endmsg();
        end->set_betmoney(1000);
        end->set_type(PAID_MONEY);
        end->set_issendlog(true);
        MBInfo* first = end->add_info();
        // The kind is left unset here, so only the three straights can produce one.
        first->set_userid(5);
        for (MBType row : {SANH, SANH, SANH}) first->add_typechi(row);
        first->set_winchidau(1);
        first->set_winchigiua(-2);
        first->set_winchicuoi(3);
        first->set_winspecialchi(6);
        first->set_winchiat(-1);
        first->add_losealluser(6);
        first->add_losealluser(7);
        // Below the 32-bit minimum of -2147483648, so any narrowing of the amount would change the
        // value read back.
        first->mutable_updatemoney()->set_moneyupdate(-3000000000LL);
        first->mutable_cardinfo()->add_cards(12);
        MBInfo* second = end->add_info();
        second->set_userid(6);
        // An explicit MB_NONE must be open to promotion just like an absent kind, and the straight
        // flush in the back row still counts as a flush.
        second->set_type(MB_NONE);
        for (MBType row : {THUNG, THUNG, THUNG_PHA_SANH}) second->add_typechi(row);
        MBInfo* third = end->add_info();
        third->set_userid(7);
        // MAU_THAU is also what an unset field reads as, so this entry checks that a kind actually
        // sent is told apart from one left out.
        third->set_type(MAU_THAU);
        third->add_typechi(ZACH_DOI);
        MBInfo* fourth = end->add_info();
        fourth->set_userid(kMe);
        fourth->add_typechi(ZACH_DOI);
        fourth->add_typechi(THU_2DOI);
        fourth->add_typechi(CU_LU);
    });
    const MBStopObj* stop = controller->getMBStopObj();
    ASSERT_NE(stop, nullptr);
    EXPECT_EQ(stop->getListInfo().size(), 4u);
    EXPECT_EQ(stop->getBetMoney(), 1000);
    EXPECT_EQ(stop->getMoneyType(), PAID_MONEY);
    EXPECT_TRUE(stop->getIsSendLog());
    EXPECT_EQ(stop->getMbInfoWithUserID(404), nullptr);

    const MBInfoObj* five = stop->getMbInfoWithUserID(5);
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(five->getMBType(), _3_SANH) << "an absent kind, then promoted";
    // The rows, the special win and the ace win together: 1 - 2 + 3 + 6 - 1 = 7.
    EXPECT_EQ(five->getSumWinChi(), 7);
    // Indexed by step number, not by playing order. Steps 0 to 2 give the rows' own wins, steps 3
    // and 5 the total of 7, and step 4 gives 0.
    const std::vector<int> chiBySteps = {1, -2, 3, 7, 0, 7};
    for (int step = 0; step <= 5; ++step) {
        EXPECT_EQ(five->getWinChi(static_cast<kStatusGame_MB>(step)), chiBySteps[step]) << step;
    }
    EXPECT_EQ(five->getWinChi(kStatusGameMB_None), 0);
    EXPECT_EQ(five->getChiType(kStatusGameMB_CompareChiGiua), SANH);
    // Only the row comparisons have a row kind; the summary step has none to return.
    EXPECT_EQ(five->getChiType(kStatusGameMB_Summary), MB_NONE);
    EXPECT_EQ(five->getListLoseAllUser().size(), 2u);
    EXPECT_EQ(five->getUpdateMoney()->getMoney(), -3000000000LL);
    EXPECT_EQ(five->getMyCard()->getListCards().size(), 1u);

    EXPECT_EQ(stop->getMbInfoWithUserID(6)->getMBType(), _3_THUNG);
    const MBInfoObj* seven = stop->getMbInfoWithUserID(7);
    EXPECT_EQ(seven->getMBType(), MAU_THAU) << "a kind the server sent is kept";
    EXPECT_TRUE(seven->hasMauBinh());
    EXPECT_EQ(seven->getTypeChiGiua(), MB_NONE) << "a short row list";
    const MBInfoObj* mine = stop->getMbInfoWithUserID(kMe);
    EXPECT_EQ(mine->getMBType(), MB_NONE) << "a normal hand, compared row by row";
    EXPECT_FALSE(mine->hasMauBinh());
    EXPECT_EQ(mine->getChiType(kStatusGameMB_CompareChiCuoi), CU_LU);
}

TEST_F(MauBinhControllerTest, RequestsTravelUnderTheGameIdWithTheRoomIdAndNeedThirteenCards) {
    // One card short of a full hand: both requests must be dropped before anything is sent.
    controller->request_MoveCard(boxedIds(12));
    controller->request_CheckCard(boxedIds(12));
    EXPECT_EQ(client.sent().size(), 0u);

    controller->request_MoveCard(boxedIds(13));
    controller->request_UndoCard();
    controller->request_CheckCard(boxedIds(13));
    const std::vector<MBMessage> sent = sentMB();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].command(), MB_MOVE);
    EXPECT_EQ(sent[0].roomid(), 31);
    const CardInfo& arrangement = sent[0].movemsg().cardinfo();
    EXPECT_EQ(arrangement.userid(), kMe);
    ASSERT_EQ(arrangement.cards_size(), 13);
    EXPECT_EQ(arrangement.cards(0), 51);
    // The thirteenth id is 51 - 12 = 39, so the arrangement's order survived from first card to
    // last.
    EXPECT_EQ(arrangement.cards(12), 39);
    EXPECT_FALSE(sent[0].movemsg().has_usermove());
    EXPECT_FALSE(arrangement.has_score());
    EXPECT_EQ(sent[1].command(), MB_UNDO);
    // Each of the two fields takes a tag byte and one value byte, as room id 31 fits in a single
    // varint byte. Any further field would make the message longer.
    EXPECT_EQ(sent[1].ByteSizeLong(), 4u) << "command and room id only";
    EXPECT_EQ(sent[2].command(), MB_GET_TYPE_ALL_CHI);
    EXPECT_EQ(sent[2].gettypeallchi().cards_size(), 13);
    EXPECT_FALSE(sent[2].gettypeallchi().has_chidau());
    EXPECT_FALSE(sent[2].has_movemsg());

    // Empties the sent record so that the ready request is the only message counted below.
    client.host().clear();
    controller->request_Ready(true);
    ASSERT_EQ(sentMB().size(), 1u);
    EXPECT_EQ(sentMB()[0].command(), MB_COMMON);
    EXPECT_TRUE(sentMB()[0].has_commonmsg());
}

TEST_F(MauBinhControllerTest, NoArrangementLeavesBeforeTheTableIsJoined) {
    spy.reset();  // it would leave the replaced controller after that one is gone
    // This controller has had no join message. It is given thirteen cards so that the card count
    // cannot be what holds the request back.
    NewMauBinhController* fresh = NewMauBinhController::create();
    fresh->setGameType(MB_CMD);
    fresh->request_MoveCard(boxedIds(13));
    EXPECT_EQ(client.sent().size(), 0u);
}

TEST_F(MauBinhControllerTest, GetInstanceNeverHandsOnAnotherGamesController) {
    EXPECT_EQ(NewMauBinhController::getInstance(), controller);
    spy.reset();  // it would leave the replaced controller after that one is gone
    // Creating another game's controller replaces the shared instance. The lookup must then give
    // null, not a pointer of the wrong type, and `controller` is not used again.
    NewTienLenController::create();
    EXPECT_EQ(NewMauBinhController::getInstance(), nullptr);
    // An empty slot is treated differently from one held by another game: here the lookup supplies
    // a controller instead of null.
    NewGameCoreController::setInstance(nullptr);
    EXPECT_NE(NewMauBinhController::getInstance(), nullptr);
}

}  // namespace
