/*
 * Runs GET and POST requests one at a time on a worker thread with libcurl. get and post fill a
 * Request, enqueue checks its address and wakes run, fetch does the transfer, and deliver hands
 * the callback to post_, which for the shared client leads to the engine's thread. mutex_ guards
 * queue_, while stopping_ is atomic because the transfer reads it without the lock. Once stopping_
 * is set, requests still queued are dropped without a callback.
 */
#include "host/HttpClient.h"

#include <curl/curl.h>

#include <memory>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "host/WebAddress.h"

namespace host {

namespace {

// libcurl's global setup is per process, so all clients share this flag.
std::once_flag curlInitialised;

struct Download {
    std::string body;
    // Lets fetch name the cause, since libcurl reports the abort only as a failed write.
    bool tooLarge = false;
    const std::atomic<bool>* stopping = nullptr;
};

size_t writeBody(char* data, size_t size, size_t count, void* target) {
    auto* download = static_cast<Download*>(target);
    const size_t length = size * count;
    // Checked before appending, so the body never grows past the limit; one of exactly
    // kMaxBodyBytes still passes.
    if (download->body.size() + length > HttpClient::kMaxBodyBytes) {
        download->tooLarge = true;
        return 0;  // aborts the transfer
    }
    download->body.append(data, length);
    return length;
}

// Lets a client that is going away abort the transfer under way.
int checkStopping(void* target, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A non-zero return aborts the transfer. libcurl also calls this while no data moves, so a
    // stalled server does not hold up the destructor until the timeout.
    return static_cast<Download*>(target)->stopping->load() ? 1 : 0;
}

struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};

struct HeaderListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

}  // namespace

HttpClient& HttpClient::shared() {
    static HttpClient client([](std::function<void()> fn) {
        engine::Director::getInstance()->getScheduler()->runOnEngineThread(std::move(fn));
    });
    return client;
}

HttpClient::HttpClient(EngineThreadPost post, std::chrono::milliseconds timeout)
    : post_(std::move(post)), timeout_(timeout) {
    std::call_once(curlInitialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    // Started in the body, when the members that run uses are already constructed.
    worker_ = std::thread(&HttpClient::run, this);
}

HttpClient::~HttpClient() {
    {
        // The lock is needed although the flag is atomic: without it the store and the notify
        // could fall between the worker's check and its sleep, and the join would never return.
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_.store(true);
    }
    wake_.notify_all();
    worker_.join();
}

void HttpClient::deliver(Callback callback, HttpResponse response) const {
    // The closure owns the callback and the response and does not capture this, so it can run
    // after the client is gone.
    post_([callback = std::move(callback), response = std::move(response)]() { callback(response); });
}

void HttpClient::get(const std::string& address, Callback callback) {
    Request request;
    request.address = address;
    request.callback = std::move(callback);
    enqueue(std::move(request));
}

void HttpClient::post(const std::string& address, const std::string& contentType, const std::string& body,
                      Callback callback) {
    Request request;
    request.address = address;
    request.callback = std::move(callback);
    request.isPost = true;
    request.contentType = contentType;
    request.body = body;
    enqueue(std::move(request));
}

void HttpClient::enqueue(Request request) {
    std::string checked;
    if (!WebAddress::isHttpOrHttps(request.address, &checked)) {
        engine::Log::write("HttpClient: refused an address that is not http or https");
        HttpResponse refused;
        refused.error = "not an http or https address";
        // A refusal goes through post_ like other answers; the callback is not called directly
        // from get or post.
        deliver(std::move(request.callback), std::move(refused));
        return;
    }
    request.address = checked;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back(std::move(request));
    }
    wake_.notify_one();
}

void HttpClient::run() {
    while (true) {
        Request request;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            // The condition covers spurious wake-ups and requests queued before the wait began.
            wake_.wait(lock, [this] { return stopping_.load() || !queue_.empty(); });
            if (stopping_.load()) return;
            request = std::move(queue_.front());
            queue_.pop_front();
        }
        // Runs without the lock, so callers can queue more requests during a transfer.
        HttpResponse response = fetch(request);
        // A stop makes fetch return an aborted transfer; leaving here keeps that from being logged
        // or delivered as a failure.
        if (stopping_.load()) return;
        if (!response.succeeded && request.isPost) {
            engine::Log::format("HttpClient: POST failed: %s", response.error.c_str());
        } else if (!response.succeeded) {
            engine::Log::format("HttpClient: GET %s failed: %s", request.address.c_str(), response.error.c_str());
        }
        deliver(std::move(request.callback), std::move(response));
    }
}

HttpResponse HttpClient::fetch(const Request& request) const {
    HttpResponse response;
    std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    if (!easy) {
        response.error = "no transfer handle";
        return response;
    }
    Download download;
    download.stopping = &stopping_;
    char errorText[CURL_ERROR_SIZE] = {};
    CURL* handle = easy.get();
    curl_easy_setopt(handle, CURLOPT_URL, request.address.c_str());
    std::unique_ptr<curl_slist, HeaderListDeleter> headers;
    if (request.isPost) {
        const std::string contentType = "Content-Type: " + request.contentType;
        headers.reset(curl_slist_append(nullptr, contentType.c_str()));
        // Sends the body at once rather than waiting on a "100 Continue" that some servers never send.
        curl_slist_append(headers.get(), "Expect:");
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
        // The explicit size lets a body contain zero bytes. libcurl does not copy the body, so
        // request must stay alive until the transfer ends.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.c_str());
    }
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from using signals for timeouts, which does not suit a program with several
    // threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout_.count()));
    // Stops a transfer whose announced size is too large; writeBody catches those that announce
    // none.
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxBodyBytes));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &writeBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &download);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &checkStopping);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &download);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);

    const CURLcode result = curl_easy_perform(handle);
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    // -1 stands for no status received, as when the connection fails.
    response.statusCode = status > 0 ? status : -1;
    // Tested first, because the abort from writeBody would otherwise fall into the general error
    // branch.
    if (download.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        response.error = "the answer is larger than the size limit";
    } else if (result == CURLE_OPERATION_TIMEDOUT) {
        response.error = "timed out";
    } else if (result != CURLE_OK) {
        // libcurl may leave the buffer empty, and then its general text for the code is used.
        response.error = errorText[0] != '\0' ? errorText : curl_easy_strerror(result);
    } else if (status < 200 || status > 299) {
        // Redirects are not followed, so a 302 ends here as "status 302". The body of such an
        // answer is not passed on.
        response.error = "status " + std::to_string(status);
    } else {
        response.succeeded = true;
        response.body = std::move(download.body);
    }
    return response;
}

}  // namespace host
