/*
 * Tests the text layer from the bottom up: filling `%` patterns, parsing a language file into a
 * table, then looking ids up through the device's or the chosen language. The lookup tests write a
 * small `Localized_` asset first and then ask for an id together with its English text. Two pieces
 * of state outlive a lookup, the stored language and the cached table, so a test that wants a
 * fresh start has to clear both. The last test turns from samples to the real content and compares
 * it with the ids found in the source tree.
 */
#include <regex>

#include "services/ServicesFixture.h"
#include "services/text/LanguageFile.h"

namespace mippo {
namespace {

using Texts = ServicesFixture;

TEST_F(Texts, NoPatternCanReadPastItsValues) {
    EXPECT_EQ(formatText("%d%% of %s", 18, "cheese"), "18% of cheese");
    // The width is a minimum and counts the sign: 7 is padded to `07`, 12345 keeps its five digits
    // under `%04d`, and -5 under `%03d` becomes `-05`.
    EXPECT_EQ(formatText("run_%02d %04d %03d", 7, 12345, -5), "run_07 12345 -05");
    EXPECT_EQ(formatText("%s and %d", 1, "two"), "1 and two");
    // The first `%s` has no value left to take, so it stays in the text as written.
    EXPECT_EQ(formatText("%d %s %s", 1), "1 %s %s");
    EXPECT_EQ(formatText("%n %999999d %1$s %0 50 %", 1), "%n %999999d %1$s %0 50 %");
    // An inserted value is not scanned again: the `%d` that comes in as text stays, though 1 is
    // still unused.
    EXPECT_EQ(formatText("%s", "%d", 1), "%d");
    // `%%` is an escaped sign, so the `d` behind it is no gap, and the lone `%` at the end adds
    // none. That leaves `%s` and `%02d`, hence "sd".
    EXPECT_EQ(gapsOf("%%d %s %02d %"), "sd");
}

TEST_F(Texts, LanguageFilesFollowTheirLineRules) {
    const TextTable table = parseLanguageFile(
        "\"plain\" = \"a = b\";\n"
        "\"plain\" = \"second\";\n"
        " \t\"breaks\"\t=\t\"\"one\\n\\ntwo\"\";; \n"
        "// \"comment\" = \"no\";\n"
        "\"block\" = \"no\"; /* either */\n"
        "\"link\" = \"https://example.com\";\n"
        "\"crlf\" = \"kept\";\r\n"
        "no sign\n\n"
        "name=short\n"
        "=whole\n"
        "\"last\" = byte!");
    // The first "plain" wins over the second, and the lines with comment marks are dropped, yet
    // the `//` inside the link's value does no harm. A key without quotes loses its last letter,
    // so `name=short` is found under "nam".
    const TextTable expected = {{"plain", "a = b"}, {"breaks", "one\n\ntwo"}, {"link", "https://example.com"},
                                {"crlf", "kept"},   {"nam", "short"},         {"=whole", "whole"},
                                {"last", "byte"}};
    EXPECT_EQ(table, expected);
}

TEST_F(Texts, TheFirstRunAdoptsTheDevicesLanguageForGood) {
    struct Case {
        const char *device, *code, *font;
        int stored;
    };
    // The code can differ from what the device reports: `uk` becomes `ua`, and `zh`, which has no
    // entry of its own, falls back to `en`.
    for (const Case& c :
         {Case{"ur", "ur", "fonts/NotoNaskhArabic-Regular.ttf", 21}, Case{"hi", "hi", "fonts/NotoSans-Regular.ttf", 13},
          Case{"uk", "ua", "fonts/Blogger_Sans-Bold.otf", 17}, Case{"zh", "en", "fonts/Blogger_Sans-Bold.otf", 1}}) {
        writeAsset(std::string("Localized_") + c.code, formatText("\"0030\" = \"in %s\";\n", c.code));
        // Both must go before the next case, or the language adopted in the previous one would
        // still answer.
        store.erase(keys::kLanguage.name);
        PurgeLocalizedStringCached();
        world->language = c.device;
        EXPECT_EQ(LocalizedString("0030", "PAUSED"), std::string("in ") + c.code);

        // The device now reports another language, but the stored choice has to hold, with its
        // code, font and number unchanged.
        world->language = "fr";
        LocalizedString("0030", "PAUSED");
        EXPECT_EQ(utils().languageCode, c.code);
        EXPECT_EQ(fontForLanguage(), c.font);
        EXPECT_EQ(onDisk(keys::kLanguage), c.stored);
    }
}

TEST_F(Texts, ChoosingALanguageChangesTheNextLookup) {
    writeAsset("Localized_en", "\"0032\" = \"Level %d\";\n");
    writeAsset("Localized_it", "\"0032\" = \"Livello %d\";\n");
    EXPECT_EQ(localizedFormat("0032", "Level %d", 7), "Level 7");
    // Nothing purges the cache here, so the switch itself has to make the next lookup read the
    // Italian file.
    ForceLanguage(Language::Italian);
    EXPECT_EQ(localizedFormat("0032", "Level %d", 7), "Livello 7");
    EXPECT_EQ(onDisk(keys::kLanguage), 3);
}

TEST_F(Texts, WithoutATextTheIdShows) {
    EXPECT_EQ(LocalizedString("0030", "PAUSED"), "0030");
    // An empty file, unreadable bytes and an entry with an empty text all count as having no text,
    // and the id is shown instead of the English text passed in.
    for (const char* file : {"", "\xff\xfe junk\n", "\"0030\" = \"\";\n\"0031\" = \"Go on\";\n"}) {
        writeAsset("Localized_en", file);
        EXPECT_EQ(LocalizedString("0030", "PAUSED"), "0030");
        EXPECT_FALSE(hasLocalizedString("0030"));
    }
    EXPECT_EQ(LocalizedString("0031", "Continue"), "Go on");
}

TEST_F(Texts, AFileWithCarriageReturnsIsNamedByLineAndReadWithoutThem) {
    writeAsset("Localized_en", "\"0030\" = \"PAUSED\";\n\"0031\" = \"Go on\";\r\n\"0032\" = \"Level %d\";\r\n");
    EXPECT_EQ(LocalizedString("0030", "PAUSED"), "PAUSED");
    EXPECT_EQ(LocalizedString("0031", "Continue"), "Go on");
    EXPECT_EQ(localizedFormat("0032", "Level %d", 7), "Level 7");
    EXPECT_THAT(log, testing::Contains(testing::HasSubstr("Localized_en")).Times(1));
    EXPECT_THAT(log, testing::Contains(testing::HasSubstr("Localized_en: line 2 ends in a carriage return")));
}

TEST_F(Texts, EveryIdThatTheCodeLooksUpHasAnEnglishText) {
    files::addSearchPath(MIPPO_CONTENT_DIR "/text/");
    // An id stands before its English text: "0030", "PAUSED".
    const std::regex lookup(R"re("(0\d{3})",\s+")re");
    int lookups = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(MIPPO_CONTENT_DIR "/../src")) {
        if (!file.is_regular_file()) continue;
        // `value()` throws for a file that cannot be read, so such a file fails the test instead
        // of being passed over.
        const std::string code = files::readText(file.path().string()).value();
        // The iterator refers into `code`, which therefore has to live as long as the loop.
        for (std::sregex_iterator match(code.begin(), code.end(), lookup), end; match != end; ++match, ++lookups) {
            EXPECT_TRUE(hasLocalizedString(match->str(1))) << match->str(1) << " in " << file;
        }
    }
    // Without this, a pattern or folder that matches nothing would let the test pass without
    // checking an id.
    EXPECT_GT(lookups, 0);
}

}  // namespace
}  // namespace mippo
