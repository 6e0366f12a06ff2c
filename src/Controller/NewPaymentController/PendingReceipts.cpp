#include "Controller/NewPaymentController/PendingReceipts.h"

#include <jansson.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/Log.h"
#include "host/JsonDeleter.h"
#include "host/ProtectedStore.h"

namespace {

std::vector<std::string> parseList(const std::string& text) {
    std::vector<std::string> receipts;
    json_error_t error;
    host::JsonPtr root(json_loadb(text.data(), text.size(), 0, &error));
    if (!json_is_array(root.get())) {
        engine::Log::write("PendingReceipts: the stored list is unreadable; ignored");
        return receipts;
    }
    size_t index;
    json_t* entry;
    json_array_foreach(root.get(), index, entry) {
        if (json_is_string(entry)) receipts.emplace_back(json_string_value(entry), json_string_length(entry));
    }
    return receipts;
}

}  // namespace

std::vector<std::string> PendingReceipts::all() {
    host::ProtectedStore& store = host::ProtectedStore::shared();
    std::vector<std::string> receipts;
    std::string text;
    if (store.get(kLegacyKey, &text)) receipts.push_back(text);
    if (store.get(kListKey, &text)) {
        const std::vector<std::string> listed = parseList(text);
        receipts.insert(receipts.end(), listed.begin(), listed.end());
    }
    return receipts;
}

bool PendingReceipts::add(const std::string& receipt) {
    std::vector<std::string> receipts = all();
    receipts.push_back(receipt);
    return save(receipts);
}

void PendingReceipts::removeOne(const std::string& receipt) {
    std::vector<std::string> receipts = all();
    const auto found = std::find(receipts.begin(), receipts.end(), receipt);
    if (found == receipts.end()) return;
    receipts.erase(found);
    save(receipts);
}

bool PendingReceipts::save(const std::vector<std::string>& receipts) {
    host::JsonPtr list(json_array());
    for (const std::string& receipt : receipts) {
        if (json_array_append_new(list.get(), json_stringn(receipt.data(), receipt.size())) != 0) {
            engine::Log::write("PendingReceipts: a receipt is not valid UTF-8; the list is not saved");
            return false;
        }
    }
    char* text = json_dumps(list.get(), JSON_COMPACT);
    if (text == nullptr) return false;
    const std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
    host::ProtectedStore& store = host::ProtectedStore::shared();
    if (!store.set(kListKey, text)) return false;
    // The older entry is folded into the list; a crash before this line only sends it twice.
    return store.remove(kLegacyKey);
}
