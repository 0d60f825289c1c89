#include "engine/text/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <filesystem>
#include <map>
#include <span>

#include "engine/io/Files.h"
#include "engine/platform/Log.h"

namespace mippo {
namespace {

constexpr const char* kFontFolder = "fonts/";

const FcChar8* asFcText(const std::string& text) { return reinterpret_cast<const FcChar8*>(text.c_str()); }

/// Past the end of `bytes`, zeros.
std::uint32_t bigEndianAt(ByteView bytes, std::size_t at, std::size_t length) {
    std::uint32_t value = 0;
    for (std::size_t i = at; i < at + length; ++i) value = value << 8 | (i < bytes.size() ? bytes[i] : 0);
    return value;
}

/// The sum of a font table's 32-bit words, the last padded with zeros. The "head" table holds the sum of the whole
/// file, which is left out.
std::uint32_t tableSum(ByteView table, bool isHead) {
    constexpr std::size_t kWholeFileSumAt = 8;
    const std::size_t wholeWords = table.size() / 4 * 4;
    std::uint32_t sum = bigEndianAt(table, wholeWords, 4);
    for (std::size_t at = 0; at < wholeWords; at += 4) {
        const std::uint32_t word = std::uint32_t{table[at]} << 24 | std::uint32_t{table[at + 1]} << 16 |
                                   std::uint32_t{table[at + 2]} << 8 | table[at + 3];
        if (!isHead || at != kWholeFileSumAt) sum += word;
    }
    return sum;
}

/// What is wrong with a font file, or nothing. Fontconfig takes a font whose letters are cut off or overwritten, as
/// it reads only the table of contents and the list of letters; the letters would then show as boxes. So each table
/// must lie within the file and add up to the sum that the table of contents gives for it.
std::string faultOfFont(ByteView file) {
    constexpr std::size_t kHeaderBytes = 12;
    constexpr std::size_t kRecordBytes = 16;
    // A collection of fonts has a header of another kind, and is left to fontconfig.
    constexpr std::string_view kCollection = "ttcf";
    if (file.size() < kHeaderBytes) return "not a readable font";
    if (asText(file.first(4)) == kCollection) return {};
    const std::size_t end = kHeaderBytes + bigEndianAt(file, 4, 2) * kRecordBytes;
    if (file.size() < end) return "it ends in its table of contents";
    for (std::size_t record = kHeaderBytes; record < end; record += kRecordBytes) {
        const std::string tag(asText(file.subspan(record, 4)));
        const std::size_t begin = bigEndianAt(file, record + 8, 4);
        const std::size_t length = bigEndianAt(file, record + 12, 4);
        if (begin > file.size() || length > file.size() - begin) return "its table " + tag + " is cut short";
        if (tableSum(file.subspan(begin, length), tag == "head") != bigEndianAt(file, record + 4, 4)) {
            return "its table " + tag + " is damaged";
        }
    }
    return {};
}

/// The full path of each packaged font by its name, in an order that is the same on every machine.
std::map<std::string, std::string> findFontFiles() {
    std::map<std::string, std::string> found;
    for (const std::string& folder : files::searchPaths()) {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(folder + kFontFolder, ignored)) {
            found.emplace(kFontFolder + entry.path().filename().string(), entry.path().string());
        }
    }
    return found;
}

class FontLibrary {
public:
    FontLibrary() {
        for (const auto& [name, path] : findFontFiles()) addFont(name, path);
        // Pango and Cairo would otherwise load the system's configuration and scan its fonts.
        FcConfigSetCurrent(config_.get());
        fontMap_.reset(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT));
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fontMap_.get()), config_.get());
        context_.reset(pango_font_map_create_context(fontMap_.get()));
        turnOffHinting();
    }

    LayoutPtr makeLayout(const std::string& fontFile) const {
        auto font = fonts_.find(fontFile);
        if (font == fonts_.end()) {
            if (!fontFile.empty()) reportBadResource(fontFile, "not a readable font");
            if (fonts_.empty()) return nullptr;
            font = fonts_.begin();
        }
        LayoutPtr layout(pango_layout_new(context_.get()));
        pango_layout_set_font_description(layout.get(), font->second.get());
        return layout;
    }

private:
    /// Each file becomes a family of its own, as two files may hold fonts of the same name.
    /// A bad font is reported and left out, so that the others stand in for it.
    void addFont(const std::string& name, const std::string& path) {
        if (const std::string fault = faultOfFont(files::read(path).value_or(Bytes())); !fault.empty()) {
            return reportBadResource(name, fault);
        }
        const std::size_t countBefore = faces().size();
        FcConfigAppFontAddFile(config_.get(), asFcText(path));
        const auto added = faces().subspan(countBefore);
        if (added.empty()) return reportBadResource(name, "not a readable font");
        for (FcPattern* face : added) {
            FcPatternDel(face, FC_FAMILY);
            FcPatternAddString(face, FC_FAMILY, asFcText(name));
        }
        fonts_[name].reset(pango_fc_font_description_from_pattern(added.front(), FALSE));
    }

    std::span<FcPattern*> faces() const {
        const FcFontSet* set = FcConfigGetFonts(config_.get(), FcSetApplication);
        return set ? std::span(set->fonts, set->nfont) : std::span<FcPattern*>();
    }

    /// Unhinted text takes the same room and wraps alike at every pixel density.
    void turnOffHinting() {
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context_.get(), options.get());
        pango_context_set_round_glyph_positions(context_.get(), FALSE);
    }

    Owned<FcConfig, FcConfigDestroy> config_{FcConfigCreate()};
    Owned<PangoFontMap, g_object_unref> fontMap_;
    Owned<PangoContext, g_object_unref> context_;
    std::map<std::string, Owned<PangoFontDescription, pango_font_description_free>> fonts_;
};

}  // namespace

LayoutPtr makeLayout(const std::string& fontFile) {
    // Never destroyed: Pango's own threads may still be matching fonts as the program ends.
    static const auto* const library = new FontLibrary;
    return library->makeLayout(fontFile);
}

}  // namespace mippo
