#pragma once
// A small JSON reader for the harnesses' inputs: the whole of JSON (objects, arrays,
// strings with escapes, numbers, true, false, null), nested at most 64 deep.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dorvek {

class JsonValue {
public:
    enum Kind { Null, Bool, Number, String, Array, Object };

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Null; }
    bool boolean() const { return bool_; }
    double number() const { return number_; }
    const std::string& string() const { return string_; }
    const std::vector<JsonValue>& array() const { return array_; }
    // Members in the order read; a repeated name keeps the last value.
    const std::vector<std::pair<std::string, JsonValue>>& members() const { return members_; }
    // The member of that name; null when absent or not an object.
    const JsonValue* find(const std::string& name) const;

    static JsonValue makeNull() { return JsonValue(); }

private:
    friend class JsonParser;
    Kind kind_ = Null;
    bool bool_ = false;
    double number_ = 0;
    std::string string_;
    std::vector<JsonValue> array_;
    std::vector<std::pair<std::string, JsonValue>> members_;
};

// Parses a whole document; false with `error` (and the offset) when it is not JSON.
bool ParseJson(std::string_view text, JsonValue& out, std::string& error);

}  // namespace dorvek
