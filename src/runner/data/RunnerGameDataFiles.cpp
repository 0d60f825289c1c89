// The stages file, the config file and the pattern files.

#include <algorithm>
#include <cstring>

#include "engine/core/Format.h"
#include "engine/platform/Log.h"
#include "framework/file/FileManager.h"
#include "framework/math/Random.h"
#include "framework/text/TextUtil.h"
#include "framework/xml/Xml.h"
#include "runner/data/RunnerGameData.h"

namespace mippo {
namespace {

using frw::text::util;
using frw::xml::children;

constexpr char kFolder[] = "common/";
constexpr char kStagesFile[] = "quarmoStages.xml";
constexpr char kConfigFile[] = "quarmoConfig.xml";
constexpr std::size_t kLongestParameter = 255;
constexpr char kNotXml[] = "it is no whole XML document, and is passed over";

/// Hands the file's text to `read`; false, and reported, when it does not open.
template <class Reader>
bool withFile(const std::string& path, Reader read) {
    const auto stream = frw::file::manager::open(path, "rb");
    stream ? read(stream->text()) : reportBadResource(path, "it is missing or empty");
    return stream != nullptr;
}

const TiXmlElement* parseRoot(TiXmlDocument& document, std::string_view xml) {
    return frw::xml::LoadFile(document, xml) ? document.FirstChildElement() : nullptr;
}

void logSkipped(const TiXmlElement& element, const char* lack) {
    logError(format("runner data: skipped the <%s> in line %d, which has no %s", element.Value(), element.Row(), lack));
}

template <class Number>
std::string bytesOf(Number number) {
    std::string bytes(sizeof number, '\0');
    std::memcpy(bytes.data(), &number, sizeof number);
    return bytes;
}

/// Of several values, a text wins over an integer, and that over a float.
std::string valueOf(const TiXmlElement& element) {
    if (const char* text = element.Attribute("string")) return std::string(text).substr(0, kLongestParameter);
    if (int whole = 0; element.Attribute("int", &whole)) return bytesOf(whole);
    float fraction = 0;
    frw::xml::Attribute(element, "float", &fraction);
    return bytesOf(fraction);
}

}  // namespace

const std::string& RunnerGameData::Obstacle::GetEntity() const {
    return entities[frw::math::random::Range(0, static_cast<int>(entities.size()) - 1)];
}

void RunnerGameData::loadPackagedFiles() {
    load(kStagesFile);
    loadParameters(kConfigFile);
}

void RunnerGameData::load(const std::string& fileName) { _loadFromDisk(kFolder + fileName); }

void RunnerGameData::loadParameters(const std::string& fileName) { _loadParametersFromDisk(kFolder + fileName); }

bool RunnerGameData::_loadFromDisk(const std::string& path) {
    return withFile(path, [&](std::string_view xml) {
        if (!_load(xml)) reportBadResource(path, kNotXml);
    });
}

bool RunnerGameData::_loadParametersFromDisk(const std::string& path) {
    return withFile(path, [&](std::string_view xml) {
        if (!_loadParameters(xml)) reportBadResource(path, kNotXml);
    });
}

bool RunnerGameData::_load(std::string_view xml) {
    TiXmlDocument document;
    const TiXmlElement* root = parseRoot(document, xml);
    if (!root) return false;

    for (const TiXmlElement* game : children(root, "game")) {
        frw::xml::Attribute(*game, "speed", &baseTuning_.speed);
        frw::xml::Attribute(*game, "inc_every_level", &baseTuning_.increasePerLevel);
        frw::xml::Attribute(*game, "height_for_new_obstacle", &baseTuning_.heightForNewObstacle);
    }
    for (const TiXmlElement* definition : children(root, "obstacle")) readDefinition(*definition);
    for (const TiXmlElement* stage : children(root, "stage")) readStage(*stage);
    return true;
}

void RunnerGameData::readDefinition(const TiXmlElement& element) {
    const char* tag = element.Attribute("tag");
    const char* entities = element.Attribute("entity");
    if (!tag) return logSkipped(element, "tag");

    Obstacle definition{.tag = tag, .entities = util::split(entities ? entities : "", "|")};
    if (definition.entities.empty()) return logSkipped(element, "entity");
    frw::xml::Attribute(element, "speed", &definition.speed);
    frw::xml::Attribute(element, "destructible", &definition.destructible);
    if (element.Attribute("malus_time")) frw::xml::Attribute(element, "malus_time", &definition.malusTime);
    definitions_.try_emplace(tag, std::move(definition));
}

void RunnerGameData::readStage(const TiXmlElement& element) {
    Stage& stage = stages_.emplace_back();
    for (const TiXmlElement* entry : children(&element, "pattern")) {
        const char* file = entry->Attribute("file");
        if (!file) {
            logSkipped(*entry, "file");
            continue;
        }
        entry->QueryIntAttribute("diff", &stage.emplace_back(PatternFile{file}).difficulty);
        patterns_.try_emplace(file);
    }
    patternLoadPending_ = true;
}

bool RunnerGameData::_loadParameters(std::string_view xml) {
    TiXmlDocument document;
    const TiXmlElement* root = parseRoot(document, xml);
    for (const TiXmlElement* entry : children(root, "map")) {
        if (const char* name = entry->Attribute("name")) {
            parameters_.try_emplace(name, valueOf(*entry));
        } else {
            logSkipped(*entry, "name");
        }
    }
    return root != nullptr;
}

void RunnerGameData::loadPatterns() {
    for (auto& entry : patterns_) {
        const std::string path = kFolder + entry.first;
        withFile(path, [&](std::string_view text) { entry.second = _readPattern(text, path); });
    }
}

RunnerGameData::Pattern RunnerGameData::_readPattern(std::string_view text, std::string_view fileName) {
    std::vector<std::string> rows = util::split(text, "\n");
    rows.resize(std::tuple_size_v<PatternNode>);

    Pattern pattern(util::split(rows.front(), " ").size());
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const std::vector<std::string> cells = util::split(rows[row], " ");
        if (cells.size() < pattern.size()) {
            if (fileName.empty()) {
                logError(format("runner data: skipped row %zu of a pattern, which is shorter than the first", row + 1));
            } else {
                reportBadResource(fileName, format("skipped row %zu, which is shorter than the first", row + 1));
            }
            continue;
        }
        for (std::size_t column = 0; column < pattern.size(); ++column) pattern[column][row] = cells[column];
    }
    return pattern;
}

const RunnerGameData::Obstacle* RunnerGameData::GetObstacleByTag(std::string_view tag) const {
    const auto found = definitions_.find(tag);
    return found == definitions_.end() ? nullptr : &found->second;
}

const RunnerGameData::Obstacle* RunnerGameData::GetObstacleByName(std::string_view entity) const {
    for (const auto& [tag, definition] : definitions_) {
        if (definition.entities.size() == 1 && definition.entities.front() == entity) return &definition;
    }
    return nullptr;
}

const RunnerGameData::Pattern* RunnerGameData::GetPatternByName(std::string_view fileName) const {
    const auto found = patterns_.find(fileName);
    return found != patterns_.end() && found->second ? &*found->second : nullptr;
}

template <class Number>
Number RunnerGameData::parameterAs(std::string_view name) const {
    Number number = 0;
    if (const auto found = parameters_.find(name); found != parameters_.end()) {
        std::memcpy(&number, found->second.data(), std::min(sizeof number, found->second.size()));
    }
    return number;
}

float RunnerGameData::GetParameterFloat(std::string_view name) const { return parameterAs<float>(name); }

int RunnerGameData::GetParameterInt(std::string_view name) const { return parameterAs<int>(name); }

std::string RunnerGameData::GetParameterString(std::string_view name) const {
    const auto found = parameters_.find(name);
    return found == parameters_.end() ? "" : found->second.substr(0, found->second.find('\0'));
}

void RunnerGameData::onCallback(frw::callback::manager* channel) {
    using frw::callback::manager;
    const bool received = channel == manager::HttpRequestGET();
    if ((!received && channel != manager::HttpRequestGETError()) || channel->texts.empty()) return;

    const std::string& tag = channel->texts.front();
    const std::string_view body(channel->bytes.data(), channel->bytes.size());
    if (tag == kStagesFile) {
        if (!received || !_load(body)) load(kStagesFile);
    } else if (tag == kConfigFile) {
        if (!received || !_loadParameters(body)) loadParameters(kConfigFile);
    } else if (tag == "PATTERN" && received) {
        patterns_[downloadedPatternName_] = _readPattern(body);
        patternLoadPending_ = true;
    }
}

}  // namespace mippo
