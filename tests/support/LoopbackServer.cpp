/*
 * Answers HTTP requests on a background thread, one connection after another. A test stores the
 * bytes to send under a path; the thread reads a request, records it and sends what is stored
 * there. The mutex guards the stored answers and the recorded requests, since both threads use
 * them. An answer has to be stored before its request arrives, or the client gets a 404.
 */
#include "support/LoopbackServer.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include "engine/net/Http.h"

namespace mippo {
namespace {

std::string httpAnswer(int status, const std::string& body) {
    return "HTTP/1.1 " + std::to_string(status) +
           " -\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// False means that nothing more came: the client hung up, the read failed or the time limit ran
// out.
bool receiveMore(int connection, std::string& received) {
    std::array<char, 4096> block{};
    const ssize_t count = recv(connection, block.data(), block.size(), 0);
    if (count > 0) received.append(block.data(), count);
    return count > 0;
}

// Reads up to the blank line, then as much body as the length header promises. If the head never
// completes, the result is an empty request, which is still recorded.
LoopbackServer::Request receiveRequest(int connection) {
    constexpr std::string_view kBlankLine = "\r\n\r\n";
    constexpr std::string_view kLength = "Content-Length: ";
    std::string received;
    while (received.find(kBlankLine) == std::string::npos) {
        if (!receiveMore(connection, received)) return {};
    }
    LoopbackServer::Request request{.head = received.substr(0, received.find(kBlankLine))};
    // The first reads may already have brought part of the body. With a length of 5 and 2 bytes
    // here, the loop below waits for the other 3.
    request.body = received.substr(request.head.size() + kBlankLine.size());
    std::istringstream(request.head) >> request.method >> request.path;

    const auto field = request.head.find(kLength);
    const auto length = field == std::string::npos ? 0 : std::stoul(request.head.substr(field + kLength.size()));
    while (request.body.size() < length && receiveMore(connection, request.body)) continue;
    return request;
}

}  // namespace

LoopbackServer::LoopbackServer() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // Keeps a proxy set in the environment from taking requests meant for this server.
    setenv("no_proxy", "127.0.0.1", 1);
    // The port stays zero, so the system picks a free one, and `getsockname` reads it back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener_, generic, size) != 0 || listen(listener_, SOMAXCONN) != 0 ||
        getsockname(listener_, generic, &size) != 0) {
        throw std::runtime_error("cannot listen on the loopback address");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { acceptConnections(); });
}

LoopbackServer::~LoopbackServer() {
    // The shutdown wakes the thread out of `accept`, which then fails and ends the loop. Closing
    // comes after the join, so that the descriptor's number cannot be reused while the thread
    // still works with it.
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
}

void LoopbackServer::serve(const std::string& path, const std::string& body, int status) {
    serveRaw(path, httpAnswer(status, body));
}

void LoopbackServer::serveRaw(const std::string& path, const std::string& answer) {
    const std::lock_guard lock(mutex_);
    answers_[path] = answer;
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
}

void LoopbackServer::acceptConnections() {
    // A client that stops half way must not hold the test up for ever.
    constexpr timeval kPatience{.tv_sec = 5};
    // Connections left without an answer stay open until the server ends; closing one at once
    // would look to the client like a hang-up.
    std::vector<int> stalled;
    for (int connection = 0; (connection = accept(listener_, nullptr, nullptr)) >= 0;) {
        for (const int option : {SO_RCVTIMEO, SO_SNDTIMEO}) {
            setsockopt(connection, SOL_SOCKET, option, &kPatience, sizeof kPatience);
        }
        const std::string answer = answerTo(receiveRequest(connection));
        if (answer.empty()) {
            stalled.push_back(connection);
        } else {
            // If the client has already gone, the flag turns a fatal SIGPIPE into a plain error.
            send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
            close(connection);
        }
    }
    for (const int connection : stalled) close(connection);
}

// Matches the whole path, so an answer for `/a` does not serve `/a?x=1`. It returns a copy, so the
// lock is free again before the sending starts.
std::string LoopbackServer::answerTo(const Request& request) {
    const std::lock_guard lock(mutex_);
    requests_.push_back(request);
    const auto found = answers_.find(request.path);
    return found == answers_.end() ? httpAnswer(404, "") : found->second;
}

void finishHttpRequests() {
    for (http::poll(); http::pendingRequests() > 0; http::poll()) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

}  // namespace mippo
