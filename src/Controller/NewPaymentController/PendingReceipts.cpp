/*
 * Keeps store receipts, and the presses that started purchases, across runs as JSON text in the
 * protected store, with a fallback in memory for what the store cannot take. Stored data is not
 * cached: a change reads the whole list, edits the copy and writes it back, through keep and save
 * for receipts and through keepPresses for presses. Stored and memory receipts are joined before a
 * lookup or an edit, whereas a memory list of presses replaces the stored one until a write
 * succeeds. The memory lists are static and no lock is taken here, so calls must not overlap.
 */
#include "Controller/NewPaymentController/PendingReceipts.h"

#include <jansson.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/Log.h"
#include "host/JsonDeleter.h"
#include "host/ProtectedStore.h"

namespace {

using Buyer = PendingReceipts::Buyer;
using Entry = PendingReceipts::Entry;

// These names are part of the saved text. Renaming the id key, for example, would make readBuyer
// refuse the buyers and presses that are already stored.
const char* const kBuyerIdKey = "id";
const char* const kBuyerNameKey = "name";
const char* const kProductKey = "product";
const char* const kReceiptKey = "receipt";

// Null when the text is not a JSON array or object. Without flags jansson also refuses an escaped
// NUL inside a string, which isStorableText has to respect.
host::JsonPtr parse(const std::string& text) {
    json_error_t error;
    return host::JsonPtr(json_loadb(text.data(), text.size(), 0, &error));
}

// An empty result means failure, since even an empty array or object gives two characters.
std::string dump(const host::JsonPtr& json) {
    char* text = json_dumps(json.get(), JSON_COMPACT);
    if (text == nullptr) return std::string();
    // jansson hands over a malloc'd buffer; the returned string copies it before the guard frees
    // it.
    const std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
    return text;
}

// The stored JSON array; null, logged, when the text holds none.
host::JsonPtr parseArray(const std::string& text, const char* what) {
    host::JsonPtr root = parse(text);
    if (json_is_array(root.get())) return root;
    engine::Log::format("PendingReceipts: the stored %s are unreadable; ignored", what);
    return host::JsonPtr();
}

// An unreadable text gives an empty list, because jansson counts a null array as having no
// elements. Elements that are not strings are skipped.
std::vector<std::string> parseList(const std::string& text) {
    std::vector<std::string> receipts;
    const host::JsonPtr root = parseArray(text, "receipts");
    size_t index;
    json_t* entry;
    json_array_foreach(root.get(), index, entry) {
        if (json_is_string(entry)) receipts.emplace_back(json_string_value(entry), json_string_length(entry));
    }
    return receipts;
}

// Only the id is required: an absent name reads as empty, matching what buyerJson leaves out. An
// entry that is no object has no id either, so it gives no buyer.
std::optional<Buyer> readBuyer(json_t* entry) {
    json_t* id = json_object_get(entry, kBuyerIdKey);
    json_t* name = json_object_get(entry, kBuyerNameKey);
    if (!json_is_integer(id) || (name != nullptr && !json_is_string(name))) return std::nullopt;
    Buyer buyer{static_cast<int>(json_integer_value(id)), std::string()};
    if (name != nullptr) buyer.userName.assign(json_string_value(name), json_string_length(name));
    return buyer;
}

// A null `buyers` is allowed and finds nothing. A receipt with no entry is an ordinary case and is
// not logged, unlike an entry that cannot be read.
std::optional<Buyer> buyerOf(json_t* buyers, const std::string& receipt) {
    json_t* entry = json_object_getn(buyers, receipt.data(), receipt.size());
    if (entry == nullptr) return std::nullopt;
    std::optional<Buyer> buyer = readBuyer(entry);
    if (!buyer) engine::Log::write("PendingReceipts: a stored buyer is unreadable; its receipt has no buyer");
    return buyer;
}

// Tells whether the text survives a write and a read. json_stringn refuses invalid UTF-8, but it
// accepts a NUL that parse would later reject, and that one string would make the whole stored
// list unreadable.
bool isStorableText(const std::string& text) {
    if (text.find('\0') != std::string::npos) return false;
    const host::JsonPtr json(json_stringn(text.data(), text.size()));
    return json != nullptr;
}

// The name is left out when the store cannot hold it; the id is enough to tell buyers apart.
json_t* buyerJson(const Buyer& buyer) {
    json_t* json = json_object();
    json_object_set_new(json, kBuyerIdKey, json_integer(buyer.userId));
    if (isStorableText(buyer.userName))
        json_object_set_new(json, kBuyerNameKey, json_stringn(buyer.userName.data(), buyer.userName.size()));
    return json;
}

std::vector<PendingReceipts::Press> parsePresses(const std::string& text) {
    std::vector<PendingReceipts::Press> presses;
    const host::JsonPtr root = parseArray(text, "presses");
    size_t index;
    json_t* entry;
    json_array_foreach(root.get(), index, entry) {
        const std::optional<Buyer> buyer = readBuyer(entry);
        json_t* product = json_object_get(entry, kProductKey);
        json_t* receipt = json_object_get(entry, kReceiptKey);
        // Absent fields are normal, as pressesText omits them; only a field of the wrong type
        // spoils the press, and the other presses are still read.
        if (!buyer || (product != nullptr && !json_is_string(product)) ||
            (receipt != nullptr && !json_is_string(receipt))) {
            engine::Log::write("PendingReceipts: a stored press is unreadable; skipped");
            continue;
        }
        // A product the store could not hold was left out; the buyer is what counts.
        std::string productId;
        if (product != nullptr) productId.assign(json_string_value(product), json_string_length(product));
        std::string matched;
        if (receipt != nullptr) matched.assign(json_string_value(receipt), json_string_length(receipt));
        presses.push_back({*buyer, productId, matched});
    }
    return presses;
}

std::string pressesText(const std::vector<PendingReceipts::Press>& presses) {
    host::JsonPtr list(json_array());
    for (const PendingReceipts::Press& press : presses) {
        json_t* entry = buyerJson(press.buyer);
        if (isStorableText(press.productId))
            json_object_set_new(entry, kProductKey, json_stringn(press.productId.data(), press.productId.size()));
        // An absent receipt field marks a press that no receipt has taken; parsePresses turns it
        // back into an empty string.
        if (!press.receipt.empty() && isStorableText(press.receipt))
            json_object_set_new(entry, kReceiptKey, json_stringn(press.receipt.data(), press.receipt.size()));
        json_array_append_new(list.get(), entry);
    }
    return dump(list);
}

// The buyer goes with it whatever the name holds: the id is enough to tell buyers apart.
bool isStorable(const Entry& entry) { return isStorableText(entry.receipt); }

bool sameReceipt(const Entry& entry, const std::string& receipt) { return entry.receipt == receipt; }

// The entries that `previous` does not hold, each copy counted once.
std::vector<Entry> missingFrom(const std::vector<Entry>& entries, std::vector<Entry> previous) {
    // `previous` is a private copy, so each match can be struck out. Entries A, A, B against a
    // previous list of A give A, B: the first A uses up the only match.
    std::vector<Entry> missing;
    for (const Entry& entry : entries) {
        const auto found = std::find_if(previous.begin(), previous.end(),
                                        [&entry](const Entry& held) { return sameReceipt(held, entry.receipt); });
        if (found == previous.end()) {
            missing.push_back(entry);
        } else {
            previous.erase(found);
        }
    }
    return missing;
}

// A receipt already in `buyers` keeps the buyer it has there: the first one's.
void addBuyers(json_t* buyers, const std::vector<Entry>& entries) {
    for (const Entry& entry : entries) {
        // Entries without a buyer add nothing, so buyerOf later reports none for them.
        if (!entry.buyer || json_object_getn(buyers, entry.receipt.data(), entry.receipt.size()) != nullptr) continue;
        json_object_setn_new(buyers, entry.receipt.data(), entry.receipt.size(), buyerJson(*entry.buyer));
    }
}

}  // namespace

std::vector<Entry> PendingReceipts::all() {
    std::vector<Entry> entries = stored();
    entries.insert(entries.end(), unsaved().begin(), unsaved().end());
    return entries;
}

std::optional<Entry> PendingReceipts::find(const std::string& receipt) {
    const std::vector<Entry> entries = all();
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&receipt](const Entry& entry) { return sameReceipt(entry, receipt); });
    if (found == entries.end()) return std::nullopt;
    return *found;
}

// A repeated report changes nothing, even when it comes with another buyer.
void PendingReceipts::add(const std::string& receipt, const std::optional<Buyer>& buyer) {
    std::vector<Entry> entries = all();
    if (std::any_of(entries.begin(), entries.end(),
                    [&receipt](const Entry& entry) { return sameReceipt(entry, receipt); })) {
        engine::Log::write("PendingReceipts: a receipt reported again stays as it was kept");
        return;
    }
    entries.push_back({receipt, buyer});
    // keep can succeed while this receipt still went to memory because its text cannot be stored,
    // so both cases are logged.
    if (!keep(entries) || !isStorable(entries.back()))
        engine::Log::write("PendingReceipts: the store cannot take a receipt; it is kept in memory for this run");
}

// Takes out the first copy only. If the write fails, a stored receipt stays in the store and shows
// up again in the next read.
void PendingReceipts::removeOne(const std::string& receipt) {
    std::vector<Entry> entries = all();
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&receipt](const Entry& entry) { return sameReceipt(entry, receipt); });
    if (found == entries.end()) return;
    entries.erase(found);
    if (!keep(entries)) engine::Log::write("PendingReceipts: the store could not let an answered receipt go");
}

std::vector<Entry> PendingReceipts::stored() {
    host::ProtectedStore& store = host::ProtectedStore::shared();
    std::vector<std::string> receipts;
    std::string text;
    // The single-receipt entry goes ahead of the list; save later writes both as one list in this
    // order.
    if (store.get(kLegacyKey, &text)) receipts.push_back(text);
    if (store.get(kListKey, &text)) {
        const std::vector<std::string> listed = parseList(text);
        receipts.insert(receipts.end(), listed.begin(), listed.end());
    }
    host::JsonPtr buyers = store.get(kBuyersKey, &text) ? parse(text) : host::JsonPtr();
    if (buyers != nullptr && !json_is_object(buyers.get())) {
        engine::Log::write("PendingReceipts: the stored buyers are unreadable; ignored");
        buyers.reset();
    }
    std::vector<Entry> entries;
    for (const std::string& receipt : receipts) entries.push_back({receipt, buyerOf(buyers.get(), receipt)});
    return entries;
}

bool PendingReceipts::keep(const std::vector<Entry>& entries) {
    // Read before save runs, because the failure path must compare with the contents from before
    // the write.
    const std::vector<Entry> previous = stored();
    std::vector<Entry> storable;
    std::vector<Entry> memoryOnly;
    // Receipts that cannot be stored are set apart first, so that one of them does not stop the
    // others from being saved.
    for (const Entry& entry : entries) (isStorable(entry) ? storable : memoryOnly).push_back(entry);
    if (save(storable, previous)) {
        unsaved() = memoryOnly;
        return true;
    }
    // The store still holds what it held before.
    unsaved() = missingFrom(entries, previous);
    // Memory now holds just what the store lacks. With A stored and B being added, a failed save
    // leaves B in memory, and the next read joins them as A, B.
    return false;
}

bool PendingReceipts::save(const std::vector<Entry>& entries, const std::vector<Entry>& previous) {
    host::JsonPtr list(json_array());
    for (const Entry& entry : entries)
        json_array_append_new(list.get(), json_stringn(entry.receipt.data(), entry.receipt.size()));
    // The buyers go first and keep those of the list they replace, so a crash between the two
    // writes never leaves a listed receipt without its buyer.
    host::JsonPtr buyers(json_object());
    // The previous buyers go in first because addBuyers does not overwrite. A removed receipt's
    // buyer therefore stays for this write and drops out at the next successful save, when the
    // previous list no longer names it.
    addBuyers(buyers.get(), previous);
    addBuyers(buyers.get(), entries);
    const std::string listText = dump(list);
    const std::string buyersText = dump(buyers);
    // Checked before either write, so a failed dump leaves the store untouched.
    if (listText.empty() || buyersText.empty()) return false;
    host::ProtectedStore& store = host::ProtectedStore::shared();
    // The order of the two calls matters: if the buyers cannot be written, the list is not
    // attempted.
    if (!store.set(kBuyersKey, buyersText) || !store.set(kListKey, listText)) return false;
    // The older entry is folded into the list; a crash before this line only sends it twice.
    if (!store.remove(kLegacyKey)) engine::Log::write("PendingReceipts: the one-receipt entry stays beside the list");
    return true;
}

void PendingReceipts::addPress(const Press& press) {
    std::vector<Press> kept = presses();
    kept.push_back(press);
    // Presses are kept oldest first and grow by one per call, so dropping the front one is enough
    // to return to the limit.
    if (kept.size() > kPressesKept) {
        engine::Log::write(
            "PendingReceipts: the oldest store press is forgotten, taken for one cancelled in the store");
        kept.erase(kept.begin());
    }
    keepPresses(kept);
}

// More than a lookup: the first call for a receipt ties it to a press and saves that, so a later
// report of the same receipt finds the same press and buyer.
std::optional<PendingReceipts::Press> PendingReceipts::pressFor(const std::string& receipt) {
    std::vector<Press> kept = presses();
    const auto matched =
        std::find_if(kept.begin(), kept.end(), [&](const Press& press) { return press.receipt == receipt; });
    if (matched != kept.end()) return *matched;
    // Searches from the back for a press without a receipt. With P1 free, P2 taken and P3 free,
    // the receipt goes to P3 and P1 stays free for another.
    const auto newest =
        std::find_if(kept.rbegin(), kept.rend(), [](const Press& press) { return press.receipt.empty(); });
    if (newest == kept.rend()) return std::nullopt;
    newest->receipt = receipt;
    const Press press = *newest;
    keepPresses(kept);
    return press;
}

std::vector<PendingReceipts::Press> PendingReceipts::presses() {
    // A memory list exists only after a failed write, so it is newer than the stored text and must
    // win.
    if (unsavedPresses()) return *unsavedPresses();
    std::string text;
    if (!host::ProtectedStore::shared().get(kPressesKey, &text)) return {};
    return parsePresses(text);
}

void PendingReceipts::keepPresses(const std::vector<Press>& kept) {
    const std::string text = pressesText(kept);
    if (!text.empty() && host::ProtectedStore::shared().set(kPressesKey, text)) {
        // The store is current again, so the memory list must go or it would keep hiding the
        // stored one.
        unsavedPresses().reset();
        return;
    }
    engine::Log::write(
        "PendingReceipts: the store cannot take the store presses; they are kept in memory for this run");
    unsavedPresses() = kept;
}

std::optional<std::vector<PendingReceipts::Press>>& PendingReceipts::unsavedPresses() {
    // The optional separates having no memory list, when the store is read, from a memory list
    // that happens to be empty.
    static std::optional<std::vector<Press>> presses;
    return presses;
}

// Clears only the memory side; what was written to the store is still there for the next read.
void PendingReceipts::forgetUnsaved() {
    unsaved().clear();
    unsavedPresses().reset();
}

// Returned by reference so that keep can replace the contents in place; they last until the
// process ends or forgetUnsaved clears them.
std::vector<Entry>& PendingReceipts::unsaved() {
    static std::vector<Entry> entries;
    return entries;
}
