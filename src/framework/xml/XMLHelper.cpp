/*
 * Moves values between XML attributes and variables, with one function for both directions:
 * `write` stores the value in the element, otherwise the attribute is read into it. Lists are text
 * separated by commas, and the list functions and the plain string conversions share one joiner
 * and one reader. A null element is accepted throughout and does nothing. Since reading leaves a
 * value alone when its attribute is absent, callers can set defaults beforehand.
 */
#include "framework/xml/XMLHelper.h"

#include <cstdio>
#include <cstring>
#include <iomanip>
#include <sstream>

namespace frw {
namespace {

// Floats get four decimals, so 1.5 is written as "1.5000" and anything finer is rounded away;
// whole numbers are not affected. The first value is known by its address and gets no comma.
template <class T>
std::string joinList(std::span<const T> values) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(4);
    for (const T& value : values) text << (&value == values.data() ? "" : ",") << value;
    return text.str();
}

/// The piece after the next comma, or null after the last.
const char* nextPiece(const char* text) {
    const char* comma = std::strchr(text, ',');
    return comma ? comma + 1 : nullptr;
}

/// Calls `readPiece(text, value)` for each value until it fails or the list ends.
template <class T, class ReadPiece>
int readList(const char* text, std::span<T> values, ReadPiece readPiece) {
    // Returns how many values were read. "1,2,3" into two values gives 2 and ignores the rest;
    // "1,x,3" stops at the second piece and gives 1.
    if (!text || !*text) return 0;
    int count = 0;
    for (; text && count < std::ssize(values) && readPiece(text, values[count]); text = nextPiece(text)) ++count;
    return count;
}

// In the three piece readers a blank end of the list scans as EOF, which counts as read.
bool readInt(const char* text, int& value) { return std::sscanf(text, "%i", &value) != 0; }

// "%u" reads decimal digits whatever they begin with, so "010" is 10 here but 8 in `readInt`.
bool readUnsigned(const char* text, unsigned& value) { return std::sscanf(text, "%u", &value) != 0; }

// Stops at a decimal point, so just a whole number can be followed by an operator in
// `readExpression`.
const char* skipWholeNumber(const char* text) {
    text += std::strspn(text, " ");
    if (*text == '+' || *text == '-') ++text;
    text += std::strspn(text, "0123456789");
    return text + std::strspn(text, " ");
}

float combine(float left, char operation, float right) {
    switch (operation) {
        case '+': return left + right;
        case '-': return left - right;
        case '*': return left * right;
        case '/': return left / right;
        // Taken for the first number, which has no operator before it and replaces whatever the
        // value held.
        default: return right;
    }
}

// Works strictly from left to right, without precedence: "2+3*4" goes 2, 5, 20. "1/2" gives 0.5.
bool readExpression(const char* text, float& value) {
    char operation = '\0';
    do {
        // Stays 0 when the text ends after an operator, so "5+" gives 5.
        float number = 0;
        if (std::sscanf(text, "%f", &number) == 0) return false;
        value = combine(value, operation, number);
        text = skipWholeNumber(text);
        // At the end of the text this takes the terminator, which the view does not contain, so
        // the loop ends before `text` is read again.
        operation = *text++;
    } while (std::string_view("+-*/").find(operation) != std::string_view::npos);
    return true;
}

template <class T, class ReadPiece>
int exchangeList(TiXmlElement* element, const char* name, std::span<T> values, bool write, ReadPiece readPiece) {
    if (!element) return 0;
    if (!write) return readList(element->Attribute(name), values, readPiece);
    // `T` is named because the conversion to a span of const values is not made when it has to be
    // deduced.
    element->SetAttribute(name, joinList<T>(values).c_str());
    return static_cast<int>(values.size());
}

}  // namespace

void XMLHelper::Exchange_Int(TiXmlElement* element, const char* name, int& value, bool write) {
    if (element && write) element->SetAttribute(name, value);
    if (element && !write) element->QueryIntAttribute(name, &value);
}

// Goes through a list of one, so that values beyond the range of `int` are written as they are and
// not as negative numbers.
void XMLHelper::Exchange_UInt(TiXmlElement* element, const char* name, unsigned& value, bool write) {
    Exchange_UInts(element, name, {&value, 1}, write);
}

// A single float does not go through the list format and so is not cut to its four decimals.
void XMLHelper::Exchange_Float(TiXmlElement* element, const char* name, float& value, bool write) {
    if (element && write) element->SetDoubleAttribute(name, value);
    if (element && !write) element->QueryFloatAttribute(name, &value);
}

void XMLHelper::Exchange_Bool(TiXmlElement* element, const char* name, bool& value, bool write) {
    if (!element) return;
    if (write) {
        element->SetAttribute(name, value ? "true" : "false");
    } else if (const char* attribute = element->Attribute(name)) {
        const std::string_view text = attribute;
        // Words other than these four leave `value` as it was, and case matters: "True" is not
        // recognised.
        if (text == "true" || text == "1") value = true;
        if (text == "false" || text == "0") value = false;
    }
}

// Reading follows the prefix of each number: "0x10" is 16 and "010" is 8.
int XMLHelper::Exchange_Ints(TiXmlElement* element, const char* name, std::span<int> values, bool write) {
    return exchangeList(element, name, values, write, readInt);
}

int XMLHelper::Exchange_UInts(TiXmlElement* element, const char* name, std::span<unsigned> values, bool write) {
    return exchangeList(element, name, values, write, readUnsigned);
}

int XMLHelper::Exchange_Floats(TiXmlElement* element, const char* name, std::span<float> values, bool write) {
    return exchangeList(element, name, values, write, readExpression);
}

void XMLHelper::Exchange_BBox(TiXmlElement* element, const char* name, Corner& min, Corner& max, bool write) {
    // Filled with the present corners first, so a short list changes only the leading numbers:
    // "1,2" sets the first two of `min` and keeps the other four. When writing, the corners get
    // their own values back.
    std::array box{min[0], min[1], min[2], max[0], max[1], max[2]};
    Exchange_Floats(element, name, box, write);
    min = {box[0], box[1], box[2]};
    max = {box[3], box[4], box[5]};
}

// The same format that `Exchange_Floats` writes, so `StringToFloats` reads it back, rounded to
// four decimals.
std::string XMLHelper::FloatsToString(std::span<const float> values) { return joinList(values); }

std::string XMLHelper::IntsToString(std::span<const int> values) { return joinList(values); }

std::string XMLHelper::UIntsToString(std::span<const unsigned> values) { return joinList(values); }

int XMLHelper::StringToFloats(const char* text, std::span<float> values) {
    return readList(text, values, readExpression);
}

int XMLHelper::StringToInts(const char* text, std::span<int> values) { return readList(text, values, readInt); }

int XMLHelper::StringToUInts(const char* text, std::span<unsigned> values) {
    return readList(text, values, readUnsigned);
}

TiXmlElement* XMLHelper::SubNode(TiXmlElement* element, const char* name, bool create) {
    if (!element) return nullptr;
    // Creating adds a further child even if one with that name exists. The element stores a copy
    // of the temporary and owns it; the returned pointer is to that copy.
    return create ? element->InsertEndChild(TiXmlElement(name))->ToElement() : element->FirstChildElement(name);
}

}  // namespace frw
