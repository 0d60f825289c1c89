/*
 * Runs requests side by side on one curl multi handle, moving them along when poll is called. send
 * puts a Transfer in the session's list and hands its handle to curl; poll lets curl work, marks
 * what has ended, then takes ended transfers off the list and runs their callbacks. The first send
 * creates the session, cancelAll destroys it, and the next send makes a new one.
 */
#include "engine/net/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <list>
#include <memory>

namespace mippo::http {
namespace {

constexpr std::size_t kLargestBody = 32 << 20;
constexpr long kMostRedirects = 5;
constexpr const char* kProtocols = "http,https";

// curl keeps plain pointers into this: to the response, the request's body and the header list.
// Members are destroyed in reverse order, so the handle is cleaned up before the headers and body
// it points to.
struct Transfer {
    Response response;
    std::function<void(const Response&)> onDone;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, void (*)(CURL*)> handle{curl_easy_init(), curl_easy_cleanup};
    bool ended = false;
};

struct Session {
    Session() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session() {
        for (const Transfer& transfer : transfers) curl_multi_remove_handle(multi, transfer.handle.get());
        transfers.clear();
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    CURLM* multi = nullptr;
    // A list, as its elements stay where they are while others come and go; curl holds their
    // addresses.
    std::list<Transfer> transfers;
};

std::unique_ptr<Session> session;

std::size_t appendToBody(const char* data, std::size_t /*one*/, std::size_t count, void* target) {
    auto& response = *static_cast<Response*>(target);
    if (response.body.size() + count > kLargestBody) {
        response.error = "The answer is too large";
        // Taking fewer bytes than offered makes curl abort the transfer with a write error; end
        // then keeps the text set here.
        return 0;
    }
    response.body.insert(response.body.end(), data, data + count);
    return count;
}

void configure(Transfer& transfer) {
    const Request& request = transfer.response.request;
    const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(transfer.handle.get(), option, value); };
    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, kProtocols);
    // A secure request is never led on to an open one.
    set(CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https:") ? "https" : kProtocols);
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMostRedirects);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.timeoutSeconds * 1000)));
    set(CURLOPT_WRITEFUNCTION, appendToBody);
    set(CURLOPT_WRITEDATA, &transfer.response);

    for (const std::string& line : request.headers) {
        transfer.headers.reset(curl_slist_append(transfer.headers.release(), line.c_str()));
    }
    set(CURLOPT_HTTPHEADER, transfer.headers.get());
    if (request.method == Method::Post) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        set(CURLOPT_POSTFIELDS, request.body.data());
    }
}

void end(Transfer& transfer, CURLcode result) {
    Response& response = transfer.response;
    curl_easy_getinfo(transfer.handle.get(), CURLINFO_RESPONSE_CODE, &response.status);
    curl_multi_remove_handle(session->multi, transfer.handle.get());
    transfer.ended = true;
    response.succeeded = result == CURLE_OK && response.status >= 200 && response.status <= 299;
    // An error set by appendToBody stays, as it says more than curl's own. Otherwise a complete
    // 404 answer gives "Status 404", and a failed transfer gives curl's description.
    if (response.succeeded || !response.error.empty()) return;
    response.error = result == CURLE_OK ? "Status " + std::to_string(response.status) : curl_easy_strerror(result);
}

void advanceTransfers() {
    int count = 0;
    curl_multi_perform(session->multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(session->multi, &count)) {
        const auto handleOf = [](const Transfer& transfer) { return transfer.handle.get(); };
        // The result is passed by value: end removes the handle, after which the message may no
        // longer be read.
        end(*std::ranges::find(session->transfers, message->easy_handle, handleOf), message->data.result);
    }
}

// One at a time, as a callback may send or cancel requests.
bool completeOneTransfer() {
    if (!session) return false;
    const auto found = std::ranges::find_if(session->transfers, &Transfer::ended);
    if (found == session->transfers.end()) return false;
    // What the callback needs is moved out and the transfer erased first, so a callback that calls
    // cancelAll destroys nothing still in use.
    const Response response = std::move(found->response);
    const auto onDone = std::move(found->onDone);
    session->transfers.erase(found);
    if (onDone) onDone(response);
    return true;
}

}  // namespace

void send(Request request, std::function<void(const Response&)> onDone) {
    if (!session) session = std::make_unique<Session>();
    Transfer& transfer = session->transfers.emplace_back();
    transfer.response.request = std::move(request);
    transfer.onDone = std::move(onDone);
    configure(transfer);
    // A refused handle is marked as ended at once, so its callback still runs from poll and not
    // from inside send.
    if (curl_multi_add_handle(session->multi, transfer.handle.get()) != CURLM_OK) end(transfer, CURLE_FAILED_INIT);
}

void poll() {
    if (pendingRequests() == 0) return;
    advanceTransfers();
    while (completeOneTransfer()) continue;
}

int pendingRequests() { return session ? static_cast<int>(session->transfers.size()) : 0; }

void cancelAll() { session.reset(); }

}  // namespace mippo::http
