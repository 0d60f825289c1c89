/*
 * Checks how the answers to the promotion requests are stored and announced. The tests hand
 * finished responses straight to Utils::onHttpRequestCompleted, whose tag tells the description
 * from the icon, and count the requests and events that follow.
 */
#include "engine/net/Http.h"
#include "services/ServicesFixture.h"

namespace mippo {
namespace {

// There is no "game" here, so a stored game name must survive this answer.
constexpr char kAnswer[] = R"({"url": "https://example.com/game", "icon": "http://127.0.0.1:9/icon.png"})";

class Promotion : public ServicesFixture {
protected:
    Promotion() {
        const auto menu = make<Scene>();
        menu->listenTo(events::kPromoIconUpdated, [this] { ++announcements; });
        // The listener belongs to a scene, which is put on the stage and stepped once before any
        // answer arrives.
        stage().push(menu);
        stage().step(0.01f);
    }
    // Requests still pending would count in the next test.
    ~Promotion() override { http::cancelAll(); }

    static void answer(const char* tag, std::string_view body, long status = 200, bool whole = true) {
        Utils::onHttpRequestCompleted(
            {.request = {.tag = tag}, .succeeded = whole, .status = status, .body = Bytes(body.begin(), body.end())});
    }

    int announcements = 0;
};

TEST_F(Promotion, AnIconIsDownloadedOnlyWhenItIsNew) {
    store.set(keys::kPromoGame, "Acorn Dash");
    answer("cmd_json", kAnswer);
    EXPECT_EQ(onDisk(keys::kPromoUrl), "https://example.com/game");
    EXPECT_EQ(onDisk(keys::kPromoGame), "Acorn Dash");
    EXPECT_EQ(http::pendingRequests(), 1);
    EXPECT_EQ(announcements, 0);

    answer("cmd_icon", "picture");
    EXPECT_EQ(files::readText(onDisk(keys::kPromoIconFile)), "picture");
    answer("cmd_json", kAnswer);
    // answer does not finish the pending request, so a count that stays at 1 means that the known
    // icon was not requested again.
    EXPECT_EQ(http::pendingRequests(), 1);
    EXPECT_EQ(announcements, 2);

    answer("cmd_json", R"({"url": "", "icon": "http://127.0.0.1:9/other.png", "game": "Snail Mail"})");
    EXPECT_EQ(http::pendingRequests(), 2);
    EXPECT_EQ(onDisk(keys::kPromoGame), "Snail Mail");
}

TEST_F(Promotion, ABadAnswerChangesNothing) {
    for (const char* json : {"", "<html>", "[1]", R"({"url": "a"})", R"({"url": "a", "icon": 5})"})
        answer("cmd_json", json);
    // A million open brackets would exhaust the stack of a parser that recurses without a limit.
    answer("cmd_json", std::string(1'000'000, '['));
    // The body is good, but status 206 marks a partial answer.
    answer("cmd_json", kAnswer, 206);
    answer("cmd_icon", "");
    answer("cmd_icon", "half a pict", 200, false);

    EXPECT_EQ(store.get(keys::kPromoUrl), "");
    EXPECT_FALSE(files::exists("icon.png"));
    EXPECT_EQ(http::pendingRequests(), 0);
    EXPECT_EQ(announcements, 0);
}

}  // namespace
}  // namespace mippo
