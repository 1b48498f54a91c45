#pragma once
// Printed reports on the recording target: A4 pages of 794 x 1123 pixels at 96 dpi
// (21.008 x 29.713 cm), where a line of n points is n x 4/3 pixels high and every
// code-page character half as wide as that.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <regex>
#include <string>
#include <vector>

#include "common/recording_print_target.h"

namespace dorvek::test {

inline constexpr double kCmPerPx = 2.54 / 96;
// Height of a line, and width of one character, at this size (cm).
inline double lineCm(double points) { return points * 4 / 3 * kCmPerPx; }
inline double charCm(double points) { return lineCm(points) / 2; }
// Where SLeft(n) leaves the position.
inline double marginCm(int blanks, double points) { return 2.5 + blanks * charCm(points); }

using Page = std::vector<Primitive>;

inline std::vector<Primitive> textsOf(const Page& page) {
    std::vector<Primitive> out;
    for (const Primitive& p : page)
        if (p.kind == Primitive::Text) out.push_back(p);
    return out;
}

// The first text of the page that reads `text`; fails the test when there is none.
inline Primitive textOn(const Page& page, const std::string& text) {
    for (const Primitive& p : page)
        if (p.kind == Primitive::Text && p.text == text) return p;
    ADD_FAILURE() << "no text \"" << text << "\" on the page";
    return Primitive{};
}

inline bool hasText(const Page& page, const std::string& text) {
    for (const Primitive& p : page)
        if (p.kind == Primitive::Text && p.text == text) return true;
    return false;
}

// Row numbers of a table page: the plain numbers " 1 ", " 2 ", ... in order.
inline std::vector<int> rowNumbers(const Page& page) {
    static const std::regex plain("^ ([0-9]+) $");
    std::vector<int> out;
    std::smatch m;
    for (const Primitive& p : page)
        if (p.kind == Primitive::Text && std::regex_match(p.text, m, plain)) out.push_back(std::stoi(m[1]));
    return out;
}

// A text of a line and its x.
struct Cell {
    std::string text;
    double x;
};
// The texts printed on the line at y, in order.
inline std::vector<Cell> lineAt(const Page& page, double y) {
    std::vector<Cell> out;
    for (const Primitive& t : textsOf(page))
        if (std::abs(t.y1 - y) < 1e-9) out.push_back({t.text, t.x1});
    return out;
}
// The lines that begin with row number i (one per table that lists it), in order.
inline std::vector<std::vector<Cell>> linesNumbered(const Page& page, int i) {
    const std::string number = " " + std::to_string(i) + " ";
    std::vector<std::vector<Cell>> out;
    for (const Primitive& n : textsOf(page))
        if (n.text == number) out.push_back(lineAt(page, n.y1));
    return out;
}
inline void expectLine(const std::vector<Cell>& got, const std::vector<Cell>& want, const std::string& what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t k = 0; k < got.size(); ++k) {
        EXPECT_EQ(got[k].text, want[k].text) << what << " " << k;
        EXPECT_NEAR(got[k].x, want[k].x, 1e-9) << what << " " << got[k].text;
    }
}

// Row numbers from..to, and lists of them one after the other.
inline std::vector<int> rows(int from, int to) {
    std::vector<int> r;
    for (int i = from; i <= to; ++i) r.push_back(i);
    return r;
}
template <class T>
std::vector<T> concat(std::initializer_list<std::vector<T>> parts) {
    std::vector<T> out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

}  // namespace dorvek::test
