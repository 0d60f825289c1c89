/*
 * Works through a queue of remote files one at a time. Preparing a list loads the record of
 * versions already held, notes which listed versions are newer, queues the wanted keys and starts
 * the first request. Each request carries its key as the tag, so the listener can pass that tag
 * back to save the file, confirm it and ask for the next. The queue, its index and both version
 * maps are static, so there is one download run at a time for the whole program.
 */
#include <algorithm>

#include "framework/callback/Callback.h"
#include "framework/file/FileManager.h"
#include "framework/network/DownloadRecord.h"
#include "framework/network/Network.h"
#include "framework/text/TextUtil.h"
#include "framework/xml/Xml.h"

namespace frw {
namespace {

constexpr const char* kSharedFolder = "~developer/~shared/";
constexpr int kUnlistedVersion = 1;

// Ends in a slash once set, because the folder and key are appended to it directly.
std::string serverAddress;

// The search compares the text of the keys, not their pointers, as the filter holds strings.
bool passes(const network::Filter& filter, const char* key) {
    return filter.empty() || std::ranges::find(filter, key) != filter.end();
}

}  // namespace

void network::setServerAddress(const std::string& address) {
    serverAddress = address.ends_with('/') ? address : address + '/';
}

int network::prepareRemoteFilesToDownload(const std::string& listPath, const Filter& filter) {
    const auto recorded = download_record::read();
    _currentFilesDownloaded = recorded.value_or(download_record::Versions{});
    _tempCurrentFilesDownloaded.clear();
    // Without a record the run stops before the queue is cleared, so an earlier queue and its
    // index stay as they were.
    if (!recorded) {
        callback::manager::HttpRequestGETError()->fire();
        return 0;
    }
    _remoteFilesToDownload.clear();
    _indexFilesToDownload = 0;

    const auto list = file::manager::open(listPath, "rt");
    return list ? prepareRemoteFilesToDownload(list->buffer(), static_cast<int>(list->length()), filter) : -1;
}

int network::prepareRemoteFilesToDownload(const char* data, int length, const Filter& filter) {
    TiXmlDocument list;
    // A list that does not parse queues nothing, yet the step to the next file is still taken:
    // with an empty queue that fires the finished channel, so a listener is not left waiting.
    if (!xml::LoadFile(list, {data, data + std::max(length, 0)})) {
        nextRemoteFilesToDownload();
        return 0;
    }
    if (!list.FirstChildElement()) return 0;

    int queued = 0;
    for (const TiXmlElement* listed : xml::children(list.FirstChildElement(), "file")) {
        const char* key = listed->Attribute("key");
        if (!key || !download_record::isAcceptableKey(key)) continue;
        // Noted before the filter is applied, so a key that is filtered out here still has its
        // newer version at hand if it is confirmed later.
        if (const char* version = listed->Attribute("version")) noteListedVersion(key, text::util::toInt(version));
        if (!passes(filter, key)) continue;
        // The address is built in now; a later `setServerAddress` does not reach files that are
        // already queued.
        _remoteFilesToDownload.push_back({.key = key, .url = serverAddress + kSharedFolder + key, .localPath = key});
        ++queued;
    }
    nextRemoteFilesToDownload();
    return queued;
}

int network::nextRemoteFilesToDownload() {
    if (_indexFilesToDownload >= countRemoteFilesToDownload()) {
        callback::manager::AssetManager_DownloadFinished()->fire();
        return 1;
    }
    // The index moves on as the file starts, so it counts started files and not finished ones. The
    // current file has to be set before the request, since saving compares the result's key with
    // it.
    _currentFileToDownload = _remoteFilesToDownload[_indexFilesToDownload++];
    getInstance()->HttpRequestGET(_currentFileToDownload.key, _currentFileToDownload.url);
    return 0;
}

int network::countRemoteFilesToDownload() { return static_cast<int>(_remoteFilesToDownload.size()); }

float network::progressRemoteFilesToDownload() {
    const int count = countRemoteFilesToDownload();
    // With four files queued this is 0.25 as soon as the first has started, and 1 while the last
    // is still on its way.
    return count == 0 ? 0 : static_cast<float>(_indexFilesToDownload) / static_cast<float>(count);
}

const network::RemoteFileDoDownload* network::currentFileToDownload() { return &_currentFileToDownload; }

bool network::saveCurrentFileDownloaded(const std::string& key, const char* data, int length) {
    // Turns away a result that belongs to another request or to a file that is no longer the
    // current one.
    if (key.empty() || key != _currentFileToDownload.key) return false;
    auto stream = file::manager::open(_currentFileToDownload.localPath, "wt", nullptr, length);
    stream->write_buffer(data, length);
    return file::manager::close(std::move(stream));
}

void network::confirmDownloadedFile(const std::string& key) {
    const bool acceptable = download_record::isAcceptableKey(key);
    if (acceptable) {
        const auto listed = _tempCurrentFilesDownloaded.find(key);
        _currentFilesDownloaded[key] = listed == _tempCurrentFilesDownloaded.end() ? kUnlistedVersion : listed->second;
    }
    // The whole record is written after each file, so a run that breaks off keeps what was
    // confirmed before.
    if (!acceptable || !download_record::write(_currentFilesDownloaded))
        callback::manager::HttpRequestGETError()->fire();
}

void network::noteListedVersion(const std::string& key, int version) {
    const auto recorded = _currentFilesDownloaded.find(key);
    // With version 3 recorded, a listed 3 is not noted and a listed 4 is. A key that has no record
    // counts as newer whatever its version.
    const bool isNewer = recorded == _currentFilesDownloaded.end() || recorded->second < version;
    if (isNewer) _tempCurrentFilesDownloaded[key] = version;
}

}  // namespace frw
