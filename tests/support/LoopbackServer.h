#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace mippo {

/// An HTTP server on this machine, for one test. A path that was given no answer gets a 404.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        /// With its query.
        std::string path;
        /// The request line and the headers.
        std::string head;
        std::string body;
    };

    LoopbackServer();
    ~LoopbackServer();

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    void serve(const std::string& path, const std::string& body, int status = 200);
    /// Sends exactly these bytes and hangs up.
    void serveRaw(const std::string& path, const std::string& answer);
    /// Takes the request and never answers.
    void stall(const std::string& path) { serveRaw(path, ""); }

    /// All that has been asked so far.
    std::vector<Request> requests() const;

private:
    void acceptConnections();
    std::string answerTo(const Request& request);

    int listener_ = -1;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> answers_;
    std::vector<Request> requests_;
    std::thread thread_;
};

/// Polls, in real time, until every request of the engine has completed.
void finishHttpRequests();

}  // namespace mippo
