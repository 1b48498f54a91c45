#pragma once
// Recorded drawings compared with checked-in goldens, one line per primitive:
//   kind x1 y1 x2 y2 c<colour> w<width>[ dashed|dotted]
// a text adds its size, " bold", " underline", its face when not "AngsanaUPC", its
// anchor when not left/top, and the text in quotes; an arc gives its centre, radius and
// angles; polylines and polygons their points. Colours are palette indexes, or #rrggbb.
// DORVEK_UPDATE_GOLDENS=1 rewrites the goldens from the drawing instead of comparing.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/recording_surface.h"

namespace dorvek::test {

inline bool updatingGoldens() {
    const char* update = std::getenv("DORVEK_UPDATE_GOLDENS");
    return update && std::string(update) == "1";
}

inline const char* primitiveName(Primitive::Kind kind) {
    switch (kind) {
        case Primitive::World: return "world";
        case Primitive::Clear: return "clear";
        case Primitive::Line: return "line";
        case Primitive::Box: return "box";
        case Primitive::FilledBox: return "fill";
        case Primitive::HatchedBox: return "hatch";
        case Primitive::Point: return "point";
        case Primitive::Circle: return "circle";
        case Primitive::Text: return "text";
        case Primitive::FilledCircle: return "disc";
        case Primitive::Arc: return "arc";
        case Primitive::Polyline: return "polyline";
        case Primitive::Polygon: return "polygon";
        case Primitive::FilledPolygon: return "fillpolygon";
    }
    return "?";
}

inline std::string describeDrawing(const std::vector<Primitive>& prims) {
    std::ostringstream out;
    char buf[200];
    for (const Primitive& p : prims) {
        out << primitiveName(p.kind);
        if (p.kind == Primitive::Arc) {
            std::snprintf(buf, sizeof buf, " %.4f %.4f %.4f %.4f..%.4f", p.x1, p.y1, p.x2, p.start, p.end);
            out << buf;
        } else if (p.kind == Primitive::Polyline || p.kind == Primitive::Polygon ||
                   p.kind == Primitive::FilledPolygon) {
            for (const WorldPoint& w : p.points) {
                std::snprintf(buf, sizeof buf, " %.4f,%.4f", w.x, w.y);
                out << buf;
            }
        } else {
            std::snprintf(buf, sizeof buf, " %.4f %.4f %.4f %.4f", p.x1, p.y1, p.x2, p.y2);
            out << buf;
        }
        out << " c" << colourText(p.colour) << " w" << p.drawWidth;
        if (p.lineStyle == LineStyle::Dashed) out << " dashed";
        if (p.lineStyle == LineStyle::Dotted) out << " dotted";
        if (p.kind == Primitive::Text) {
            std::snprintf(buf, sizeof buf, " %gpt", p.font.points);
            out << buf << (p.font.bold ? " bold" : "") << (p.font.underline ? " underline" : "");
            if (p.font.face != FontSpec{}.face) out << " face=" << p.font.face;
            if (p.anchor.h == HAlign::Centre) out << " centre";
            if (p.anchor.h == HAlign::Right) out << " right";
            if (p.anchor.v == VAlign::Baseline) out << " baseline";
            out << " \"" << p.text << '"';
        }
        out << '\n';
    }
    return out.str();
}

// Compares a drawing described by describeDrawing with tests/data/<name>, reporting the
// first line that differs.
inline void expectGolden(const std::string& name, const std::string& got) {
    const std::string path = std::string(DORVEK_TEST_DATA) + "/" + name;
    if (updatingGoldens()) {
        std::ofstream(path, std::ios::binary) << got;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "missing golden " << path;
    std::stringstream want;
    want << in.rdbuf();
    if (got == want.str()) return;
    std::istringstream g(got), w(want.str());
    std::string gl, wl;
    for (int line = 1;; ++line) {
        const bool more = static_cast<bool>(std::getline(g, gl)), wantMore = static_cast<bool>(std::getline(w, wl));
        if (!more && !wantMore) break;
        if (!more || !wantMore || gl != wl) {
            ADD_FAILURE() << path << " line " << line << ": drawn \"" << (more ? gl : "(end)") << "\", golden \""
                          << (wantMore ? wl : "(end)") << '"';
            return;
        }
    }
}

inline void expectGoldenDrawing(const std::string& name, const std::vector<Primitive>& prims) {
    expectGolden(name, describeDrawing(prims));
}

}  // namespace dorvek::test
