// Fetches the link and icon of another game for the main menu to show.

#include <rapidjson/document.h>

#include <optional>

#include "engine/io/Files.h"
#include "engine/net/Http.h"
#include "engine/scene/Stage.h"
#include "services/Events.h"
#include "services/Keys.h"
#include "services/Utils.h"

namespace mippo {
namespace {

// The tag travels with the request and comes back in the response, where it decides which of the
// two receivers gets the body.
constexpr char kDescriptionTag[] = "cmd_json";
constexpr char kIconTag[] = "cmd_icon";
constexpr long kStatusOk = 200;

void fetch(const std::string& url, const char* tag) {
    http::send({.url = url, .tag = tag}, Utils::onHttpRequestCompleted);
}

// The store is written before the event goes out, so whoever hears it reads the new values.
void announceIcon() {
    store.save(keys::kPromoLastUpdate, Utils::lowresTime());
    stage().send(events::kPromoIconUpdated);
}

// An empty or unwritable picture changes no key and sends no event. Each icon overwrites the one
// before, under the same file name.
void receiveIcon(ByteView picture) {
    const std::string path = files::writableFolder() + "icon.png";
    if (picture.empty() || !files::write(path, picture)) return;
    store.set(keys::kPromoIconFile, path);
    announceIcon();
}

// A missing member and one that is not a string both give nothing, while an empty string counts as
// text. The value must be an object, as FindMember() requires.
std::optional<std::string> textMember(const rapidjson::Value& object, const char* name) {
    const auto member = object.FindMember(name);
    if (member == object.MemberEnd() || !member->value.IsString()) return std::nullopt;
    return member->value.GetString();
}

void receiveDescription(const std::string& json) {
    rapidjson::Document answer;
    // Parsed without recursion, so that no depth of nesting can overflow the stack.
    answer.Parse<rapidjson::kParseIterativeFlag>(json.c_str());
    if (answer.HasParseError() || !answer.IsObject()) return;
    const auto url = textMember(answer, "url");
    const auto icon = textMember(answer, "icon");
    if (!url || !icon) return;

    // Compared before the new address is stored below; afterwards the two would always be equal
    // and no new icon would be fetched.
    const bool iconIsCurrent =
        !icon->empty() && *icon == store.get(keys::kPromoIconAddress) && !store.get(keys::kPromoIconFile).empty();
    store.set(keys::kPromoUrl, *url);
    store.set(keys::kPromoIconAddress, *icon);
    // The game's name is optional: without it the stored one stays.
    if (const auto game = textMember(answer, "game")) store.set(keys::kPromoGame, *game);
    store.flush();

    // An icon that is already on disk is not downloaded again, but the time is still updated and
    // the event sent.
    iconIsCurrent ? announceIcon() : fetch(*icon, kIconTag);
}

}  // namespace

void Utils::handleJson(const std::string& url) {
    DebugFile("aaa asking %s for a promotion", url.c_str());
    fetch(url, kDescriptionTag);
}

void Utils::onHttpRequestCompleted(const http::Response& response) {
    // A download that broke off half-way has the status too.
    if (!response.succeeded || response.status != kStatusOk) return;
    if (response.request.tag == kDescriptionTag) {
        receiveDescription(std::string(asText(response.body)));
    } else {
        receiveIcon(response.body);
    }
}

}  // namespace mippo
