#pragma once

#include <tinyxml.h>

#include <array>
#include <span>
#include <string>

namespace frw {

/// Lets one routine both save and load: each `Exchange_` call writes the value into the attribute when `write` is
/// set, and otherwise reads it. A null element, a missing attribute or an unreadable text changes nothing.
class XMLHelper {
public:
    using Corner = std::array<float, 3>;

    static void Exchange_Int(TiXmlElement* element, const char* name, int& value, bool write);
    static void Exchange_UInt(TiXmlElement* element, const char* name, unsigned& value, bool write);
    static void Exchange_Float(TiXmlElement* element, const char* name, float& value, bool write);
    /// Reads "true", "1", "false" and "0".
    static void Exchange_Bool(TiXmlElement* element, const char* name, bool& value, bool write);
    /// Comma-separated lists; the result is the number of values written or read.
    static int Exchange_Ints(TiXmlElement* element, const char* name, std::span<int> values, bool write);
    static int Exchange_UInts(TiXmlElement* element, const char* name, std::span<unsigned> values, bool write);
    static int Exchange_Floats(TiXmlElement* element, const char* name, std::span<float> values, bool write);
    /// A list of six: `min`, then `max`.
    static void Exchange_BBox(TiXmlElement* element, const char* name, Corner& min, Corner& max, bool write);

    /// Floats get four decimals.
    static std::string FloatsToString(std::span<const float> values);
    static std::string IntsToString(std::span<const int> values);
    static std::string UIntsToString(std::span<const unsigned> values);

    /// The readers stop at the first piece that is no number, and return how many values they stored.
    /// A float may be a sum such as "1+2*3", worked strictly from the left; only whole numbers take an operator.
    static int StringToFloats(const char* text, std::span<float> values);
    /// Decimal, hexadecimal after "0x", octal after "0".
    static int StringToInts(const char* text, std::span<int> values);
    static int StringToUInts(const char* text, std::span<unsigned> values);

    /// With `create`, a new last child; otherwise the first child of that name, or null.
    static TiXmlElement* SubNode(TiXmlElement* element, const char* name, bool create);
};

}  // namespace frw
