#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Bytes.h"

// Requests to http and https addresses, with certificates verified and time and size limited.
namespace mippo::http {

enum class Method { Get, Post };

struct Request {
    Method method = Method::Get;
    std::string url;
    /// The caller's own mark; it comes back with the response.
    std::string tag;
    std::string body;
    /// Whole lines: "Content-Type: text/plain".
    std::vector<std::string> headers;
    float timeoutSeconds = 30;
};

struct Response {
    Request request;
    /// The whole answer arrived, with a status from 200 to 299.
    bool succeeded = false;
    /// The HTTP status; 0 when none came.
    long status = 0;
    Bytes body;
    std::string error;
};

/// Starts a request. `onDone` runs exactly once, on the game thread, in a later `poll`.
void send(Request request, std::function<void(const Response&)> onDone);

/// Moves requests along and completes those that have ended. The frame loop calls it; free when none is under way.
void poll();
int pendingRequests();
/// Drops every request under way without completing it.
void cancelAll();

}  // namespace mippo::http
