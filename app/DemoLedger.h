#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "DemoReplies.h"

// What a real server keeps for the run: each player's balance by money type (every player starts
// with the demo gold and no chips), moved by every accepted purchase, stake, spin win and hand
// result, and the store receipts it has verified, which are consumed once.
class DemoLedger {
public:
    int64_t balance(int userId, MoneyType type) const;
    // Moves the balance by `change` and returns the new total.
    int64_t move(int userId, MoneyType type, int64_t change);
    // False when the receipt was verified before: a store consumes a receipt once.
    bool consumeReceipt(const std::string& receipt);
    // Moves the balances by the hand results the answer carries and states the ledger's totals in
    // every player record and money update of it.
    void settle(Replies& replies);

private:
    std::map<std::pair<int, int>, int64_t> balances_;
    std::set<std::string> consumedReceipts_;
};
