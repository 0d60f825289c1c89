#include "framework/network/DownloadVersionManager.h"

#include <list>

namespace frw {
namespace {

DownloadVersionManager* instance = nullptr;

/// Owns the instance, last, and those forgotten before it. A function, as it is needed while statics are made.
std::list<DownloadVersionManager>& living() {
    static std::list<DownloadVersionManager> managers;
    return managers;
}

}  // namespace

DownloadVersionManager::DownloadVersionManager() { callback::manager::HttpRequestGET()->addListener(this); }

void DownloadVersionManager::initialize() {
    if (!instance) instance = &living().emplace_back();
}

void DownloadVersionManager::finalize() {
    if (instance) living().pop_back();
    null();
}

DownloadVersionManager* DownloadVersionManager::getInstance() { return instance; }

void DownloadVersionManager::null() { instance = nullptr; }

}  // namespace frw
