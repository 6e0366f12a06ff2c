#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "Controller/LoggedInPlayer.h"

// The store receipts whose verification the server has not answered yet, oldest first, kept in the
// protected store so that none is lost to a dropped connection or a restart, each with its buyer.
// A receipt is kept once: the store hands a purchase over again until it is seen finished, and the
// copy it hands over stays the first buyer's.
// Beside them, the store presses no receipt has come for yet: who pressed BUY, for which product,
// so that a receipt reported after a log-out, another account's log-in or a restart is its buyer's.
// The lists are read from the store on every call, so another process's writes (a restart) are
// seen. A single receipt left under the older one-receipt entry counts as the oldest one. What the
// store cannot take is kept in memory for the rest of the run, and every later write tries the
// store again. Receipts never reach the log.
class PendingReceipts {
public:
    // The player who pressed BUY; for a receipt no press of this install started, the player
    // logged in when the host reported it.
    using Buyer = LoggedInPlayer;
    struct Entry {
        std::string receipt;
        // None for a receipt reported before any log-in of the run, or kept by an earlier build.
        std::optional<Buyer> buyer;
    };

    // The list's entry: a JSON array of receipt texts, which earlier builds read and rewrite.
    static constexpr const char* kListKey = "transactionReceipts";
    // Beside it, a JSON object of buyers ({"id", "name"}) keyed by receipt text. The name is left
    // out when the store cannot hold it (not UTF-8); buyers are told apart by id.
    static constexpr const char* kBuyersKey = "transactionReceiptBuyers";
    // The one-receipt entry of older builds.
    static constexpr const char* kLegacyKey = "transactionReceipt";
    // The presses: a JSON array of {"id", "name", "product", "receipt"}, oldest first.
    static constexpr const char* kPressesKey = "transactionPresses";
    // A press the player cancels in the store leaves its record, and the store completes the newest
    // purchase of the few a player starts; older records are such cancelled presses.
    static constexpr size_t kPressesKept = 8;

    struct Press {
        Buyer buyer;
        std::string productId;
        // The receipt the press was matched to; empty while none has come for it. A matched press is
        // kept within the bound too, so a receipt the store hands over again after its verdict still
        // finds the player who pressed BUY for it.
        std::string receipt;
    };

    // Those in the store first, then those kept in memory.
    static std::vector<Entry> all();
    // The kept receipt with that text, wherever it is kept; none when it is not kept.
    static std::optional<Entry> find(const std::string& receipt);
    // Logged when the store cannot take it; it is then kept in memory. A receipt already kept stays
    // as it is, with its first buyer.
    static void add(const std::string& receipt, const std::optional<Buyer>& buyer);
    // Removes the oldest receipt with that text and no other, wherever it is kept.
    static void removeOne(const std::string& receipt);
    // Newest last; the oldest goes once more than kPressesKept are kept.
    static void addPress(const Press& press);
    // The press of the receipt: the one matched to it already (the store handing it over again), else
    // the newest unmatched press, which is then matched to it. The store's message names only the
    // receipt, and a cancelled press is far likelier than a purchase completed after a newer press.
    // None when no press is left for it.
    static std::optional<Press> pressFor(const std::string& receipt);
    // Those kept, oldest first.
    static std::vector<Press> presses();
    // Forgets the receipts and presses kept in memory, as a new run starts without them.
    static void forgetUnsaved();

private:
    static std::vector<Entry> stored();
    // Writes what the store can take and keeps the rest in memory; false when the write failed.
    static bool keep(const std::vector<Entry>& entries);
    static bool save(const std::vector<Entry>& entries, const std::vector<Entry>& previous);
    static std::vector<Entry>& unsaved();
    static void keepPresses(const std::vector<Press>& kept);
    // Set while the store cannot take the presses.
    static std::optional<std::vector<Press>>& unsavedPresses();
};
