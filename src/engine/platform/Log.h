#pragma once

#include <functional>
#include <string_view>

// The log goes to standard error, a line a message. Any thread may write to it.
namespace mippo {

/// A line for developers; shown only when the environment variable MIPPO_DEBUG is set.
void logDebug(std::string_view message);
void logError(std::string_view message);

/// Logs a missing or damaged resource, once for each name, and counts it.
void reportBadResource(std::string_view name, std::string_view reason);
/// How many different resources have been reported. Tests fail when it is not zero.
int badResourceCount();
void forgetBadResources();

/// Sends every line, debug lines included, to `sink` instead; an empty one restores standard error.
void setLogSink(std::function<void(std::string_view line)> sink);

}  // namespace mippo
