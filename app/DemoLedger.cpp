/*
 * Keeps balances sparsely: a player and money type have no entry until the first move, and reading
 * one never adds it. Settling an answer applies its hand changes through the same move, then
 * overwrites its totals from the ledger.
 */
#include "DemoLedger.h"

#include "common.pb.h"

int64_t DemoLedger::balance(int userId, MoneyType type) const {
    const auto found = balances_.find({userId, type});
    if (found != balances_.end()) return found->second;
    return type == FREE_MONEY ? kDemoGold : 0;
}

int64_t DemoLedger::move(int userId, MoneyType type, int64_t change) {
    const int64_t total = balance(userId, type) + change;
    balances_[{userId, type}] = total;
    return total;
}

bool DemoLedger::consumeReceipt(const std::string& receipt) { return consumedReceipts_.insert(receipt).second; }

// One answer ends one hand at most, so a player's change stated in both the game's result and the
// room's own update is one move.
void DemoLedger::settle(Replies& replies) {
    // Keyed by player and money type for the whole answer, so a repeated change is skipped but its
    // total is still restated.
    std::set<std::pair<int, int>> moved;
    for (DravoMessage& reply : replies) {
        forEachNested(&reply, [this, &moved](google::protobuf::Message* nested) {
            if (auto* money = dynamic_cast<UpdateMoneyInGameMessage*>(nested)) {
                if (moved.insert({money->userid(), money->type()}).second) {
                    move(money->userid(), money->type(), money->moneyupdate());
                }
                // Read after the move, so the total includes this change.
                money->set_totalmoney(balance(money->userid(), money->type()));
            } else if (auto* player = dynamic_cast<PlayerInfo*>(nested)) {
                player->set_free_money(balance(player->userid(), FREE_MONEY));
                player->set_paid_money(balance(player->userid(), PAID_MONEY));
            }
        });
    }
}
