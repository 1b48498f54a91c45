/*
 * Converts between single-byte Windows-874 text and UTF-8. Decoding maps each byte through
 * decodeByte and writes the result with appendUtf8; encoding reads code points with nextChar and
 * turns each into exactly one byte with encodeChar. Because one character is always one byte, the
 * fixed-length helpers cut and pad the byte form and then convert back, so a cut never splits a
 * UTF-8 sequence.
 */
#include "common/codepage.h"

#include <cstdint>

namespace dorvek {

namespace {

// 0x80..0x9F of Windows-874: 0 where undefined.
constexpr char32_t kHigh80[32] = {
    0x20AC, 0, 0, 0, 0, 0x2026, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0, 0, 0, 0, 0, 0, 0, 0,
};

char32_t decodeByte(unsigned char b) {
    if (b < 0x80) return b;
    if (b < 0xA0) {
        const char32_t c = kHigh80[b - 0x80];
        // An undefined byte of this range becomes U+F700 + byte (0x81 gives U+F781), so encodeChar
        // can write it back unchanged.
        return c ? c : 0xF700 + b;
    }
    if (b == 0xA0) return 0x00A0;
    if (b <= 0xDA) return 0x0E01 + (b - 0xA1);   // ก .. ฺ
    if (b >= 0xDF && b <= 0xFB) return 0x0E3F + (b - 0xDF);  // ฿ .. ๛
    // The bytes 0xDB..0xDE and 0xFC..0xFF are left undefined too and take the same private form.
    return 0xF700 + b;
}

int encodeChar(char32_t c) {
    if (c < 0x80) return static_cast<int>(c);
    if (c >= 0x0E01 && c <= 0x0E3A) return static_cast<int>(0xA1 + (c - 0x0E01));
    if (c >= 0x0E3F && c <= 0x0E5B) return static_cast<int>(0xDF + (c - 0x0E3F));
    if (c == 0x00A0) return 0xA0;
    for (int i = 0; i < 32; ++i)
        if (kHigh80[i] == c) return 0x80 + i;
    // A private character goes back to its byte only when decodeByte would produce it. U+F781
    // gives 0x81, but U+F7A1 fails because 0xA1 decodes to U+0E01, and it falls through to '?'.
    if (c >= 0xF780 && c <= 0xF7FF) {
        const int b = static_cast<int>(c - 0xF700);
        if (decodeByte(static_cast<unsigned char>(b)) == c) return b;
    }
    return '?';
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Next code point of a UTF-8 text; malformed bytes read as U+FFFD one at a time.
char32_t nextChar(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t c = 0;
    if (b0 < 0x80) { ++i; return b0; }
    if ((b0 & 0xE0) == 0xC0) { extra = 1; c = b0 & 0x1F; }
    else if ((b0 & 0xF0) == 0xE0) { extra = 2; c = b0 & 0x0F; }
    else if ((b0 & 0xF8) == 0xF0) { extra = 3; c = b0 & 0x07; }
    else { ++i; return 0xFFFD; }
    // A sequence cut short by the end of the text yields U+FFFD and consumes only the lead byte.
    if (i + static_cast<std::size_t>(extra) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        // A bad continuation byte also consumes only the lead byte, so the next call reads that
        // byte afresh.
        if ((b & 0xC0) != 0x80) { ++i; return 0xFFFD; }
        c = (c << 6) | (b & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return c;
}

}  // namespace

std::string cp874ToUtf8(std::string_view bytes) {
    std::string out;
    // No decoded character needs more than three UTF-8 bytes, so this covers any input.
    out.reserve(bytes.size() * 3);
    for (char b : bytes) appendUtf8(out, decodeByte(static_cast<unsigned char>(b)));
    return out;
}

std::string utf8ToCp874(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();)
        out.push_back(static_cast<char>(encodeChar(nextChar(utf8, i))));
    return out;
}

int cp874Length(std::string_view utf8) { return static_cast<int>(utf8ToCp874(utf8).size()); }

std::string fixedText(std::string_view utf8, int length) {
    std::string bytes = utf8ToCp874(utf8);
    // The cut or padding is done in bytes: "ab" with length 4 becomes "ab  ", and a negative
    // length gives an empty text.
    bytes.resize(static_cast<std::size_t>(length < 0 ? 0 : length), ' ');
    return cp874ToUtf8(bytes);
}

std::string trimmedText(std::string_view utf8) {
    const std::size_t end = utf8.find_last_not_of(' ');
    return std::string(end == std::string_view::npos ? std::string_view() : utf8.substr(0, end + 1));
}

}  // namespace dorvek
