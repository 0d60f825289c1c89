/*
 * Sends requests to a server on the loopback interface and checks what the callback is given. Most
 * tests go through the fixture's fetch, which sends one request, drives it to its end and hands
 * back the single response; the last one calls send itself, because it needs several requests
 * under way at once. Answers that must be malformed or must redirect are written out as raw bytes.
 */
#include "engine/net/Http.h"
#include "support/Fixtures.h"
#include "support/LoopbackServer.h"

namespace mippo {
namespace {

using testing::HasSubstr;

class HttpTest : public testing::Test {
protected:
    // The callback fills a local vector by reference, so the requests must be finished before this
    // returns. A callback that never came makes at(0) throw, which fails the test.
    static http::Response fetch(http::Request request) {
        std::vector<http::Response> responses;
        http::send(std::move(request), [&](const http::Response& response) { responses.push_back(response); });
        EXPECT_TRUE(responses.empty()) << "completed before any poll";
        finishHttpRequests();
        EXPECT_EQ(responses.size(), 1u);
        return responses.at(0);
    }

    void redirect(const std::string& path, const std::string& url) {
        server.serveRaw(
            path, "HTTP/1.1 302 Found\r\nConnection: close\r\nContent-Length: 0\r\nLocation: " + url + "\r\n\r\n");
    }

    LoopbackServer server;
};

TEST_F(HttpTest, BodiesTravelWholeBothWays) {
    // The length is given because the bytes hold a zero, at which a plain literal would end after
    // "che".
    const std::string binary("che\0ese\xff", 8);
    server.serve("/echo", binary);
    const auto response = fetch({http::Method::Post, server.url("/echo"), "mine", binary, {"X-One: 1", "X-Two: 2"}});

    EXPECT_TRUE(response.succeeded);
    EXPECT_EQ(response.request.tag, "mine");
    EXPECT_EQ(asText(response.body), binary);
    const auto received = server.requests().at(0);
    EXPECT_EQ(received.method, "POST");
    EXPECT_EQ(received.body, binary);
    EXPECT_THAT(received.head, testing::AllOf(HasSubstr("X-One: 1"), HasSubstr("X-Two: 2")));
}

TEST_F(HttpTest, OnlyAWholeGoodAnswerSucceeds) {
    server.serve("/good", "cheese");
    // Promises 100 bytes and sends 3 before the end.
    server.serveRaw("/cut", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nche");
    server.serve("/huge", std::string(33 << 20, 'x'));
    redirect("/moved", server.url("/good"));
    redirect("/circle", server.url("/circle"));

    // The status comes ahead of the body, so a cut or oversized answer fails with 200 all the
    // same, and the endless redirect ends with the 302 it last received.
    const std::tuple<const char*, bool, long> cases[] = {
        {"/moved", true, 200}, {"/absent", false, 404}, {"/cut", false, 200},
        {"/huge", false, 200}, {"/circle", false, 302},
    };
    for (const auto& [path, succeeds, status] : cases) {
        const auto response = fetch({.url = server.url(path)});
        EXPECT_EQ(response.succeeded, succeeds) << path;
        EXPECT_EQ(response.error.empty(), succeeds) << path;
        EXPECT_EQ(response.status, status) << path;
    }
}

TEST_F(HttpTest, LocalFilesAreRefusedEvenThroughARedirect) {
    const TempFolder folder;
    const std::string url = "file://" + folder.write("secret", "hidden");
    redirect("/trick", url);
    // The file is asked for directly first, then by way of an http address that redirects to it.
    for (const std::string& address : {url, server.url("/trick")}) {
        const auto response = fetch({.url = address});
        EXPECT_FALSE(response.succeeded);
        EXPECT_TRUE(response.body.empty());
    }
}

TEST_F(HttpTest, ASilentServerTimesOut) {
    server.stall("/silent");
    const auto response = fetch({.url = server.url("/silent"), .timeoutSeconds = 0.2f});
    EXPECT_FALSE(response.succeeded);
    // No status line ever arrived, so the status stays 0.
    EXPECT_EQ(response.status, 0);
    EXPECT_THAT(response.error, HasSubstr("Timeout"));
}

TEST_F(HttpTest, ACallbackMayCancelTheRestAndSendAgain) {
    server.stall("/silent");
    std::vector<std::string> completed;
    // Sent first and never answered, so it is still pending when the next one completes and
    // cancels it; its callback must not run even then.
    http::send({.url = server.url("/silent")}, [&](const auto&) { completed.emplace_back("cancelled"); });
    http::send({.url = server.url("/first")}, [&](const auto&) {
        http::cancelAll();
        http::send({.url = server.url("/second")}, [&](const auto&) { completed.emplace_back("second"); });
    });
    // Must also carry through the request that is sent from inside a callback while this runs.
    finishHttpRequests();
    EXPECT_THAT(completed, testing::ElementsAre("second"));
}

}  // namespace
}  // namespace mippo
