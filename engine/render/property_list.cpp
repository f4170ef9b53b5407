/*
 * Turns the text of an XML property list into a tree of PlistValue nodes and reads the numbers out
 * of brace texts found in such trees. pugixml builds the document first, then PlistParser walks it
 * from the first element inside plist and recurses into dictionaries and arrays. A failure at any
 * depth fails the whole parse, so callers get a complete tree or nothing. The lookups afterwards
 * are lenient: they answer with a missing value or a fallback.
 */
#include "engine/render/property_list.h"

#include <pugixml.hpp>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace engine {

// Fills the private fields of PlistValue as its friend. When read returns false, the output may be
// half filled and must be thrown away.
class PlistParser {
public:
    static bool read(const pugi::xml_node& node, PlistValue& out, int depth) {
        // The root is read at depth 0, so 65 nested levels pass and the 66th is refused.
        if (depth > 64) {
            return false;  // deeper than any sheet; refuse rather than recurse without bound
        }
        const char* name = node.name();
        if (std::strcmp(name, "dict") == 0) {
            out.type_ = PlistValue::Type::Dictionary;
            // Members are found by their key elements, and the element right after a key is its
            // value. A key followed by another key, or by nothing, has no value and fails the
            // parse.
            for (pugi::xml_node key = node.child("key"); key; key = key.next_sibling("key")) {
                pugi::xml_node value = key.next_sibling();
                if (!value || std::strcmp(value.name(), "key") == 0) {
                    return false;
                }
                PlistValue member;
                if (!read(value, member, depth + 1)) {
                    return false;
                }
                // A key that occurs twice keeps its last value.
                out.members_[key.text().get()] = std::move(member);
            }
            return true;
        }
        if (std::strcmp(name, "array") == 0) {
            out.type_ = PlistValue::Type::Array;
            for (pugi::xml_node item : node.children()) {
                if (item.type() != pugi::node_element) {
                    continue;
                }
                PlistValue value;
                if (!read(item, value, depth + 1)) {
                    return false;
                }
                out.items_.push_back(std::move(value));
            }
            return true;
        }
        if (std::strcmp(name, "integer") == 0 || std::strcmp(name, "real") == 0) {
            out.type_ = name[0] == 'i' ? PlistValue::Type::Integer : PlistValue::Type::Real;
            out.text_ = node.text().get();
            char* end = nullptr;
            out.number_ = std::strtod(out.text_.c_str(), &end);
            // When strtod converts nothing it leaves end at the start of the text, so an empty
            // number element is refused.
            return end != out.text_.c_str();
        }
        if (std::strcmp(name, "true") == 0 || std::strcmp(name, "false") == 0) {
            out.type_ = PlistValue::Type::Boolean;
            out.number_ = name[0] == 't' ? 1.0 : 0.0;
            return true;
        }
        if (std::strcmp(name, "string") == 0 || std::strcmp(name, "date") == 0 ||
            std::strcmp(name, "data") == 0) {
            out.type_ = PlistValue::Type::String;
            out.text_ = node.text().get();
            return true;
        }
        return false;
    }
};

const PlistValue& PlistValue::operator[](const std::string& key) const {
    // Being static, this value outlives any tree, so the returned reference stays valid and
    // lookups can be chained: root["a"]["b"] is Missing when "a" is absent.
    static const PlistValue missing;
    auto found = members_.find(key);
    return found == members_.end() ? missing : found->second;
}

std::string PlistValue::asString(const std::string& fallback) const {
    // Numbers come back as they were written, so a real of 1.50 gives "1.50". A boolean has no
    // text and gives the fallback.
    return type_ == Type::String || type_ == Type::Integer || type_ == Type::Real ? text_
                                                                                  : fallback;
}

bool PlistValue::asBool(bool fallback) const {
    if (type_ == Type::Boolean || type_ == Type::Integer || type_ == Type::Real) {
        return number_ != 0.0;
    }
    return fallback;
}

std::optional<PlistValue> parsePropertyList(const std::string& xml, std::string* error) {
    pugi::xml_document document;
    pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        if (error) {
            *error = parsed.description();
        }
        return std::nullopt;
    }
    pugi::xml_node plist = document.child("plist");
    pugi::xml_node root = plist ? plist.first_child() : pugi::xml_node();
    // Nodes that are not elements may stand before the root value.
    while (root && root.type() != pugi::node_element) {
        root = root.next_sibling();
    }
    PlistValue value;
    if (!root || !PlistParser::read(root, value, 0)) {
        if (error) {
            *error = "not a property list";
        }
        return std::nullopt;
    }
    return value;
}

namespace {

// Reads the numbers of a brace text in order, ignoring braces, commas and spaces.
int readNumbers(const std::string& text, float* out, int wanted) {
    int count = 0;
    const char* cursor = text.c_str();
    while (*cursor && count < wanted) {
        if (*cursor == '{' || *cursor == '}' || *cursor == ',' || *cursor == ' ') {
            ++cursor;
            continue;
        }
        char* end = nullptr;
        float value = std::strtof(cursor, &end);
        if (end == cursor || !std::isfinite(value)) {  // NaN would reach the renderer
            return -1;
        }
        out[count++] = value;
        cursor = end;
    }
    // Reading stops at the wanted count, and just closing braces and spaces may follow. For two
    // numbers, "{1,2}" passes, but "{{1,2},{3,4}}" stops at the comma after the first pair and
    // gives -1.
    while (*cursor == '}' || *cursor == ' ') {
        ++cursor;
    }
    return *cursor == '\0' ? count : -1;
}

}  // namespace

bool parseBracePair(const std::string& text, float& a, float& b) {
    // Read into locals first, so a and b keep their old values on failure.
    float values[2];
    if (readNumbers(text, values, 2) != 2) {
        return false;
    }
    a = values[0];
    b = values[1];
    return true;
}

bool parseBraceRect(const std::string& text, float& x, float& y, float& w, float& h) {
    float values[4];
    if (readNumbers(text, values, 4) != 4) {
        return false;
    }
    x = values[0];
    y = values[1];
    w = values[2];
    h = values[3];
    return true;
}

}  // namespace engine
