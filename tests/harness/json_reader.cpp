/*
 * Reads a JSON document into a JsonValue tree by recursive descent over a string_view, with one
 * position that every step advances. value picks the kind from the next character and passes
 * objects and arrays back to itself with depth plus one. The first failure stores its message in
 * error_ and unwinds through false returns, and document adds the offset where reading stopped.
 * Object members are kept in reading order, repeated names included.
 */
#include "tests/harness/json_reader.h"

#include <cmath>
#include <cstdlib>

namespace dorvek {

// Scans every member and keeps the last match, so a repeated name gives its last value; a
// non-object has no members and gives null.
const JsonValue* JsonValue::find(const std::string& name) const {
    const JsonValue* found = nullptr;
    for (const auto& [key, value] : members_)
        if (key == name) found = &value;
    return found;
}

class JsonParser {
public:
    explicit JsonParser(std::string_view t) : t_(t) {}

    bool document(JsonValue& out, std::string& error) {
        space();
        if (!value(out, 0)) {
            error = error_ + " at offset " + std::to_string(pos_);
            return false;
        }
        space();
        // Anything other than whitespace after the top value is refused: in "[1] 2" reading stops
        // at the 2.
        if (pos_ != t_.size()) {
            error = "text after the value at offset " + std::to_string(pos_);
            return false;
        }
        return true;
    }

private:
    bool fail(const char* what) {
        error_ = what;
        return false;
    }
    void space() {
        while (pos_ < t_.size() && (t_[pos_] == ' ' || t_[pos_] == '\t' || t_[pos_] == '\n' || t_[pos_] == '\r'))
            ++pos_;
    }
    bool literal(std::string_view word) {
        if (t_.substr(pos_, word.size()) != word) return false;
        pos_ += word.size();
        return true;
    }

    bool value(JsonValue& v, int depth) {
        // The top value is depth 0, so 65 nested arrays are read and a 66th is refused.
        if (depth > 64) return fail("nested too deep");
        if (pos_ >= t_.size()) return fail("value expected");
        const char c = t_[pos_];
        if (c == '{') return object(v, depth);
        if (c == '[') return array(v, depth);
        if (c == '"') {
            v.kind_ = JsonValue::String;
            return string(v.string_);
        }
        if (literal("true")) {
            v.kind_ = JsonValue::Bool;
            v.bool_ = true;
            return true;
        }
        if (literal("false")) {
            v.kind_ = JsonValue::Bool;
            // Null and false rely on the defaults of a fresh JsonValue; object and array members
            // start fresh, and ParseJson resets its output.
            return true;
        }
        if (literal("null")) return true;
        // Anything else goes to number, so a misspelt "tru" fails there with "value expected".
        return number(v);
    }

    bool object(JsonValue& v, int depth) {
        v.kind_ = JsonValue::Object;
        ++pos_;
        space();
        // The comma operator steps past '}' and then returns true.
        if (pos_ < t_.size() && t_[pos_] == '}') return ++pos_, true;
        for (;;) {
            space();
            std::string name;
            if (pos_ >= t_.size() || t_[pos_] != '"' || !string(name)) return fail("member name expected");
            space();
            if (pos_ >= t_.size() || t_[pos_] != ':') return fail("':' expected");
            ++pos_;
            space();
            JsonValue member;
            // A failing member has already set error_, so the failure is passed on unchanged.
            if (!value(member, depth + 1)) return false;
            v.members_.emplace_back(std::move(name), std::move(member));
            space();
            if (pos_ < t_.size() && t_[pos_] == ',') {
                ++pos_;
                continue;
            }
            if (pos_ < t_.size() && t_[pos_] == '}') return ++pos_, true;
            return fail("',' or '}' expected");
        }
    }

    bool array(JsonValue& v, int depth) {
        v.kind_ = JsonValue::Array;
        ++pos_;
        space();
        if (pos_ < t_.size() && t_[pos_] == ']') return ++pos_, true;
        for (;;) {
            space();
            JsonValue item;
            if (!value(item, depth + 1)) return false;
            v.array_.push_back(std::move(item));
            space();
            // After a ',' the loop requires another value, so "[1,]" fails inside value.
            if (pos_ < t_.size() && t_[pos_] == ',') {
                ++pos_;
                continue;
            }
            if (pos_ < t_.size() && t_[pos_] == ']') return ++pos_, true;
            return fail("',' or ']' expected");
        }
    }

    // Encodes a code point in one to four bytes: U+0E01 is below 0x10000 and becomes E0 B8 81.
    static void utf8(std::string& out, unsigned cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    bool hex4(unsigned& cp) {
        // Checks the length first, so the loop never reads past the text.
        if (pos_ + 4 > t_.size()) return fail("four hex digits expected");
        cp = 0;
        for (int i = 0; i < 4; ++i) {
            const char h = t_[pos_++];
            cp <<= 4;
            if (h >= '0' && h <= '9') cp |= static_cast<unsigned>(h - '0');
            else if (h >= 'a' && h <= 'f') cp |= static_cast<unsigned>(h - 'a' + 10);
            else if (h >= 'A' && h <= 'F') cp |= static_cast<unsigned>(h - 'A' + 10);
            else return fail("hex digit expected");
        }
        return true;
    }

    bool string(std::string& out) {
        ++pos_;  // the opening quote
        while (pos_ < t_.size()) {
            const char c = t_[pos_++];
            if (c == '"') return true;
            // Raw control characters such as a tab must be escaped in JSON, so they are refused.
            if (static_cast<unsigned char>(c) < 0x20) return fail("control character in a string");
            if (c != '\\') {
                out += c;
                continue;
            }
            // A backslash as the last character falls out of the loop to "unterminated string".
            if (pos_ >= t_.size()) break;
            const char e = t_[pos_++];
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    unsigned cp;
                    if (!hex4(cp)) return false;
                    if (cp >= 0xD800 && cp < 0xDC00) {
                        unsigned low;
                        if (!literal("\\u") || !hex4(low) || low < 0xDC00 || low >= 0xE000)
                            return fail("unpaired surrogate");
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    } else if (cp >= 0xDC00 && cp < 0xE000) {
                        return fail("unpaired surrogate");
                    }
                    utf8(out, cp);
                    break;
                }
                default: return fail("unknown escape");
            }
        }
        return fail("unterminated string");
    }

    bool number(JsonValue& v) {
        const size_t start = pos_;
        auto digits = [&] {
            const size_t s = pos_;
            while (pos_ < t_.size() && t_[pos_] >= '0' && t_[pos_] <= '9') ++pos_;
            return pos_ > s;
        };
        if (pos_ < t_.size() && t_[pos_] == '-') ++pos_;
        // A leading 0 is taken alone, so "01" reads 0 and then fails as text after the value.
        if (pos_ < t_.size() && t_[pos_] == '0') ++pos_;
        else if (!digits()) return fail("value expected");
        if (pos_ < t_.size() && t_[pos_] == '.') {
            ++pos_;
            if (!digits()) return fail("digits expected after '.'");
        }
        if (pos_ < t_.size() && (t_[pos_] == 'e' || t_[pos_] == 'E')) {
            ++pos_;
            if (pos_ < t_.size() && (t_[pos_] == '+' || t_[pos_] == '-')) ++pos_;
            if (!digits()) return fail("digits expected in the exponent");
        }
        const std::string text(t_.substr(start, pos_ - start));
        v.kind_ = JsonValue::Number;
        // The text has already been checked against JSON's number form, so strtod only converts
        // it; an overflow such as 1e999 gives infinity, which is refused below.
        v.number_ = std::strtod(text.c_str(), nullptr);
        if (!std::isfinite(v.number_)) return fail("number out of range");
        return true;
    }

    std::string_view t_;
    size_t pos_ = 0;
    std::string error_;
};

bool ParseJson(std::string_view text, JsonValue& out, std::string& error) {
    // Resetting clears any earlier contents, which the parser relies on for null and false.
    out = JsonValue();
    return JsonParser(text).document(out, error);
}

}  // namespace dorvek
