#pragma once

#include "framework/callback/Callback.h"

namespace frw {

/// The downloader's standing listener on `HttpRequestGET`. It lets results pass: whoever starts downloads drives them.
class DownloadVersionManager : public callback::listener {
public:
    /// Makes the instance unless there is one.
    static void initialize();
    static void finalize();
    /// Null when there is none.
    static DownloadVersionManager* getInstance();
    /// Forgets the instance, which goes on listening until the program ends.
    static void null();

    DownloadVersionManager();
    void onCallback(callback::manager*) override {}
};

}  // namespace frw
