/*
 * Checks the XML layer from the parser upwards: loading a buffer, reading typed attributes, the
 * file wrapper with its root element, and the helpers that turn attribute text into lists and
 * back. Output variables are seeded with values that the input does not hold, so the tests can
 * tell a written result from one left alone. Several cases pin what happens with damaged, absent
 * or partly readable input.
 */
#include <gmock/gmock.h>

#include <random>

#include "framework/Sandbox.h"
#include "framework/xml/XMLHelper.h"
#include "framework/xml/Xml.h"
#include "framework/xml/XmlWrapper.h"

namespace frw {
namespace {

using testing::ElementsAre;

TEST(Xml, LoadsABufferWithAnyLineEndsAndReadsTypedAttributes) {
    TiXmlDocument document;
    ASSERT_TRUE(xml::LoadFile(document, "<e lines='a\r\nb\rc' size='2.5' word='x' on='True' one='1'/>"));
    const TiXmlElement& element = *document.FirstChildElement();
    EXPECT_STREQ(element.Attribute("lines"), "a\nb\nc");

    for (const auto& [name, expected] : {std::pair{"size", 2.5f}, {"word", 0}, {"absent", 0}}) {
        // The 9 must be overwritten: an absent attribute or one that is not a number gives 0. The
        // returned pointer is the attribute's own text, or null when it is absent.
        float number = 9;
        EXPECT_EQ(xml::Attribute(element, name, &number), element.Attribute(name));
        EXPECT_EQ(number, expected) << name;
    }
    bool flag = false;
    EXPECT_TRUE(xml::Attribute(element, "on", &flag));
    // An absent attribute answers false but leaves the flag as it was, hence the check that it is
    // still true.
    EXPECT_FALSE(xml::Attribute(element, "absent", &flag));
    EXPECT_TRUE(flag);
    // The text "1" does not count as true for this reader, and the flag is now overwritten with
    // false.
    EXPECT_FALSE(xml::Attribute(element, "one", &flag) || flag);
}

// Lengths count bytes, not characters, so the cuts also fall inside the multi-byte characters, the
// attribute, the comment, the entity and the CDATA section. Just the full length may load.
TEST(Xml, ADocumentCutOffInsideItsRootIsRefused) {
    const std::string prolog = R"(<?xml version="1.0" encoding="UTF-8"?>)";
    const std::string root =
        R"(<list><file key="你好🧀" version="1"/><!-- note -->é🧀 &amp;<![CDATA[x]]></list>)";
    for (std::size_t length = 2; length <= root.size(); ++length) {
        TiXmlDocument document;
        EXPECT_EQ(xml::LoadFile(document, prolog + root.substr(0, length)), length == root.size()) << length;
    }
}

TEST(Xml, GarbageAndEndlessNestingAreRefused) {
    // A fixed seed gives the same 500 documents on each run.
    std::mt19937 dice(1);
    for (int round = 0; round < 500; ++round) {
        std::string garbage = "<?xml version='1.0'?><root>";
        // The 20 bytes to choose from lack the letters of "root", so no round can close the root
        // element by chance.
        for (int i = 0; i < 30; ++i) garbage += "<>/?!-[]&#;='\" ax\xEF\xF0\xBB"[dice() % 20];
        TiXmlDocument document;
        EXPECT_FALSE(xml::LoadFile(document, garbage)) << garbage;
    }
    std::string nested;
    // The parser has to give up at some depth; recursing through half a million levels could
    // exhaust the stack.
    for (int depth = 0; depth < 500'000; ++depth) nested += "<a>";
    TiXmlDocument document;
    EXPECT_FALSE(xml::LoadFile(document, nested));
}

TEST(XmlWrapper, HasARootOnlyAfterASoundLoad) {
    const Sandbox sandbox;
    const std::string path = sandbox.saves.path("file.xml");
    XmlWrapper wrapper;
    EXPECT_FALSE(wrapper.load(path, true));

    sandbox.saves.write("file.xml", "<e size='1.5' on='True'/>");
    ASSERT_TRUE(wrapper.load(path, true));
    float size = 0;
    bool on = true;
    EXPECT_EQ(XmlWrapper::getFloat(wrapper.rootElement, "size", &size), TIXML_SUCCESS);
    // The failed read reports the wrong type and keeps the 1.5 read before.
    EXPECT_EQ(XmlWrapper::getFloat(wrapper.rootElement, "on", &size), TIXML_WRONG_TYPE);
    EXPECT_EQ(size, 1.5f);
    // This reader takes "True" as false, unlike xml::Attribute.
    XmlWrapper::getBool(wrapper.rootElement, "on", &on);
    EXPECT_FALSE(on);

    sandbox.saves.write("file.xml", "<e><cut");
    EXPECT_FALSE(wrapper.load(path, false));
    // The failed load also drops the root of the earlier document, so no caller is left with a
    // stale pointer.
    EXPECT_EQ(wrapper.rootElement, nullptr);
}

// Prefixes choose the base: 0x10 is 16 and 010 is 8. Reading stops at the size of the array, so
// "1,2,3,4" gives 3. The empty piece after the comma in "1," is counted, but its value stays -1.
TEST(XMLHelper, ListsStopAtTheFirstPieceWithoutANumber) {
    const struct {
        const char* text;
        int count;
        std::array<int, 3> values;
    } ints[] = {{"10,0x10,010", 3, {10, 16, 8}}, {"1,a,3", 1, {1, -1, -1}}, {"1,2,3,4", 3, {1, 2, 3}},
                {"1,", 2, {1, -1, -1}},          {"", 0, {-1, -1, -1}},     {nullptr, 0, {-1, -1, -1}}};
    for (const auto& [text, count, expected] : ints) {
        std::array values{-1, -1, -1};
        EXPECT_EQ(XMLHelper::StringToInts(text, values), count);
        EXPECT_EQ(values, expected);
    }
}

// Operators have no precedence: "1 + 2*3" is (1 + 2) * 3 = 9. A minus may also be a sign, so
// "-1--2" is -1 + 2 = 1. An operator with nothing after it is ignored, and a piece that starts
// without a number ends the list.
TEST(XMLHelper, FloatsMayBeSumsWorkedFromTheLeft) {
    const struct {
        const char* text;
        int count;
        std::array<float, 2> values;
    } floats[] = {{"1-2,4/2", 2, {-1, 2}}, {"1 + 2*3", 1, {9, 7}}, {"2*1.5,1.5*2", 2, {3, 1.5f}},
                  {"-1--2,x", 1, {1, 7}},  {"5+", 1, {5, 7}},      {"*", 0, {7, 7}}};
    for (const auto& [text, count, expected] : floats) {
        std::array<float, 2> values{7, 7};
        EXPECT_EQ(XMLHelper::StringToFloats(text, values), count) << text;
        EXPECT_EQ(values, expected) << text;
    }
}

// The last argument of the exchange helpers gives the direction: true writes the variable to the
// attribute, false reads it back.
TEST(XMLHelper, ExchangesBothWaysAndLeavesUnreadValuesAlone) {
    TiXmlElement root("root");
    EXPECT_EQ(XMLHelper::SubNode(&root, "e", false), nullptr);
    TiXmlElement* element = XMLHelper::SubNode(&root, "e", true);
    EXPECT_EQ(XMLHelper::SubNode(&root, "e", false), element);

    std::array<float, 3> corner{1, 2.5f, -3};
    XMLHelper::Exchange_Floats(element, "box", corner, true);
    EXPECT_STREQ(element->Attribute("box"), "1.0000,2.5000,-3.0000");
    XMLHelper::Corner min{}, max{4, 5, 6};
    // The attribute holds three numbers, enough for min alone, so max keeps its values.
    XMLHelper::Exchange_BBox(element, "box", min, max, false);
    EXPECT_EQ(min, corner);
    EXPECT_THAT(max, ElementsAre(4, 5, 6));

    // A thousand ten-digit numbers make almost 11,000 characters with their commas, and each
    // exceeds the range of a signed int.
    std::vector<unsigned> many(1000, UINT_MAX), readBack(1000);
    XMLHelper::Exchange_UInts(element, "many", many, true);
    EXPECT_EQ(XMLHelper::Exchange_UInts(element, "many", readBack, false), 1000);
    EXPECT_EQ(readBack, many);
    EXPECT_EQ(XMLHelper::Exchange_UInts(nullptr, "many", many, true), 0);

    bool flag = false;
    // Texts such as "no" count as true. The "0" follows a true flag, so the false must have been
    // written.
    for (const auto& [text, expected] : {std::pair{"1", true}, {"no", true}, {"0", false}, {"", false}}) {
        element->SetAttribute("flag", text);
        XMLHelper::Exchange_Bool(element, "flag", flag, false);
        EXPECT_EQ(flag, expected) << text;
    }
}

}  // namespace
}  // namespace frw
