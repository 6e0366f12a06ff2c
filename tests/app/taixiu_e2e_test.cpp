/*
 * Follows one Tài Xỉu round from betting through the dice and the result to the next round, with
 * the lobby replaced halfway. The server pushes the first round and the result, while the next
 * round is a reply to the client's own request. Time is advanced by hand, so each expected state
 * depends on the seconds added up before it.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/LobbyEndToEndFixture.h"
#include "minigame.pb.h"
#include "minigames/taixiu/AnimatedCursor.h"
#include "minigames/taixiu/Clock.h"
#include "minigames/taixiu/TaiXiuDialog.h"

namespace {

// Stage 0 with time remaining is what puts the board into betting.
std::string roundDetail(int betSeconds, const std::string& session) {
    MiniGameMessage message;
    message.set_command(TAIXIU_GET_DATA);
    MiniGameData* data = message.mutable_taixiudata();
    data->set_stage(0);
    data->set_remainbettime(betSeconds);
    data->set_session(session);
    for (int amount : {1000, 5000, 10000, 50000, 100000}) data->add_settingdata(amount);
    return ServerMessages::envelope(MINI_GAME_CMD, message);
}

std::string roundResult() {
    MiniGameMessage message;
    message.set_command(TAIXIU_RESULT);
    // The dice add up to 12, which the test expects the client to call Tài.
    for (int die : {3, 4, 5}) message.mutable_resultmsg()->add_dicevalue(die);
    message.mutable_resultmsg()->set_deltagold(1000);
    return ServerMessages::envelope(MINI_GAME_CMD, message);
}

bool isDetailRequest(const DravoMessage& request) {
    return request.msgtype() == MINI_GAME_CMD && request.minigamemsg().command() == TAIXIU_GET_DATA;
}

size_t detailRequests(const LoopbackTestServer& server) {
    size_t count = 0;
    for (const DravoMessage& request : server.requestMessages()) count += isDetailRequest(request) ? 1 : 0;
    return count;
}

using TaiXiuEndToEndTest = LobbyEndToEndTest;

TEST_F(TaiXiuEndToEndTest, ARoundRunsFromBettingToTheNextRoundWhileTheScreensChange) {
    logInAsGuestToTheLobby();
    TaiXiuDialog* dialog = TaiXiuDialog::getInstance();
    AnimatedCursor* cursor = AnimatedCursor::getInstance();
    EXPECT_EQ(cursor->getParent(), screen<NewMainScene>());
    EXPECT_EQ(cursor->getLocalZOrder(), Clock::kCursorZOrder);
    EXPECT_TRUE(cursor->isVisible());

    // All later waits count from this one number, as + 1, + 2 and + 3, so an extra envelope would
    // shift them.
    const size_t envelopes = forwarder->count(Kind::Envelope);
    server.sendEnvelope(roundDetail(4, "#9"));
    ASSERT_TRUE(forwarder->waitFor(Kind::Envelope, envelopes + 1));
    frames.step();
    EXPECT_EQ(dialog->getBoardState(), kTXBoardState_Betting);

    // A new lobby in the middle of betting: the button follows, the round goes on.
    engine::Director::getInstance()->replaceScene(NewMainScene::scene());
    frames.advance(0.5f);
    NewMainScene* lobby = screen<NewMainScene>();
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(cursor->getParent(), lobby);

    // Together with the 0.5 seconds above this makes 5, past the 4 seconds of betting, so bets are
    // closed.
    frames.advance(4.5f);
    EXPECT_EQ(dialog->getBoardState(), kTXBoardState_WaitingResult);

    // Registered before the result goes out, because the client asks for the next round by itself
    // once the result has been shown.
    server.answer(LoopbackTestServer::request(isDetailRequest), {roundDetail(20, "#10")});
    server.sendEnvelope(roundResult());
    ASSERT_TRUE(forwarder->waitFor(Kind::Envelope, envelopes + 2));
    frames.step();
    EXPECT_EQ(dialog->getBoardState(), kTXBoardState_Rolling);
    frames.advance(4.2f);
    EXPECT_EQ(dialog->getBoardState(), kTXBoardState_Result);
    EXPECT_EQ(dialog->getCurTaiXiuResult(), kTaiXiuResult_Tai);

    frames.advance(4.5f);
    ASSERT_TRUE(forwarder->waitFor(Kind::Envelope, envelopes + 3)) << "the next round was asked for and answered";
    // The first round was pushed unasked, so the one request counted is for the next round, and it
    // was not sent twice.
    EXPECT_EQ(detailRequests(server), 1u);
    frames.step();
    EXPECT_EQ(dialog->getBoardState(), kTXBoardState_Betting);
    // The round starts with 20 seconds, and up to one may have passed already.
    EXPECT_GE(dialog->getCountdown(), 19);
}

}  // namespace
