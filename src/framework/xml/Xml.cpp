/*
 * Fetches XML from memory or disk into a TinyXML document and reads elements and attributes from
 * it. `loadFromDisk` only gets the bytes; `LoadFile` then measures the nesting by itself, evens
 * out the line ends, pads the text and lets TinyXML parse. The lookups at the end work on elements
 * of a parsed document and keep no state of their own.
 */
#include "framework/xml/Xml.h"

#include <algorithm>
#include <cstdlib>

#include "framework/file/CFile.h"
#include "framework/text/TextUtil.h"

namespace frw::xml {
namespace {

constexpr std::size_t kLongestUtf8Character = 4;
/// TinyXML recurses for each level, so a hostile document could otherwise overflow the stack.
constexpr int kDeepestNesting = 256;

// A CR turns into a line feed at once, and a line feed right behind a CR is dropped: CR LF gives
// one line end, CR LF LF gives two.
std::string withPlainLineEnds(std::string_view text) {
    std::string plain;
    char previous = '\0';
    for (const char byte : text) {
        const bool endsCrLf = byte == '\n' && previous == '\r';
        if (!endsCrLf) plain += byte == '\r' ? '\n' : byte;
        previous = byte;
    }
    return plain;
}

/// The tag, comment or other markup that `text` begins with; all of it when that is never closed.
std::string_view leadingMarkup(std::string_view text) {
    const auto through = [text](std::string_view closer, std::size_t from) {
        const std::size_t at = text.find(closer, from);
        return at == text.npos ? text : text.substr(0, at + closer.size());
    };
    if (text.starts_with("<!--")) return through("-->", 4);
    if (text.starts_with("<![CDATA[")) return through("]]>", 0);
    if (text.starts_with("<!")) return through(">", 0);

    std::size_t at = 0;
    // A '>' between quotes does not close a tag, so each quoted value is stepped over whole:
    // b="x>y" does not end at the x. An unclosed quote takes the rest of the text.
    while ((at = text.find_first_of("\"'>", at)) != text.npos && text[at] != '>') {
        at = through(text.substr(at, 1), at + 1).size();
    }
    return through(">", at);
}

bool isNestedTooDeeply(std::string_view text) {
    int depth = 0;
    for (std::size_t at = text.find('<'); at != text.npos && depth <= kDeepestNesting; at = text.find('<', at)) {
        const std::string_view markup = leadingMarkup(text.substr(at));
        if (markup.starts_with("</")) {
            // Surplus closing tags stop at 0; a negative depth would hide as many real levels
            // later on.
            depth = std::max(depth - 1, 0);
        } else if (!markup.starts_with("<!") && !markup.starts_with("<?") && !markup.ends_with("/>")) {
            ++depth;
        }
        at += markup.size();
    }
    return depth > kDeepestNesting;
}

}  // namespace

bool LoadFile(TiXmlDocument& document, std::string_view text, TiXmlEncoding encoding) {
    // This comes before `Parse`, so the document stays untouched and its `Error` tells nothing of
    // the refusal; only the result does.
    if (isNestedTooDeeply(text)) return false;
    std::string plain = withPlainLineEnds(text);
    // TinyXML steps over a whole UTF-8 character even when the text ends in the middle of it.
    plain.append(kLongestUtf8Character, '\0');
    document.Parse(plain.c_str(), nullptr, encoding);
    return !document.Error();
}

bool loadFromDisk(TiXmlDocument& document, const std::string& path, TiXmlEncoding encoding) {
    const file::FileHandle handle(std::fopen(path.c_str(), "rb"));
    const auto text = handle ? file::readRest(handle.get()) : std::nullopt;
    return text && LoadFile(document, *text, encoding);
}

std::vector<const TiXmlElement*> children(const TiXmlElement* parent, const char* name) {
    std::vector<const TiXmlElement*> found;
    const TiXmlElement* child = parent ? parent->FirstChildElement(name) : nullptr;
    for (; child; child = child->NextSiblingElement(name)) found.push_back(child);
    return found;
}

const char* Attribute(const TiXmlElement& element, const char* name, float* value) {
    // `strtod` takes the leading number, so "12abc" gives 12. Text without a number gives 0 but
    // still a non-null result, which tells it from a missing attribute.
    const char* text = element.Attribute(name);
    *value = text ? static_cast<float>(std::strtod(text, nullptr)) : 0;
    return text;
}

// A false result can mean a missing attribute or any text but "true", "1" included.
bool Attribute(const TiXmlElement& element, const char* name, bool* value) {
    const char* text = element.Attribute(name);
    if (!text) return false;
    *value = text::util::lower(text) == "true";
    return *value;
}

}  // namespace frw::xml
