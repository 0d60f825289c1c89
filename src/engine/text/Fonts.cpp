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
    void addFont(const std::string& name, const std::string& path) {
        const std::size_t countBefore = faces().size();
        FcConfigAppFontAddFile(config_.get(), asFcText(path));
        const auto added = faces().subspan(countBefore);
        if (added.empty()) return;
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
