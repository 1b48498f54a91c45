#pragma once
// Fields of the file formats: little-endian, packed, 16-bit integers in two's
// complement, reals as 32-bit IEEE floats, texts as fixed-length Windows-874 bytes.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "common/codepage.h"

namespace dorvek {

// Appends fields to a byte string.
class RecordWriter {
public:
    explicit RecordWriter(std::string& out) : out_(out) {}
    void u8(uint8_t v) { out_.push_back(static_cast<char>(v)); }
    void i16(int16_t v) {
        const auto u = static_cast<uint16_t>(v);
        u8(static_cast<uint8_t>(u & 0xFF));
        u8(static_cast<uint8_t>(u >> 8));
    }
    void f32(float v) {
        const auto u = std::bit_cast<uint32_t>(v);
        for (int shift = 0; shift < 32; shift += 8) u8(static_cast<uint8_t>((u >> shift) & 0xFF));
    }
    // The text in the code page, cut or blank-padded to exactly `length` bytes.
    void text(std::string_view utf8, int length) {
        std::string bytes = utf8ToCp874(utf8);
        bytes.resize(static_cast<std::size_t>(length), ' ');
        out_ += bytes;
    }
    void zeros(int n) { out_.append(static_cast<std::size_t>(n), '\0'); }

    // The same fields through the record layouts shared with the reader.
    void field(const uint8_t& v) { u8(v); }
    void field(const int16_t& v) { i16(v); }
    void field(const float& v) { f32(v); }
    void field(const std::string& v, int length) { text(v, length); }
    void pad(int n) { zeros(n); }

private:
    std::string& out_;
};

// Reads fields from a record; the caller guarantees the record's bytes are there.
class RecordReader {
public:
    RecordReader(std::string_view bytes, std::size_t start) : b_(bytes), pos_(start) {}
    uint8_t u8() { return static_cast<uint8_t>(b_[pos_++]); }
    int16_t i16() {
        const uint16_t lo = u8();
        const uint16_t hi = u8();
        return static_cast<int16_t>(static_cast<uint16_t>(lo | (hi << 8)));
    }
    float f32() {
        uint32_t u = 0;
        for (int shift = 0; shift < 32; shift += 8) u |= static_cast<uint32_t>(u8()) << shift;
        return std::bit_cast<float>(u);
    }
    std::string text(int length) {
        const std::string_view bytes = b_.substr(pos_, static_cast<std::size_t>(length));
        pos_ += static_cast<std::size_t>(length);
        return cp874ToUtf8(bytes);
    }

    // The same fields through the record layouts shared with the writer.
    void field(uint8_t& v) { v = u8(); }
    void field(int16_t& v) { v = i16(); }
    void field(float& v) { v = f32(); }
    void field(std::string& v, int length) { v = text(length); }
    void pad(int n) { pos_ += static_cast<std::size_t>(n); }

private:
    std::string_view b_;
    std::size_t pos_;
};

// A record layout function takes the record const when writing and non-const when
// reading: `template <class IO, RecordOf<Foo> R> void Layout(IO& io, R& r)`.
template <class R, class T>
concept RecordOf = std::is_same_v<std::remove_const_t<R>, T>;

}  // namespace dorvek
