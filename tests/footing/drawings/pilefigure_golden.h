#pragma once
// Hand-written goldens of the pile-cap figures, compared with a recording as sets of
// primitives. A golden file holds one primitive a line (twips, palette indexes):
//   line X1 Y1 X2 Y2 C [w2] [dashed]     a segment, either way round
//   box X1 Y1 X2 Y2 C                    an outline by two opposite corners
//   circle X Y R C
//   arc X Y R START END C                radians as drawn
//   text LEFT TOP C "caption"            a label: its top-left corner and text
// '#' starts a comment line; blank lines are skipped. A line that starts with "@V " belongs
// to variant V of the figure only.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/recording_surface.h"

namespace dorvek::test {

struct GoldenItem {
    std::string kind;
    std::vector<double> v;  // numbers, normalised (segment ends and box corners ordered)
    int colour = 15;
    int width = 1;
    bool dashed = false;
    std::string text;
};

inline void NormaliseItem(GoldenItem& g) {
    if (g.kind == "line" && std::make_pair(g.v[2], g.v[3]) < std::make_pair(g.v[0], g.v[1])) {
        std::swap(g.v[0], g.v[2]);
        std::swap(g.v[1], g.v[3]);
    }
    if (g.kind == "box") {
        if (g.v[2] < g.v[0]) std::swap(g.v[0], g.v[2]);
        if (g.v[3] < g.v[1]) std::swap(g.v[1], g.v[3]);
    }
}

inline std::string ItemText(const GoldenItem& g) {
    std::ostringstream out;
    out << g.kind;
    for (double x : g.v) out << ' ' << x;
    out << " c" << g.colour;
    if (g.width != 1) out << " w" << g.width;
    if (g.dashed) out << " dashed";
    if (!g.text.empty()) out << " \"" << g.text << '"';
    return out.str();
}

inline std::vector<GoldenItem> ReadGolden(const std::string& path, const std::string& variant = "") {
    std::ifstream in(path);
    EXPECT_TRUE(in.good()) << path;
    std::vector<GoldenItem> items;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (line[0] == '@') {
            const auto space = line.find(' ');
            if (line.substr(1, space - 1) != variant) continue;
            line = line.substr(space + 1);
        }
        std::istringstream ls(line);
        GoldenItem g;
        ls >> g.kind;
        const int numbers = g.kind == "line" || g.kind == "box" ? 4 : g.kind == "circle" ? 3 : g.kind == "arc" ? 5 : 2;
        for (int i = 0; i < numbers; ++i) {
            double x = 0;
            ls >> x;
            g.v.push_back(x);
        }
        ls >> g.colour;
        std::string rest;
        std::getline(ls, rest);
        if (g.kind == "text") {
            const auto a = rest.find('"'), b = rest.rfind('"');
            g.text = rest.substr(a + 1, b - a - 1);
        } else {
            if (rest.find("w2") != std::string::npos) g.width = 2;
            g.dashed = rest.find("dashed") != std::string::npos;
        }
        NormaliseItem(g);
        items.push_back(g);
    }
    return items;
}

inline std::vector<GoldenItem> RecordedItems(const std::vector<Primitive>& prims) {
    std::vector<GoldenItem> items;
    for (const Primitive& p : prims) {
        GoldenItem g;
        g.colour = p.colour.isPalette() ? static_cast<int>(p.colour.palette()) : -1;
        g.width = p.drawWidth;
        g.dashed = p.lineStyle == LineStyle::Dashed;
        switch (p.kind) {
            case Primitive::Line: g.kind = "line"; g.v = {p.x1, p.y1, p.x2, p.y2}; break;
            case Primitive::Box: g.kind = "box"; g.v = {p.x1, p.y1, p.x2, p.y2}; break;
            case Primitive::Circle: g.kind = "circle"; g.v = {p.x1, p.y1, p.x2}; break;
            case Primitive::Arc: g.kind = "arc"; g.v = {p.x1, p.y1, p.x2, p.start, p.end}; break;
            case Primitive::Text:
                g.kind = "text";
                g.v = {p.x2, p.y2};
                g.text = p.text;
                g.width = 1;
                g.dashed = false;
                break;
            default: g.kind = "other"; break;
        }
        NormaliseItem(g);
        items.push_back(g);
    }
    return items;
}

inline bool SameItem(const GoldenItem& a, const GoldenItem& b) {
    if (a.kind != b.kind || a.colour != b.colour || a.width != b.width || a.dashed != b.dashed || a.text != b.text ||
        a.v.size() != b.v.size())
        return false;
    for (std::size_t i = 0; i < a.v.size(); ++i)
        if (std::fabs(a.v[i] - b.v[i]) > 0.01) return false;
    return true;
}

// Every golden item drawn once and nothing else drawn, whatever the order.
inline void ExpectSameSet(const std::vector<GoldenItem>& golden, const std::vector<GoldenItem>& drawn) {
    std::vector<bool> used(drawn.size(), false);
    for (const GoldenItem& g : golden) {
        bool found = false;
        for (std::size_t i = 0; i < drawn.size() && !found; ++i)
            if (!used[i] && SameItem(g, drawn[i])) used[i] = found = true;
        EXPECT_TRUE(found) << "not drawn: " << ItemText(g);
    }
    for (std::size_t i = 0; i < drawn.size(); ++i)
        EXPECT_TRUE(used[i]) << "drawn but not in the golden: " << ItemText(drawn[i]);
}

}  // namespace dorvek::test
