// The stages file, the config file and the pattern files.

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Format.h"
#include "engine/platform/Log.h"
#include "framework/file/FileManager.h"
#include "framework/math/Random.h"
#include "framework/text/TextUtil.h"
#include "framework/xml/Xml.h"
#include "runner/data/RunnerGameData.h"
#include "runner/obstacles/ObstacleFactory.h"
#include "services/text/Format.h"

namespace mippo {
namespace {

using frw::text::util;
using frw::xml::children;

constexpr char kFolder[] = "common/";
constexpr char kStagesFile[] = "quarmoStages.xml";
constexpr char kConfigFile[] = "quarmoConfig.xml";
// Longer texts are cut to this many bytes by valueOf, without a report.
constexpr std::size_t kLongestParameter = 255;
constexpr char kNotXml[] = "it is no whole XML document, and is passed over";

/// Hands the file's text to `read`; false, and reported, when it does not open.
template <class Reader>
bool withFile(const std::string& path, Reader read) {
    // A stream that does not open gives null, and then `read` is not called at all. The readers in
    // this file use the text only during the call and keep no view of it.
    const auto stream = frw::file::manager::open(path, "rb");
    stream ? read(stream->text()) : reportBadResource(path, "it is missing or empty");
    // True says only that the file opened. A reader that rejects the text still leaves this true,
    // so _loadFromDisk also returns true for a file that is no XML.
    return stream != nullptr;
}

// The element belongs to `document`, so the caller must keep the document alive for as long as it
// walks the elements. Null when the text does not parse or holds no element.
const TiXmlElement* parseRoot(TiXmlDocument& document, std::string_view xml) {
    return frw::xml::LoadFile(document, xml) ? document.FirstChildElement() : nullptr;
}

/// A pattern wider than this is no piece of a run but a damaged file, which would lay out without end.
constexpr std::size_t kMostColumns = 120;
/// Points a second. Twenty times the packaged pace: beyond it, a run is over before a hand could answer anything.
constexpr float kFastestSpeed = 3000;

/// The values of the config file that play depends on, and what they may be. Beyond these, a run stops for good
/// or cannot be played.
struct Tuning {
    std::string_view name;
    // Both bounds are allowed values themselves.
    float least;
    float most;
};
constexpr float kLongestFrame = 1;
constexpr float kLongestRest = 5;
constexpr Tuning kTunings[] = {
    {"runner_increment_speed_after_value", 0, kFastestSpeed},
    {"vod_animation_run_speed", 0, kLongestFrame},
    {"vod_animation_run_faster_speed", 0, kLongestFrame},
    {"vod_animation_jump_up_speed", 0, kLongestFrame},
    {"vod_animation_jump_down_speed", 0, kLongestFrame},
    {"vod_animation_stumble_anim_speed", 0, kLongestFrame},
    {"vod_animation_dash_speed", 0, kLongestFrame},
    {"vod_animation_stumble_speed", 0, kLongestRest},
    {"vod_animation_dash_delay", 0, kLongestRest},
    // With no time to rise back in, the world would stay stopped after the first hit.
    {"game_time_to_restore_after_hit", 0.1f, kLongestRest * 6},
};

/// Reports a line of a data file as damaged; where the text came from no file, the line is only logged.
void reportLine(std::string_view source, int line, const std::string& reason) {
    if (source.empty()) return logError(format("runner data: line %d: %s", line, reason.c_str()));
    // A string_view need not end in a zero byte, so its length is passed as the precision, which
    // has to be an int.
    reportBadResource(format("%.*s:%d", static_cast<int>(source.size()), source.data(), line), reason);
}

// This only reports; the caller does the skipping with its own return or continue.
void logSkipped(std::string_view source, const TiXmlElement& element, const char* lack) {
    reportLine(source, element.Row(), format("skipped the <%s>, which has no %s", element.Value(), lack));
}

// Copies the number's memory as it is, so the string may hold zero bytes and its length counts.
// parameterAs copies the bytes back, which works only for the type that was stored.
template <class Number>
std::string bytesOf(Number number) {
    std::string bytes(sizeof number, '\0');
    std::memcpy(bytes.data(), &number, sizeof number);
    return bytes;
}

/// Of several values, a text wins over an integer, and that over a float.
std::string valueOf(const TiXmlElement& element) {
    if (const char* text = element.Attribute("string")) return std::string(text).substr(0, kLongestParameter);
    // The returned pointer is null only when the attribute is missing, so int="0" counts as an
    // integer and does not fall through to the float.
    if (int whole = 0; element.Attribute("int", &whole)) return bytesOf(whole);
    // With none of the three attributes, the value becomes the bytes of a float 0.
    float fraction = 0;
    frw::xml::Attribute(element, "float", &fraction);
    return bytesOf(fraction);
}

/// The value, brought within the bounds of its tuning, if it has one.
std::string checkedValueOf(const TiXmlElement& element, std::string_view name, std::string_view source) {
    std::string value = valueOf(element);
    const auto* tuning = std::ranges::find(kTunings, name, &Tuning::name);
    if (tuning == std::end(kTunings)) return value;
    float number = 0;
    // A text can be shorter than a float; the smaller size keeps the copy inside the string, and
    // the bytes not copied stay 0.
    std::memcpy(&number, value.data(), std::min(sizeof number, value.size()));
    // NaN has to be caught first, since std::clamp would hand it back unchanged. A frame time of
    // 2.5 becomes 1, and a restore time of 0 becomes 0.1.
    const float bounded = std::isnan(number) ? tuning->least : std::clamp(number, tuning->least, tuning->most);
    // A value within bounds keeps its stored bytes. NaN equals nothing, so it goes on to be
    // reported and replaced.
    if (bounded == number) return value;
    reportLine(source, element.Row(),
               format("%.*s is %g, and plays as %g, the nearest that works", static_cast<int>(name.size()), name.data(),
                      number, bounded));
    return bytesOf(bounded);
}

}  // namespace

// Draws anew on each call, so a caller that needs one entity twice must keep the result. The list
// must not be empty, which readDefinition sees to for what it stores.
const std::string& RunnerGameData::Obstacle::GetEntity() const {
    return entities[frw::math::random::Range(0, static_cast<int>(entities.size()) - 1)];
}

void RunnerGameData::loadPackagedFiles() {
    load(kStagesFile);
    loadParameters(kConfigFile);
}

// Loading again adds to what is there: stages go after the earlier ones, a tag already defined
// keeps its first definition, and a valid base speed replaces the old one.
void RunnerGameData::load(const std::string& fileName) { _loadFromDisk(kFolder + fileName); }

void RunnerGameData::loadParameters(const std::string& fileName) { _loadParametersFromDisk(kFolder + fileName); }

bool RunnerGameData::_loadFromDisk(const std::string& path) {
    return withFile(path, [&](std::string_view xml) {
        // Stages pile up over several loads, so only growth shows that this file brought any.
        const std::size_t stagesBefore = stages_.size();
        if (!_load(xml, path)) return reportBadResource(path, kNotXml);
        // Every level would be won at once, on a run with nothing in it.
        if (stages_.size() == stagesBefore) {
            reportBadResource(path, "it has no <stage>, so every run is laid out empty");
        }
    });
}

bool RunnerGameData::_loadParametersFromDisk(const std::string& path) {
    return withFile(path, [&](std::string_view xml) {
        if (!_loadParameters(xml, path)) reportBadResource(path, kNotXml);
    });
}

// False means there was no root element, and then nothing has been stored, so a caller can load
// another source instead. Damaged elements inside a readable document are reported or skipped and
// still give true.
bool RunnerGameData::_load(std::string_view xml, std::string_view source) {
    TiXmlDocument document;
    const TiXmlElement* root = parseRoot(document, xml);
    if (!root) return false;

    for (const TiXmlElement* game : children(root, "game")) readGame(*game, source);
    for (const TiXmlElement* definition : children(root, "obstacle")) readDefinition(*definition, source);
    // Only once all are read: an entity may name a definition further down.
    for (const TiXmlElement* definition : children(root, "obstacle")) {
        const char* entity = definition->Attribute("entity");
        const std::vector<std::string> entities = util::split(entity ? entity : "", "|");
        // The number of entities goes along because a lone entity is resolved differently from one
        // in a list. Only the first that fails is reported for a definition, and the definition
        // stays in use.
        const auto unmade = std::ranges::find_if(
            entities, [&](const std::string& name) { return !makesObstacle(name, entities.size()); });
        if (unmade != entities.end()) {
            reportLine(source, definition->Row(),
                       format("the entity \"%s\" makes no obstacle, so its cells stay empty", unmade->c_str()));
        }
    }
    for (const TiXmlElement* stage : children(root, "stage")) readStage(*stage, source);
    return true;
}

void RunnerGameData::readGame(const TiXmlElement& element, std::string_view source) {
    // Kept because the next line may overwrite the speed with one that cannot be used.
    const float speedBefore = baseTuning_.speed;
    frw::xml::Attribute(element, "speed", &baseTuning_.speed);
    // This value and the next are taken without a check of their range.
    frw::xml::Attribute(element, "inc_every_level", &baseTuning_.increasePerLevel);
    frw::xml::Attribute(element, "height_for_new_obstacle", &baseTuning_.heightForNewObstacle);
    // A speed of 0, which a missing or misspelt one reads as, would make a run that never ends.
    if (baseTuning_.speed > 0 && baseTuning_.speed <= kFastestSpeed) return;
    reportLine(source, element.Row(),
               format("the speed %g is no pace to run at, so the run keeps %g", baseTuning_.speed, speedBefore));
    // NaN ends here too, as both comparisons above are false for it.
    baseTuning_.speed = speedBefore;
}

// An entity that stands alone must itself be a type with a factory. In a list such as "a|b", each
// part instead names another definition, whose own entities must then all be such types, so lists
// do not nest any deeper.
bool RunnerGameData::makesObstacle(std::string_view entity, std::size_t entityCount) const {
    const auto isType = [](std::string_view name) { return findObstacleFactory(name) != nullptr; };
    if (entityCount == 1) return isType(entity);
    // A definition whose single entity has this name goes before one that has it as a tag.
    const Obstacle* drawn = GetObstacleByName(entity);
    if (!drawn) drawn = GetObstacleByTag(entity);
    return drawn && std::ranges::all_of(drawn->entities, isType);
}

void RunnerGameData::readDefinition(const TiXmlElement& element, std::string_view source) {
    const char* tag = element.Attribute("tag");
    const char* entities = element.Attribute("entity");
    if (!tag) return logSkipped(source, element, "tag");

    Obstacle definition{.tag = tag, .entities = util::split(entities ? entities : "", "|")};
    if (definition.entities.empty()) return logSkipped(source, element, "entity");
    frw::xml::Attribute(element, "speed", &definition.speed);
    frw::xml::Attribute(element, "destructible", &definition.destructible);
    // Read only when present: a missing number reads as 0, which would replace the default of the
    // definition.
    if (element.Attribute("malus_time")) frw::xml::Attribute(element, "malus_time", &definition.malusTime);
    // The first definition of a tag wins; a later one with the same tag is dropped without a
    // report.
    definitions_.try_emplace(tag, std::move(definition));
}

void RunnerGameData::readStage(const TiXmlElement& element, std::string_view source) {
    // The stage is added before its patterns are read, so even one without a usable pattern takes
    // its place in the order and does not shift the stages after it.
    Stage& stage = stages_.emplace_back();
    for (const TiXmlElement* entry : children(&element, "pattern")) {
        const char* file = entry->Attribute("file");
        if (!file) {
            logSkipped(source, *entry, "file");
            continue;
        }
        // A missing or unreadable "diff" leaves the entry's default difficulty as it was.
        entry->QueryIntAttribute("diff", &stage.emplace_back(PatternFile{file}).difficulty);
        // Reserves a slot under the file name, still without contents. Stages that name the same
        // file share the slot, and one that is already filled keeps its pattern.
        patterns_.try_emplace(file);
    }
    // The slots may still be without contents, which loadPatterns reads in.
    patternLoadPending_ = true;
    // What a level asks for first and steps through; a stage without any would lay every run out empty.
    const auto asked = [count = std::ssize(stage)](const PatternFile& entry) {
        return entry.difficulty >= 1 && entry.difficulty <= count;
    };
    // The empty case must be tested first, since begin() + 1 would go past the end. With three
    // patterns of difficulty 1, 5 and 7, the first is left out and the others exceed 3, so the
    // stage is reported; a 2 in second place would be enough. A stage of one pattern is reported
    // whatever its difficulty.
    if (stage.empty() || std::none_of(stage.begin() + 1, stage.end(), asked)) {
        reportLine(source, element.Row(),
                   "no pattern after the first has a difficulty from 1 to the number of patterns, which is what "
                   "levels ask for, so each level takes the nearest difficulty that there is");
    }
}

bool RunnerGameData::_loadParameters(std::string_view xml, std::string_view source) {
    TiXmlDocument document;
    const TiXmlElement* root = parseRoot(document, xml);
    for (const TiXmlElement* entry : children(root, "map")) {
        if (const char* name = entry->Attribute("name")) {
            // The first value of a name stays. A repeated one is still checked, and may be
            // reported, but is not stored.
            parameters_.try_emplace(name, checkedValueOf(*entry, name, source));
        } else {
            logSkipped(source, *entry, "name");
        }
    }
    return root != nullptr;
}

void RunnerGameData::loadPatterns() {
    // Goes through all names, filled ones included. Where the file does not open, the slot keeps
    // what it had.
    for (auto& [file, pattern] : patterns_) {
        const std::string path = kFolder + file;
        withFile(path, [&](std::string_view text) {
            // The rows are kept beside the pattern because only they know the line numbers that
            // the report on tags needs.
            const std::vector<PatternRow> rows = patternRows(text);
            pattern = patternOf(rows, path);
            reportUnknownTags(*pattern, rows, path);
        });
    }
}

// Expects `rows` to be those that `pattern` was made from: a row's index serves for both, and
// patternRows gives exactly as many rows as a column has cells.
void RunnerGameData::reportUnknownTags(const Pattern& pattern, const std::vector<PatternRow>& rows,
                                       std::string_view source) const {
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (const PatternNode& column : pattern) {
            const std::string& tag = column[row];
            // An empty tag comes from a row that patternOf skipped, which has been reported
            // already.
            if (tag.empty() || tag == kEmptyCell || GetObstacleByTag(tag)) continue;
            reportLine(source, rows[row].line,
                       format("no obstacle has the tag \"%s\", so the cell stays empty", tag.c_str()));
            // One report a row is enough, even if several of its tags are unknown.
            break;
        }
    }
}

// Unlike loadPatterns, this does not compare the tags with the definitions.
RunnerGameData::Pattern RunnerGameData::_readPattern(std::string_view text, std::string_view fileName) {
    return patternOf(patternRows(text), fileName);
}

std::vector<RunnerGameData::PatternRow> RunnerGameData::patternRows(std::string_view text) {
    std::vector<PatternRow> rows;
    // Counts the lines of the text from 1, blank ones included, so that reports point to the right
    // place.
    int line = 1;
    for (std::size_t start = 0; start < text.size() && rows.size() < std::tuple_size_v<PatternNode>; ++line) {
        // The last line may lack a line break; the end is then the end of the text, and the next
        // start lies beyond it, which stops the loop.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view row = withoutReturn(text.substr(start, end - start));
        // Blank lines do not count as rows.
        if (!row.empty()) rows.push_back({line, util::split(row, " ")});
        start = end + 1;
    }
    // Missing rows are blamed on the end of the file.
    rows.resize(std::tuple_size_v<PatternNode>, PatternRow{rows.empty() ? 1 : rows.back().line + 1});
    return rows;
}

// Turns rows of text into columns, with the first row setting the width. After "a b c", a row "a
// b" is skipped whole, while "a b c d" loses its d without a report.
RunnerGameData::Pattern RunnerGameData::patternOf(const std::vector<PatternRow>& rows, std::string_view source) {
    const PatternRow& first = rows.front();
    std::size_t width = first.cells.size();
    if (width > kMostColumns) {
        reportLine(source, first.line,
                   format("the first row has %zu cells, and only the first %zu are laid out", width, kMostColumns));
        width = kMostColumns;
    }
    // The first row has no cells when the text holds nothing but blank lines.
    if (width == 0) {
        reportLine(source, first.line, "no row holds a cell, so no run lays this pattern out");
        // A pattern without columns still counts as loaded, so GetPatternByName returns it and not
        // null.
        return {};
    }
    Pattern pattern(width);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const std::vector<std::string>& cells = rows[row].cells;
        // Compared with the width after the cut, so a row need not reach the full length of an
        // overlong first row.
        if (cells.size() < width) {
            reportLine(source, rows[row].line, format("skipped row %zu, which is shorter than the first", row + 1));
            // The cells of this row stay empty strings, and the rows below keep their height.
            continue;
        }
        for (std::size_t column = 0; column < width; ++column) pattern[column][row] = cells[column];
    }
    return pattern;
}

const RunnerGameData::Obstacle* RunnerGameData::GetObstacleByTag(std::string_view tag) const {
    const auto found = definitions_.find(tag);
    return found == definitions_.end() ? nullptr : &found->second;
}

// Definitions with several entities are not considered, even if one of them matches. Among several
// that match, the first in the order of the container is returned.
const RunnerGameData::Obstacle* RunnerGameData::GetObstacleByName(std::string_view entity) const {
    for (const auto& [tag, definition] : definitions_) {
        if (definition.entities.size() == 1 && definition.entities.front() == entity) return &definition;
    }
    return nullptr;
}

const RunnerGameData::Pattern* RunnerGameData::GetPatternByName(std::string_view fileName) const {
    const auto found = patterns_.find(fileName);
    // Null both for a name that no stage or download brought and for one whose contents are not
    // loaded yet.
    return found != patterns_.end() && found->second ? &*found->second : nullptr;
}

// Reads the stored bytes as Number without converting, so the type must be that of the attribute
// in the file: int="1" gives 1 as an int, but a tiny fraction as a float. An unknown name gives 0.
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

// The text ends at the first zero byte, if there is one. An unknown name gives an empty text,
// which cannot be told from a stored empty one.
std::string RunnerGameData::GetParameterString(std::string_view name) const {
    const auto found = parameters_.find(name);
    return found == parameters_.end() ? "" : found->second.substr(0, found->second.find('\0'));
}

void RunnerGameData::onCallback(frw::callback::manager* channel) {
    using frw::callback::manager;
    const bool received = channel == manager::HttpRequestGET();
    // Other channels are ignored, as is an answer without the tag that says what was asked for.
    if ((!received && channel != manager::HttpRequestGETError()) || channel->texts.empty()) return;

    const std::string& tag = channel->texts.front();
    const std::string_view body(channel->bytes.data(), channel->bytes.size());
    if (tag == kStagesFile) {
        // A failed request or a body that is no XML falls back on the packaged file. That is no
        // mixture of two sources, since _load stores nothing when it returns false.
        if (!received || !_load(body)) load(kStagesFile);
    } else if (tag == kConfigFile) {
        if (!received || !_loadParameters(body)) loadParameters(kConfigFile);
    } else if (tag == "PATTERN" && received) {
        // Replaces an earlier pattern of that name, unlike the stages file, which leaves a filled
        // slot alone. A failed pattern request changes nothing.
        patterns_[downloadedPatternName_] = _readPattern(body);
        patternLoadPending_ = true;
    }
}

}  // namespace mippo
