#include "framework/network/Network.h"

#include "engine/net/Http.h"
#include "framework/callback/Callback.h"
#include "framework/network/DownloadVersionManager.h"

namespace frw {
namespace {

namespace http = mippo::http;
using Channel = callback::manager;

void report(const http::Response& response, Channel* success, Channel* failure) {
    const std::string& tag = response.request.tag;
    if (response.succeeded) {
        success->bytes.assign(response.body.begin(), response.body.end());
        success->texts.push_back(tag);
        success->fire();
        return;
    }
    if (!tag.empty()) failure->texts.push_back(tag);
    failure->ints.push_back(static_cast<int>(response.status));
    failure->fire();
}

// The version manager listens from the start of the program, not from the first request.
[[maybe_unused]] const network* const madeAtStart = network::getInstance();

}  // namespace

network::network() { DownloadVersionManager::initialize(); }

network::~network() { DownloadVersionManager::finalize(); }

network* network::getInstance() {
    static network instance;
    return &instance;
}

void network::HttpRequestGET(const std::string& tag, const std::string& url) {
    http::send({.method = http::Method::Get, .url = url, .tag = tag},
               [this](const http::Response& response) { onHttpRequestCompletedGET(response); });
}

void network::HttpRequestPOST(const std::string& tag, const std::string& url, const char* data, int) {
    http::send({.method = http::Method::Post, .url = url, .tag = tag, .body = data ? data : ""},
               [this](const http::Response& response) { onHttpRequestCompletedPOST(response); });
}

void network::onHttpRequestCompletedGET(const http::Response& response) {
    report(response, Channel::HttpRequestGET(), Channel::HttpRequestGETError());
}

void network::onHttpRequestCompletedPOST(const http::Response& response) {
    report(response, Channel::HttpRequestPOST(), Channel::HttpRequestPOSTError());
}

}  // namespace frw
