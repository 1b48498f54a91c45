#pragma once
// The JSON writer of the harness: values, records (through a `fields` overload found by
// argument-dependent lookup or declared before use), inner tables from slot 0 and record
// tables from record 1. Every section of the harness output writes through it, so the
// formats stay the same across sections.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "common/table.h"

namespace dorvek {

class Writer {
public:
    std::string out;

    void value(float v) {
        if (!std::isfinite(v)) {  // JSON has no infinities; a run never stores them
            out += "null";
            return;
        }
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
        out += buf;
    }
    void value(int16_t v) { out += std::to_string(v); }
    void value(int v) { out += std::to_string(v); }
    void value(uint8_t v) { out += std::to_string(v); }
    void value(double v) {  // doubles with 17 significant digits (read back exactly)
        if (!std::isfinite(v)) {
            out += "null";
            return;
        }
        char buf[40];
        std::snprintf(buf, sizeof buf, "%.17g", v);
        out += buf;
    }
    void value(const char* s) { value(std::string(s)); }
    void value(bool v) { out += v ? "true" : "false"; }
    void value(const std::string& s) {
        out += '"';
        for (unsigned char c : s) {
            if (c == '"' || c == '\\') {
                out += '\\';
                out += static_cast<char>(c);
            } else if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += static_cast<char>(c);
            }
        }
        out += '"';
    }
    template <class T, int Lo, int Hi> void value(const Fixed<T, Lo, Hi>& a) {
        out += '[';
        for (int i = Lo; i <= Hi; ++i) {
            if (i > Lo) out += ',';
            value(a[i]);
        }
        out += ']';
    }
    // Inner tables: every slot from 0.
    template <class T> void value(const Table<T>& t) {
        if (!t.allocated()) {
            out += "null";
            return;
        }
        out += '[';
        for (int i = 0; i <= t.count(); ++i) {
            if (i > 0) out += ',';
            value(t[i]);
        }
        out += ']';
    }
    // Records.
    template <class R>
        requires requires(const R& r) { fields(r, [](const char*, const auto&) {}); }
    void value(const R& r) {
        out += '{';
        bool first = true;
        fields(r, [&](const char* name, const auto& v) {
            if (!first) out += ',';
            first = false;
            value(std::string(name));
            out += ':';
            value(v);
        });
        out += '}';
    }
    // Record tables: records 1..count, one per line.
    template <class R> void records(const Table<R>& t) {
        if (!t.allocated()) {
            out += "null";
            return;
        }
        out += '[';
        for (int i = 1; i <= t.count(); ++i) {
            out += i > 1 ? ",\n  " : "\n  ";
            value(t[i]);
        }
        out += t.count() > 0 ? "\n]" : "]";
    }
    void key(const char* name, bool first = false) {
        out += first ? "{\n\"" : ",\n\"";
        out += name;
        out += "\": ";
    }
};

}  // namespace dorvek
