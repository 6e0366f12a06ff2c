#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "Network/SocketAdapter/AreaTable.h"
#include "common.pb.h"
#include "dravo.pb.h"
#include "games/GameTable.h"

namespace {

// The lobby's game ids; each needs a row or choosing it in the lobby does nothing.
TEST(GameTableTest, EveryGameIdOfTheLobbyHasOneRow) {
    std::set<int> ids;
    for (const GameRow& game : GameTable::rows()) EXPECT_TRUE(ids.insert(game.gameId).second) << game.gameId;
    EXPECT_EQ(ids, (std::set<int>{6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17}));
    for (int other : {0, 5, 15, 18, 101}) EXPECT_EQ(GameTable::find(other), nullptr) << other;
}

// A room command must travel in the area its msgType is dispatched to, or the server's answer and
// our request name different games.
TEST(GameTableTest, ARoomCommandTravelsInTheAreaOfTheGamesMsgType) {
    for (const GameRow& game : GameTable::rows()) {
        SCOPED_TRACE(game.gameId);
        const AreaTable::Area* area = AreaTable::shared().forMsgType(game.msgType);
        ASSERT_NE(area, nullptr);
        if (!game.hasRooms()) {
            EXPECT_EQ(game.wrapCommon, nullptr);
            EXPECT_NE(game.requestData, nullptr);
            continue;
        }
        ASSERT_NE(game.wrapCommon, nullptr);
        ASSERT_NE(game.roomListScene, nullptr);
        auto* common = new CommonMessage();
        common->set_command(GET_LIST_ROOM);
        std::unique_ptr<google::protobuf::Message> wrapped(game.wrapCommon(42, common));
        ASSERT_NE(wrapped, nullptr);
        EXPECT_EQ(wrapped->GetDescriptor(), area->type);
        EXPECT_TRUE(wrapped->IsInitialized()) << "the room id and the command are required";
    }
}

}  // namespace
