#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "Controller/NewLoginController/NewLoginController.h"
#include "games/TableTestBed.h"

namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
constexpr int64_t k31 = int64_t{1} << 31;
const std::vector<int64_t> kExtremes = {kMin, kMax, -k31, k31, 0, -1};

// A seated table fed money at the limits of its types: every change and total is shown and rolled
// without wrapping (the sanitizer build turns a wrap into a failure).
class MoneyExtremesTest : public TableTestBed {
protected:
    MoneyExtremesTest() {
        openRoom();
        join({me(0), {5, "An", 1}, {6, "Binh", 2}, {7, "Chi", 3}});
    }
    void moneyUpdate(int userId, int64_t change, int64_t total) {
        CommonMessage common;
        common.set_command(UPDATE_MONEY_IN_GAME);
        UpdateMoneyInGameMessage* update = common.mutable_updatemoneymsg();
        update->set_userid(userId);
        update->set_moneyupdate(change);
        update->set_totalmoney(total);
        update->set_type(FREE_MONEY);
        roomSends(common);
    }
};

TEST_F(MoneyExtremesTest, ChangesAndTotalsAtTheLimitsRollToTheirEnds) {
    ASSERT_NE(table, nullptr);
    for (int64_t change : kExtremes) {
        for (int64_t total : kExtremes) {
            for (int userId : {kMyUserId, 5}) moneyUpdate(userId, change, total);
            advance(0.5f);
        }
    }
    advance(3.0f);
    moneyUpdate(kMyUserId, kMin, kMax);
    advance(3.0f);
    EXPECT_EQ(NewLoginController::getInstance()->getUserMoney(FREE_MONEY), kMax);
}

}  // namespace
