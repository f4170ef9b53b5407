#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A value of an XML property list: dictionaries, arrays, strings, numbers and booleans
// (dates and data are read as strings).
class PlistValue {
public:
    enum class Type { Missing, Dictionary, Array, String, Integer, Real, Boolean };

    Type type() const { return type_; }
    bool isDictionary() const { return type_ == Type::Dictionary; }

    // Dictionary member; a shared "missing" value when absent or when this is no dictionary.
    const PlistValue& operator[](const std::string& key) const;
    const std::map<std::string, PlistValue>& members() const { return members_; }
    const std::vector<PlistValue>& items() const { return items_; }

    std::string asString(const std::string& fallback = {}) const;
    bool asBool(bool fallback = false) const;

private:
    friend class PlistParser;
    Type type_ = Type::Missing;
    std::string text_;
    double number_ = 0.0;
    std::map<std::string, PlistValue> members_;
    std::vector<PlistValue> items_;
};

// Parses the XML form of a property list; nullopt (with the reason in `error`) when the text
// is not one.
std::optional<PlistValue> parsePropertyList(const std::string& xml, std::string* error = nullptr);

// Parses the brace texts of sheet metadata: "{x,y}" and "{{x,y},{w,h}}".
bool parseBracePair(const std::string& text, float& a, float& b);
bool parseBraceRect(const std::string& text, float& x, float& y, float& w, float& h);

}  // namespace engine
