/*
 * Runs the downloader against a local server, with the fixture playing the part of the game. A
 * list names files and versions, the downloader compares them with a record of what is already
 * held, and each fetched body arrives on a channel. The fixture's callback then saves the file,
 * confirms it and asks for the next, so this handler is what keeps a download cycle moving. The
 * remaining tests feed in bad keys, failing writes and damaged records.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "framework/Sandbox.h"
#include "framework/callback/Callback.h"
#include "framework/network/DownloadRecord.h"
#include "framework/network/DownloadVersionManager.h"
#include "framework/network/Network.h"
#include "support/Damage.h"
#include "support/LoopbackServer.h"

namespace frw {
namespace {

using Channel = callback::manager;
using download_record::Versions;
using testing::Contains;
using testing::ElementsAre;
using namespace std::string_literals;

const std::string kShared = "/~developer/~shared/";

// Builds a four-byte number with the low byte first, which is enough for the small values used
// here.
std::string count(char number) { return number + "\0\0\0"s; }
// A record takes 260 bytes: the key filled up with zeros to 256, then the version. A key longer
// than 256 would make the subtraction wrap around.
std::string record(const std::string& key, char version) {
    return key + std::string(256 - key.size(), '\0') + count(version);
}

/// Drives the downloader as a game would, and writes down what the channels tell it.
class Network : public testing::Test, public Sandbox, public callback::listener {
protected:
    Network() {
        network::setServerAddress(server.url(""));
        for (const auto& [channel, name] : names_) channel->addListener(this);
        // The packaged record says that "b" is already held at version 4, so each test starts from
        // there.
        assets.write("downloaded.bin", count(1) + record("b", 4));
    }

    int prepare(const std::string& files, const network::Filter& filter = {}) {
        assets.write("list.xml", "<list>" + files + "</list>");
        return network::prepareRemoteFilesToDownload("list.xml", filter);
    }
    std::optional<std::string> saved(std::string_view name) const { return mippo::files::readText(saves.path(name)); }

    mippo::LoopbackServer server;
    std::vector<std::string> heard;

private:
    void onCallback(Channel* channel) override {
        std::string line = names_.at(channel);
        for (const int code : channel->ints) line += ' ' + std::to_string(code);
        for (const std::string& tag : channel->texts) line += ' ' + tag;
        if (!channel->bytes.empty()) line.append(": ").append(channel->bytes.begin(), channel->bytes.end());
        heard.push_back(line);

        // Copied before the downloader moves on. This runs for every event, even a plain POST, so
        // the current file must never be null.
        const std::string key = network::currentFileToDownload()->key;
        // Other channels, and answers whose tag is not the current file, are written down but do
        // not drive the download.
        if (channel != Channel::HttpRequestGET() || channel->texts.at(0) != key) return;
        // Confirming records the version, so it may only follow a successful save; otherwise a
        // file that was never stored would count as held.
        if (network::saveCurrentFileDownloaded(key, channel->bytes.data(), static_cast<int>(channel->bytes.size()))) {
            network::confirmDownloadedFile(key);
        } else {
            heard.emplace_back("not saved");
        }
        // Called after a failed save as well, so that one bad file does not hold up the rest.
        network::nextRemoteFilesToDownload();
    }

    const std::map<Channel*, std::string> names_{{Channel::HttpRequestGET(), "got"},
                                                 {Channel::HttpRequestGETError(), "get failed"},
                                                 {Channel::HttpRequestPOST(), "posted"},
                                                 {Channel::HttpRequestPOSTError(), "post failed"},
                                                 {Channel::AssetManager_DownloadFinished(), "finished"}};
};

TEST_F(Network, ResultsArriveOnTheirChannels) {
    server.serve("/score", "thanks");
    network* net = network::getInstance();
    net->HttpRequestPOST("score", server.url("/score"), "stars=3");
    // Finishing each request before sending the next fixes the order of the lines compared below.
    mippo::finishHttpRequests();
    net->HttpRequestPOST("", server.url("/absent"), nullptr);
    mippo::finishHttpRequests();
    net->HttpRequestGET("news", server.url("/absent"));
    mippo::finishHttpRequests();

    EXPECT_THAT(heard, ElementsAre("posted score: thanks", "post failed 404", "get failed 404 news"));
    EXPECT_EQ(server.requests().at(0).body, "stars=3");
    EXPECT_THAT(Channel::HttpRequestGET()->listeners, Contains(DownloadVersionManager::getInstance()));
}

TEST_F(Network, AWholeCycleSavesTheFilesAndRecordsTheirVersions) {
    server.serve(kShared + "a", "first\0\r\n"s);
    server.serve(kShared + "maps/c", "second");
    // The entry without a key is skipped, which leaves two. A missing version counts as 1, and "
    // +3" is read as 3.
    EXPECT_EQ(prepare("<file key='maps/c'/><file version='2'/><file key='a' version=' +3'/>"), 2);
    EXPECT_EQ(network::progressRemoteFilesToDownload(), 0.5f);
    // The current file is "maps/c", so bytes offered for "a" are refused at this point.
    EXPECT_FALSE(network::saveCurrentFileDownloaded("a", "early", 5));
    mippo::finishHttpRequests();

    EXPECT_THAT(heard, ElementsAre("got maps/c: second", "got a: first\0\r\n"s, "finished"));
    EXPECT_EQ(saved("a"), "first\0\r\n"s);
    EXPECT_EQ(saved("maps/c"), "second");
    // The new record goes to the saves directory, sorted by key, and carries over "b" from the
    // packaged one.
    EXPECT_EQ(saved("downloaded.bin"), count(3) + record("a", 3) + record("b", 4) + record("maps/c", 1));

    server.serve(kShared + "b", "third");
    // The filter lets only "b" through, so "a" stays at version 3 although the list offers 9. For
    // "b", 5 is newer than the recorded 4.
    EXPECT_EQ(prepare("<file key='a' version='9'/><file key='b' version='5'/>", {"b"}), 1);
    mippo::finishHttpRequests();
    EXPECT_EQ(download_record::read(), (Versions{{"a", 3}, {"b", 5}, {"maps/c", 1}}));
}

TEST_F(Network, KeysThatWouldWriteElsewhereAreNeverFetched) {
    // Besides paths that leave the directory, this covers an empty key, names that are refused
    // even when written with "./", and a key of 256 characters. That one would fill its field with
    // no room for a closing zero, so 255 is the longest accepted.
    for (const std::string& key : {"../out"s, "a/../../out"s, "/etc/out"s, ""s, "save.db"s, "./save.db"s,
                                   "downloaded.bin"s, std::string(256, 'k')}) {
        EXPECT_EQ(prepare("<file key='" + key + "' version='1'/>"), 0) << key;
    }
    mippo::finishHttpRequests();
    EXPECT_TRUE(server.requests().empty());
    EXPECT_TRUE(download_record::isAcceptableKey(std::string(255, 'k')));
}

TEST_F(Network, FailedWritesAreReported) {
    server.serve(kShared + "a", "body");
    std::filesystem::create_directory(saves.path("a"));
    // A directory in place of the record makes the confirmation below fail, which is heard as "get
    // failed" with neither code nor tag.
    std::filesystem::create_directory(saves.path("downloaded.bin"));
    prepare("<file key='a'/>");
    mippo::finishHttpRequests();
    network::confirmDownloadedFile("a");
    EXPECT_THAT(heard, ElementsAre("got a: body", "not saved", "finished", "get failed"));
}

TEST_F(Network, AMissingOrDamagedListOrRecordStartsNothing) {
    EXPECT_EQ(network::prepareRemoteFilesToDownload("absent.xml", {}), -1);
    // The entry for "a" is complete, but the list breaks off after it, so nothing is taken from
    // it. The result is 0, while an absent list gives -1.
    EXPECT_EQ(prepare("<file key='a'/><file"), 0);
    std::filesystem::remove(assets.path("downloaded.bin"));
    EXPECT_EQ(prepare("<file key='a'/>"), 0);
    EXPECT_THAT(heard, ElementsAre("finished", "get failed"));
    EXPECT_EQ(network::countRemoteFilesToDownload(), 0);
}

TEST_F(Network, TheRecordsCountIsNotTrusted) {
    // The first count is far too high, yet only the one whole record is read. A negative count
    // gives no records. In the third file, the key without a closing zero is dropped and the
    // record after it is kept. The last file is too short even for a count and gives an empty
    // result.
    const struct {
        std::string bytes;
        Versions expected;
    } files[] = {{"\xFF\xFF\xFF\x7F" + record("a", 2) + "cut off", {{"a", 2}}},
                 {"\xFF\xFF\xFF\xFF" + record("a", 2), {}},
                 {count(2) + record(std::string(256, 'k'), 1) + record("a", 2), {{"a", 2}}},
                 {"\1", {}}};
    for (const auto& [bytes, expected] : files) {
        saves.write("downloaded.bin", bytes);
        EXPECT_EQ(download_record::read(), expected);
    }
}

TEST_F(Network, ARandomlyDamagedRecordGivesOnlyWholeRecordsWithSafeKeys) {
    const std::string sound = count(3) + record("a", 3) + record("b", 4) + record("maps/c", 1);
    for (int round = mippo::damageRounds(300); round > 0; --round) {
        // Seeded with the round number, so a failing round can be repeated from its message.
        std::mt19937 chance(round);
        const std::string bytes = mippo::damaged(sound, chance);
        saves.write("downloaded.bin", bytes);
        const auto versions = download_record::read();
        if (!versions) continue;
        // Each record takes 260 bytes, so there can be no more of them than fit into the file,
        // whatever its count claims.
        EXPECT_LE(versions->size(), bytes.size() / 260) << "round " << round;
        for (const auto& [key, version] : *versions) {
            EXPECT_TRUE(download_record::isAcceptableKey(key)) << "round " << round << ": " << key;
        }
    }
}

}  // namespace
}  // namespace frw
