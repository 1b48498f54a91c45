#pragma once
// Test names of the cases of a parameterised suite (the fourth argument of
// INSTANTIATE_TEST_SUITE_P). Without one, gtest numbers the cases /0, /1, ..: a number
// says nothing of what the case is, and it moves to another case when one is added in
// front. gtest takes [A-Za-z0-9_] only, each name once in its suite, and stops the
// program on a name that breaks either rule.
#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace dorvek::test {

// The case's own name field: INSTANTIATE_TEST_SUITE_P(..., ValuesIn(kCases), test::caseName).
inline constexpr auto caseName = [](const auto& info) { return std::string(info.param.name); };

// A number as a name: the shortest text that reads back as it, in decimals unless very
// large or small, "-" spelt "minus_", the point as "_": -2.5 gives "minus_2_5", 0.0004
// "0_0004", 1e-45f "1e_minus_45", 1e20 "1e20".
template <class T>
std::string numberName(T value) {
    static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
    char buf[128];
    std::to_chars_result r;
    if constexpr (std::is_floating_point_v<T>) {
        const T size = value < 0 ? -value : value;
        const bool decimals = size == 0 || (size >= T(1e-6) && size < T(1e16));
        r = decimals ? std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed)
                     : std::to_chars(buf, buf + sizeof buf, value);
    } else {
        r = std::to_chars(buf, buf + sizeof buf, value);
    }
    std::string out;
    for (const char* c = buf; c != r.ptr; ++c) {
        if (*c == '-')
            out += out.empty() ? "minus_" : "_minus_";
        else if (*c == '.')
            out += '_';
        else if (*c != '+')
            out += *c;
    }
    return out;
}

// A typed text as a name, every character told: letters and digits stay, a sign is spelt
// as a word between underscores, Thai letters as "thai". "" gives "empty", "-3.25"
// "minus_3_point_25", "1 2" "1_blank_2", "&H10" "amp_H10", "7 แผ่น" "7_blank_thai".
inline std::string textName(std::string_view text) {
    if (text.empty()) return "empty";
    std::string out;
    bool inWord = false;  // the last piece was letters and digits
    const auto piece = [&](std::string_view p, bool word) {
        if (!out.empty() && !(word && inWord)) out += '_';
        out += p;
        inWord = word;
    };
    for (std::size_t k = 0; k < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[k]);
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            piece(std::string_view(&text[k], 1), true);
            ++k;
            continue;
        }
        if (c >= 0x80) {
            // A run of UTF-8 characters: Thai ones (U+0E00..U+0E7F, E0 B8/B9 ..) as one
            // word, any other by its code.
            std::size_t end = k;
            bool thai = true;
            while (end < text.size() && static_cast<unsigned char>(text[end]) >= 0x80) {
                const unsigned char lead = static_cast<unsigned char>(text[end]);
                const std::size_t len = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
                if (!(len == 3 && lead == 0xE0 && end + 1 < text.size() &&
                      (static_cast<unsigned char>(text[end + 1]) == 0xB8 ||
                       static_cast<unsigned char>(text[end + 1]) == 0xB9)))
                    thai = false;
                end += len;
            }
            if (thai) {
                piece("thai", false);
            } else {
                std::string hex;
                for (std::size_t b = k; b < end && b < text.size(); ++b) {
                    static const char* const digits = "0123456789ABCDEF";
                    const unsigned char byte = static_cast<unsigned char>(text[b]);
                    hex += 'x';
                    hex += digits[byte >> 4];
                    hex += digits[byte & 15];
                }
                piece(hex, false);
            }
            k = end;
            continue;
        }
        const char* word = nullptr;
        switch (c) {
            case ' ': word = "blank"; break;
            case '\t': word = "tab"; break;
            case '\n': word = "newline"; break;
            case '\r': word = "return"; break;
            case '-': word = "minus"; break;
            case '+': word = "plus"; break;
            case '.': word = "point"; break;
            case ',': word = "comma"; break;
            case ':': word = "colon"; break;
            case ';': word = "semicolon"; break;
            case '&': word = "amp"; break;
            case '%': word = "percent"; break;
            case '@': word = "at"; break;
            case '/': word = "slash"; break;
            case '\\': word = "backslash"; break;
            case '"': word = "quote"; break;
            case '\'': word = "apostrophe"; break;
            case '_': word = "underscore"; break;
            case '(': word = "lparen"; break;
            case ')': word = "rparen"; break;
            case '[': word = "lbracket"; break;
            case ']': word = "rbracket"; break;
            case '{': word = "lbrace"; break;
            case '}': word = "rbrace"; break;
            case '|': word = "bar"; break;
            case '=': word = "equals"; break;
            case '*': word = "star"; break;
            case '#': word = "hash"; break;
            default: break;
        }
        if (word) {
            piece(word, false);
        } else {
            static const char* const digits = "0123456789ABCDEF";
            piece(std::string{'x', digits[c >> 4], digits[c & 15]}, false);
        }
        ++k;
    }
    return out;
}

// A phrase as a name: its letters and digits, a run of anything else as one "_"
// ("RB 19 kept" gives "RB_19_kept", "page_onepile16.txt" "page_onepile16_txt").
inline std::string phraseName(std::string_view phrase) {
    std::string out;
    bool gap = false;
    for (const char ch : phrase) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            if (gap && !out.empty()) out += '_';
            out += ch;
            gap = false;
        } else {
            gap = true;
        }
    }
    return out.empty() ? "empty" : out;
}

// An answer to an input box as a name: the typed text, or "cancelled" for none.
inline std::string answerName(const std::optional<std::string>& answer) {
    return answer ? textName(*answer) : "cancelled";
}

// One field of the case as its name: a typed text spelt by textName, a number by
// numberName, an answer by answerName; after `prefix`, as in
// test::nameFrom(&ZoomStep::steps, "Steps") for "Steps11". Give a prefix wherever the
// field may be digits alone: "/12" would read as gtest's own numbering of the cases.
template <class Case, class Field>
auto nameFrom(Field Case::*field, std::string prefix = "") {
    return [field, prefix](const ::testing::TestParamInfo<Case>& info) {
        const Field& value = info.param.*field;
        if constexpr (std::is_same_v<Field, std::optional<std::string>>)
            return prefix + answerName(value);
        else if constexpr (std::is_convertible_v<const Field&, std::string_view>)
            return prefix + textName(value);
        else
            return prefix + numberName(value);
    };
}

// A whole-number parameter after a prefix: test::numbered("Piles") names 3 "Piles3".
inline auto numbered(std::string prefix) {
    return [prefix](const auto& info) { return prefix + numberName(info.param); };
}

// A text parameter spelt by textName.
inline constexpr auto textParamName = [](const auto& info) { return textName(info.param); };

// The two cases of a bool parameter.
inline auto boolName(std::string whenTrue, std::string whenFalse) {
    return [whenTrue, whenFalse](const ::testing::TestParamInfo<bool>& info) {
        return info.param ? whenTrue : whenFalse;
    };
}

}  // namespace dorvek::test
