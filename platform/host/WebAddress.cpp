/*
 * Judges an address by letting libcurl's URL parser take it apart and then looking at the scheme
 * and host it found. The handle and each text taken from it sit in owning pointers, so every early
 * return frees them.
 */
#include "host/WebAddress.h"

#include <curl/curl.h>

#include <memory>

namespace host {

namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

struct PartDeleter {
    void operator()(char* part) const { curl_free(part); }
};
using Part = std::unique_ptr<char, PartDeleter>;

Part getPart(CURLU* url, CURLUPart which) {
    char* part = nullptr;
    if (curl_url_get(url, which, &part, 0) != CURLUE_OK) return nullptr;
    return Part(part);
}

}  // namespace

bool WebAddress::isHttpOrHttps(const std::string& address, std::string* normalized) {
    // c_str() ends at the first NUL, so the parser would judge only the front part of a longer
    // text.
    if (address.find('\0') != std::string::npos) return false;
    std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
    // The flag lets the parser accept schemes libcurl cannot transfer; the comparison below does
    // the narrowing.
    if (!url || curl_url_set(url.get(), CURLUPART_URL, address.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        return false;
    }
    const Part scheme = getPart(url.get(), CURLUPART_SCHEME);
    const Part hostName = getPart(url.get(), CURLUPART_HOST);
    if (!scheme || !hostName || hostName.get()[0] == '\0') return false;
    const std::string schemeText(scheme.get());
    if (schemeText != "http" && schemeText != "https") return false;
    // Written only on success; after a false the caller's string is unchanged.
    if (normalized != nullptr) {
        const Part whole = getPart(url.get(), CURLUPART_URL);
        if (!whole) return false;
        *normalized = whole.get();
    }
    return true;
}

}  // namespace host
