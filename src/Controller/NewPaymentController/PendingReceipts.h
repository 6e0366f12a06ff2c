#pragma once

#include <string>
#include <vector>

// The store receipts whose verification the server has not answered yet, oldest first, kept in the
// protected store so that none is lost to a dropped connection or a restart. The list is read from
// the store on every call, so another process's writes (a restart) are seen. A single receipt
// left under the older one-receipt entry counts as the oldest one. Receipts never reach the log.
class PendingReceipts {
public:
    // The list's entry: a JSON array of texts.
    static constexpr const char* kListKey = "transactionReceipts";
    // The one-receipt entry of older builds.
    static constexpr const char* kLegacyKey = "transactionReceipt";

    static std::vector<std::string> all();
    // False (logged) when the store cannot keep it.
    static bool add(const std::string& receipt);
    // Removes the oldest receipt with that text and no other.
    static void removeOne(const std::string& receipt);

private:
    static bool save(const std::vector<std::string>& receipts);
};
