#pragma once

#include <map>
#include <string>
#include <vector>

namespace mippo::http {
struct Response;
}

namespace frw {

/// HTTP requests whose results arrive on the callback channels, and a downloader built on them.
///
/// After `prepareRemoteFilesToDownload`, a listener of `HttpRequestGET` drives the downloader: for each result tagged
/// with the current key it saves, confirms and asks for the next, until `AssetManager_DownloadFinished` fires.
class network {
public:
    struct RemoteFileDoDownload {
        std::string key;
        std::string url;
        std::string localPath;
    };
    /// The keys to fetch; all of them when empty.
    using Filter = std::vector<std::string>;

    static network* getInstance();

    /// The result fires the channel of the same name, or its error channel.
    void HttpRequestGET(const std::string& tag, const std::string& url);
    void HttpRequestPOST(const std::string& tag, const std::string& url, const char* data, int unused = 0);
    void onHttpRequestCompletedGET(const mippo::http::Response& response);
    void onHttpRequestCompletedPOST(const mippo::http::Response& response);

    /// Scheme and host of the file server, such as "https://files.example.org". Until it is set, downloads fail.
    static void setServerAddress(const std::string& address);

    /// Starts over from "downloaded.bin", queues the files of the list and starts the first. Returns how many were
    /// queued; -1 without the list; 0 without the record, which also fires `HttpRequestGETError`.
    static int prepareRemoteFilesToDownload(const std::string& listPath, const Filter& filter);
    /// Adds the `<file key="..." version="..."/>` elements of a list in memory to the queue, and starts the next
    /// download. Keys that are not safe as a path are passed over.
    static int prepareRemoteFilesToDownload(const char* data, int length, const Filter& filter);
    /// 0 when it started a download; 1 when none is left, after firing `AssetManager_DownloadFinished`.
    static int nextRemoteFilesToDownload();
    static int countRemoteFilesToDownload();
    /// The share of the queue that was started.
    static float progressRemoteFilesToDownload();
    static const RemoteFileDoDownload* currentFileToDownload();
    /// Saves into the writable directory; false when `key` is not the current file's or the write fails.
    static bool saveCurrentFileDownloaded(const std::string& key, const char* data, int length);
    /// Records the listed version if it was a newer one, otherwise 1. Failing to fires `HttpRequestGETError`.
    static void confirmDownloadedFile(const std::string& key);

private:
    network();
    ~network();

    static void noteListedVersion(const std::string& key, int version);

    static inline std::map<std::string, int> _currentFilesDownloaded;
    static inline std::map<std::string, int> _tempCurrentFilesDownloaded;
    static inline std::vector<RemoteFileDoDownload> _remoteFilesToDownload;
    static inline int _indexFilesToDownload = 0;
    static inline RemoteFileDoDownload _currentFileToDownload;
};

}  // namespace frw
