/*
 * Runs web requests on curl's multi interface, so that many can be under way on the thread that
 * calls Poll. Send puts a Transfer in the list, which registers its easy handle with multi_. Poll
 * moves the transfers on, turns finished ones into responses, and delivers those through answers_.
 * Completions are thus called from Poll and not from Send.
 */
#include "desktop/system/curl_web.h"

#include "base/build_info.h"
#include "base/owned_callback.h"

#include <curl/curl.h>

#include <algorithm>

namespace corvanta {
namespace {

// A transfer moves about one buffer a frame, and a log can run to megabytes.
constexpr long BUFFER_BYTES = 512 << 10;

std::string HeaderLine(const std::string& name, const std::string& value) {
    // A semicolon is how curl is asked for a header without a value.
    std::string line = value.empty() ? name + ";" : name + ": " + value;
    // Line breaks go too, so a value cannot begin a header of its own: "a\r\nb" is sent as "ab".
    // The unsigned parameter keeps the bytes of UTF-8 text, which would be negative as a signed
    // char and so be dropped.
    std::erase_if(line, [](unsigned char c) { return c < ' ' || c == 0x7F; });
    return line;
}

} // namespace

class CurlWeb::Transfer {
public:
    const OwnedCallback<const WebResponse&> onComplete;

    Transfer(CURLM* multi, const WebLimits& limits, WebRequest request, OwnedCallback<const WebResponse&> callback)
        : onComplete(std::move(callback)), multi_(multi), request_(std::move(request)),
          maxBytes_(limits.responseBytes) {
        Set(CURLOPT_URL, request_.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_USERAGENT, ("Corvanta/" + std::string(BuildInfo::version())).c_str());
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_BUFFERSIZE, BUFFER_BYTES);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L); // Otherwise giving up waits for a name lookup that is under way.
        Set(CURLOPT_TIMEOUT_MS, long{limits.duration.count()});
        Set(CURLOPT_CONNECTTIMEOUT, long{limits.silence.count()});
        // Together with the limit below: a transfer that averages under 1 byte a second for this
        // long, 8 seconds by default, is given up.
        Set(CURLOPT_LOW_SPEED_TIME, long{limits.silence.count()});
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);

        if (request_.method == WebRequest::Method::Post)
            PreparePost();
        else
            FollowRedirects();
        // Comes after PreparePost, which may add a content type to these headers.
        for (const auto& [name, value] : request_.headers)
            headers_ = curl_slist_append(headers_, HeaderLine(name, value).c_str());
        Set(CURLOPT_HTTPHEADER, headers_);
        curl_multi_add_handle(multi_, easy_);
    }

    // Curl holds the address of this object and of its request body, so a transfer must stay where
    // it was built. The std::list that owns it never moves its elements.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        // The handle leaves multi_ before it is freed, and the header list goes last because curl
        // uses it without copying it.
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_slist_free_all(headers_);
    }

    CURL* easy() const { return easy_; }

    WebResponse TakeResponse(CURLcode result) {
        // This is how a refusal by Receive comes back. A status such as 404 is no error to curl,
        // and goes on to FromStatus.
        if (result == CURLE_WRITE_ERROR)
            return WebResponse::NetworkError("The answer is too large");
        if (result != CURLE_OK)
            return WebResponse::NetworkError(curl_easy_strerror(result));
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        return WebResponse::FromStatus(status, std::move(received_));
    }

private:
    // The option call is variadic and converts nothing, so callers must pass the exact type that
    // curl reads: 1L and not 1, and curl_off_t for the body's size.
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(easy_, option, value);
    }

    void PreparePost() {
        // Curl does not copy the body, which is why request_ is kept for as long as the transfer.
        Set(CURLOPT_POSTFIELDS, request_.body.data());
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
        Set(CURLOPT_UPLOAD_BUFFERSIZE, BUFFER_BYTES);
        // Leaves a content type set by the caller as it is.
        request_.headers.try_emplace("Content-Type", "application/octet-stream");
        // Removes the Expect header, with which curl may hold back a larger body while it waits
        // for the server's go-ahead.
        headers_ = curl_slist_append(headers_, "Expect:");
    }

    void FollowRedirects() {
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, 5L);
        // A request that began on https may not be redirected to plain http.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, request_.url.starts_with("http:") ? "http,https" : "https");
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // An answer of exactly maxBytes_ is still taken; one byte more ends the transfer.
        if (transfer.received_.size() + count > transfer.maxBytes_)
            return CURL_WRITEFUNC_ERROR;
        transfer.received_.append(bytes, count);
        return count;
    }

    CURLM* multi_;
    CURL* easy_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
    WebRequest request_;
    std::size_t maxBytes_;
    std::string received_;
};

CurlWeb::CurlWeb(WebLimits limits) : limits_(limits) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

CurlWeb::~CurlWeb() {
    // Each transfer's destructor uses multi_, so they have to go first.
    transfers_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

void CurlWeb::Send(const Owner& owner, WebRequest request, Completion onComplete) {
    OwnedCallback callback(owner, std::move(onComplete));
    if (request.url.empty())
        answers_.Post([callback] { callback(WebResponse::NetworkError("No address is set")); });
    else
        transfers_.emplace_back(multi_, limits_, std::move(request), std::move(callback));
}

void CurlWeb::Poll() {
    // Dropping a transfer whose owner is gone also aborts its request.
    transfers_.remove_if([](const Transfer& transfer) { return !transfer.onComplete.isAlive(); });

    int remaining = 0;
    if (!transfers_.empty())
        curl_multi_perform(multi_, &remaining);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &remaining)) {
        const auto done = std::ranges::find(transfers_, message->easy_handle, &Transfer::easy);
        // The callback and the response are taken out before the erase destroys the transfer. They
        // run only after this loop, so a completion that calls Send cannot disturb it.
        answers_.Post(
            [callback = done->onComplete, response = done->TakeResponse(message->data.result)] { callback(response); });
        transfers_.erase(done);
    }
    answers_.Run();
}

} // namespace corvanta
