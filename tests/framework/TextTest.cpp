/*
 * Checks the small text helpers, then the text manager that looks up a text and its colour by
 * number. The table tests write files into the sandbox, load them and read back under different
 * device languages. In them load(nullptr) reads texts.xml, while load() without an argument reads
 * a record file chosen by language, and later loads build on the tables of earlier ones.
 */
#include <gmock/gmock.h>

#include "framework/Sandbox.h"
#include "framework/text/TextManager.h"
#include "framework/text/TextUtil.h"

namespace frw::text {
namespace {

using mippo::Colour;
using mippo::Language;
using testing::ElementsAre;

// The calls share one list, which shows that split appends. An empty separator leaves the text in
// one piece, and an empty text adds nothing.
TEST(TextUtil, SplitAppendsOnlyPiecesThatHoldSomething) {
    std::list<std::string> pieces;
    util::split(";;a;b;;", ";", pieces);
    util::split("c, d", ", ", pieces);
    util::split("", ";", pieces);
    util::split("e f", "", pieces);
    EXPECT_THAT(pieces, ElementsAre("a", "b", "c", "d", "e f"));
}

TEST(TextUtil, FormatsNumbersTimesAndLines) {
    EXPECT_EQ(util::addSeparator(999, ','), "999");
    EXPECT_EQ(util::addSeparator(1005, '.'), "1.005");
    // Grouping stops after two separators, so the leading 2001 stays whole.
    EXPECT_EQ(util::addSeparator(2'001'030'000, ','), "2001,030,000");
    EXPECT_EQ(util::addSeparator(-5000, ','), "-5000");

    int hours = 0, seconds = 0;
    EXPECT_EQ(util::secondsToTime(59.9f), "0:59");
    // 3725 is 3600 + 2 * 60 + 5. Parts are not padded with zeros, and a null pointer skips a part
    // the caller does not want.
    EXPECT_EQ(util::secondsToTime(3725, &hours, nullptr, &seconds), "1:2:5");
    EXPECT_EQ(std::pair(hours, seconds), std::pair(1, 5));

    EXPECT_THAT(util::wrapSentence("a b  c d e f g", 2), ElementsAre("a b ", "c d e ", "f g "));
    EXPECT_THAT(util::wrapSentence("", 2), ElementsAre(""));
    // Letters outside ASCII keep their bytes.
    EXPECT_EQ(util::lower("ABC-x\xC9"), "abc-x\xC9");
    EXPECT_EQ(util::fromWCHAR(util::fromCHAR("a\xE9")), "a\xE9");
}

// The sandbox is a base class, so its device and folders exist before the manager is constructed
// and until it is destroyed.
class TextTables : public testing::Test, public Sandbox {
protected:
    Colour colourOf(int id) {
        // An unlikely colour, which shows whether get wrote anything: an unknown number leaves it
        // alone.
        Colour colour{1, 2, 3};
        texts.get(id, &colour);
        return colour;
    }

    manager texts;
};

constexpr std::string_view kXml = R"(<?xml version="1.0" encoding="UTF-8"?><texts>
    <id value="1" color="255,0,0"><eng value="Good#day"/><cn text="你好" color="0,0,255"/><ita value="Ciao"/></id>
    <id value="1"><eng value="Too late"/></id>
    <id value="2"><eng value="Cheese"/><ita value=""/><cn/></id></texts>)";

// Italian has the red of the whole id although the blue cn element stands before it in the file.
// Japanese has no element: its text comes from English, but its colour is the blue of cn. Empty or
// absent values for number 2 also fall back to English.
TEST_F(TextTables, XmlColoursCarryOnAndMissingTextsFallBackToEnglish) {
    assets.write("texts.xml", kXml);
    texts.load(nullptr);
    device->setLanguageCode("it");
    EXPECT_EQ(texts.get(1), "Ciao");
    EXPECT_EQ(colourOf(1), (Colour{255, 0, 0}));
    EXPECT_EQ(texts.get(2), "Cheese");
    device->setLanguageCode("zh");
    EXPECT_EQ(texts.get(1), "你好");
    EXPECT_EQ(texts.get(2), "Cheese");
    device->setLanguageCode("ja");
    EXPECT_EQ(texts.get(1), "Good day");
    EXPECT_EQ(colourOf(1), (Colour{0, 0, 255}));
    EXPECT_EQ(texts.get(3), "");
    EXPECT_EQ(colourOf(3), (Colour{1, 2, 3}));
}

// Number 1 gets a new text but keeps a colour from the XML, while 12 is new and starts white. A
// record may run over several lines, as 13 does, and # becomes a line break unless it ends the
// text.
TEST_F(TextTables, RecordsReplaceTextsButKeepColours) {
    assets.write("texts.xml", kXml);
    assets.write("en.txt", "@1;Hi\n@12;Hello#World#\n@13;A;\n;B\n@14;gone /* comment\n@15\n");
    texts.load(nullptr);
    texts.load();
    EXPECT_EQ(texts.get(1), "Hi");
    EXPECT_EQ(colourOf(1), (Colour{0, 0, 255}));
    EXPECT_EQ(texts.get(12), "Hello\nWorld");
    EXPECT_EQ(colourOf(12), mippo::colour::kWhite);
    EXPECT_EQ(texts.get(13), "A;B");
    EXPECT_EQ(texts.get(14) + texts.get(15), "");
}

// Neither pl.txt nor en.txt exists here, so the search goes on to it.txt.
TEST_F(TextTables, ALanguageWithoutAFileGetsItalianWhenThereIsNoEnglish) {
    assets.write("it.txt", "@1;Ciao");
    device->setLanguageCode("pl");
    texts.load();
    EXPECT_EQ(texts.get(1), "Ciao");
}

TEST_F(TextTables, AMissingFileKeepsTheTablesAndADamagedOneEmptiesThem) {
    assets.write("texts.xml", kXml);
    texts.load(nullptr);
    texts.load("absent.xml");
    EXPECT_FALSE(texts.overrideLanguage("absent.txt", Language::English));
    EXPECT_EQ(texts.get(2), "Cheese");

    // Cuts the closing tag down to "</te", which makes the whole document unsound.
    assets.write("cut.xml", kXml.substr(0, kXml.size() - 4));
    texts.load("cut.xml");
    EXPECT_EQ(texts.get(2), "");

    // The number is too large for an int and is clamped to INT_MAX; the broken records around it
    // do not stop the load.
    assets.write("junk.txt", "@@;;@99999999999999999999;big@\xFF\xFE;#@x");
    EXPECT_TRUE(texts.overrideLanguage("junk.txt", Language::English));
    EXPECT_EQ(texts.get(INT_MAX), "big");
}

}  // namespace
}  // namespace frw::text
