// The small real floor of tests/data/smallfloor.* through the design harness, checked
// against figures worked by hand (statics and the design rules, not the program).
//
//   y=5   7 ---- 8 ---- 9 ---- 10 ---- 11
//         |  S1  |  S2  |  S5  |  S6   |
//   y=2.5 |      |      12 --- 13 ---- 14
//         |      |      |  S3  |  S4   |
//   y=0   1 ---- 2 ---- 3 ---- 4 ----- 5 ------ 6
//        x=0    x=2    x=4    x=6     x=8     x=9.5
//
// Columns at 1, 3, 5, 7, 9, 11 (point loads 2.5, 4, 2.5, 2.5, 4, 2.5 t; 3 and 9 are 0.25 x 0.25 m,
// the others 0.20 x 0.20 m). Girders 0.20 x 0.40 m (covers 0.03): B1 1-6 (y = 0, overhang 8..9.5),
// B2 7-11, B3 1-7, B4 3-9, B5 5-11. Secondary beams 0.15 x 0.30 m (covers 0.025): B6 2-8, B7 12-14,
// B8 4-10; node 13 has status 2.
//
// ---- Hand working -------------------------------------------------------------------------
//
// Design constants (w 2.4, fc' 173, fy 2400 / 3000, CF 0.375, SF 0.5, SFc 0.4):
//   fc = 64.875; n = 2040000 / (2.4^1.5 x 4270 x sqrt 173) = 2040000 / 208817.9 = 9.769276
//   fsRB 1200, fsDB 1500, fsColRB 960, fsColDB 1200
//   kRB = 1 / (1200 / (9.769276 x 64.875) + 1) = 0.345615, jRB = 0.884795, RRB = 9.919327
//   kDB = 1 / (1500 / 633.7818 + 1) = 0.297023, jDB = 0.900992, RDB = 8.680770
//   vcb = 0.29 sqrt 173 = 3.814354, vcp = 0.53 sqrt 173 = 6.971062
//
// Node roles (status table of crossings, node status 0 unless said): B6 ends on the inner nodes 2
// and 8 of B1 and B2, B8 on 4 and 10: B1 and B2 carry there (3), B6 and B8 rest (2). B7 ends on
// B4 at 12 and on B5 at 14 (B4, B5 carry). At 13 (status 2) both pass through: B7 (along x)
// carries, B8 (along y) rests. So B6, B7, B8 rest on others; B8 -> B7 -> B4, B5.
//
// Slabs (RB 9 mm, cover 0.02, continuity 50 %). Each cast-in-place slab here has LengthX <
// LengthY, so sides N and S (group A) take the long-span constants and sides W and E (group B)
// the short-span polynomials, evaluated at max(m, 0.5).
//   S1 0..2 x 0..5, t 0.10 given: only E continuous (S2) -> "ไม่ต่อเนื่องด้าน S, W, N", class 4;
//      m = 0.4 one way ("ทางเดียว"), polynomials at 0.5: C = 0.029 0.029 p9 = 0.049 p11 = 0.098
//      0.044 p10 = 0.074. w = 0.2 + 0.1 + 2.4 x 0.10 = 0.54; Mmax = 0.098 x 0.54 x 4 x 1000 =
//      211.7 kg-m, dreq = sqrt(211.7 / 9.919) / 100 = 0.046 <= d 0.08. Largest As = 211.7 /
//      (1200 x 0.8848 x 0.08) = 2.492 < minimum 0.25 x 10 = 2.5: all six 2.5, spacing 0.63643 /
//      2.5 = 0.254571 (Ab = 22/7 x 0.9^2 / 4 = 0.636429 sq.cm).
//   S2 precast along y: Load = 0.2 + 0.05 + 2.4 x 0.05 = 0.37, nothing else.
//   S3 4..6 x 0..2.5: only S discontinuous, class 2, m = 0.8: C = 0.041 0.021 p3 = 0.05498
//      0.05498 0.031 p4 = 0.04098. t from 0.08: w = 0.492, Mmax = 0.05498 x 0.492 x 4000 = 108.2,
//      dreq = 0.0330 <= 0.06. As = C x 0.492 x 4000 / (1200 x 0.8848 x 0.06) = C x 30.892, at most
//      1.70 < minimum 2.0: all 2.0, spacing 0.318214.
//   S4: E and S discontinuous ("ไม่ต่อเนื่องด้าน E, S"), class 3: C = 0.049 0.025 p8 = 0.06399
//      p6 = 0.03199 0.037 p7 = 0.04798; t 0.08 (dreq 0.0356); largest As 1.98: all 2.0.
//   S5: N discontinuous, class 2 (S3 mirrored): all 2.0 at t 0.08.
//   S6 (live load 0.3): N and E discontinuous, class 3: C = 0.025 0.049 0.06399 0.03199 0.037
//      0.04798; w = 0.592, Mmax = 151.5, dreq = 0.0391; As(3) = 0.06399 x 0.592 x 4000 / 63.705
//      = 2.3785 (spacing 0.267571), the others below 2.0: 2.0.
//
// Slab-edge loads (w S / 3 on the short edges; w S / 3 (3 - m^2) / 2 on the long edges, w S / 2
// when one way; precast along y: w Ly / 2 on the bottom and top edges, 0 on the sides):
//   S1 (one way): 0.54 x 2 / 3 = 0.36 on 1-2 and 7-8; 0.54 x 2 / 2 = 0.54 on 1-7 and 2-8
//   S2: 0.37 x 5 / 2 = 0.925 on 2-3 and 8-9
//   S3, S4, S5: 0.492 x 2 / 3 = 0.328 on the x edges; 0.328 x 2.36 / 2 = 0.38704 on the y edges
//   S6: 0.592 x 2 / 3 = 0.394667; 0.394667 x 1.18 = 0.465707
// Segment loads = self weight (0.2 x 2.4 x 0.4 = 0.192; 0.15 x 2.4 x 0.3 = 0.108) + walls + edges:
//   B1: 1-2 0.192 + 0.72 + 0.36 = 1.272; 2-3 0.192 + 0.72 + 0.925 = 1.837; 3-4, 4-5 0.192 + 0.72 +
//       0.328 = 1.24; 5-6 0.192 + 0.15 = 0.342 (overhang)
//   B2: 0.192 + 0.54 + (0.36 | 0.925 | 0.328 | 0.394667) = 1.092, 1.657, 1.06, 1.126667
//   B3: 0.192 + 0.72 + 0.54 = 1.452      B4: 0.192 + 0.38704 = 0.57904 (S2's side edge is 0)
//   B5: 0.192 + 0.36 + 0.38704 = 0.93904; 0.192 + 0.36 + 0.465707 = 1.017707
//   B6: 0.108 + 0.45 + 0.54 = 1.098
//   B7: 0.108 + 0.27 + 0.328 + 0.328 = 1.034; 0.108 + 0.27 + 0.328 + 0.394667 = 1.100667
//   B8: 0.108 + 0.38704 x 2 = 0.88208; 0.108 + 0.38704 + 0.465707 = 0.960747
//
// Beams in the order of load transfer:
//   B6 simple 5 m: R = 1.098 x 5 / 2 = 2.745 at 2 (to B1) and at 8 (to B2); Mmax = 1.098 x 25 / 8
//      = 3.43125 at 2.5.
//   B8 two spans of 2.5, pinned at 4, 13, 10 (three-moment): 2 M13 (2.5 + 2.5) = -(2.5^3 / 4)
//      (0.88208 + 0.960747) -> M13 = -0.719854. R4 = 0.88208 x 1.25 - 0.719854 / 2.5 = 0.814658,
//      R10 = 0.960747 x 1.25 - 0.287942 = 0.912992, R13 = 4.607068 - R4 - R10 = 2.879417.
//      Span maxima: x = 0.814658 / 0.88208 = 0.9236 (sample 0.92) 0.376189; span 2 from VLeft
//      1.488875: x = 1.488875 / 0.960747 = 1.5497 (sample 1.55) 0.433805.
//   B7 simple 4 m with 2.879417 t at 13 (x = 2): R12 = (1.034 x 2 x 3 + 1.100667 x 2 x 1 +
//      2.879417 x 2) / 4 = 3.541042 (to B4), R14 = 7.148751 - 3.541042 = 3.607708 (to B5);
//      Mmax at 2.0 = 3.541042 x 2 - 1.034 x 2 = 5.014083.
//   B3 simple 5 m: R = 1.452 x 2.5 = 3.63 at 1 and 7; Mmax 4.5375.
//   B4 simple 5 m with 3.541042 at mid: R = 0.57904 x 2.5 + 3.541042 / 2 = 3.218121 each; Mmax =
//      3.218121 x 2.5 - 0.57904 x 3.125 = 6.235802.
//   B5 simple 5 m with 3.607708 at mid: R5 = (0.93904 x 2.5 x 3.75 + 1.017707 x 2.5 x 1.25 +
//      3.607708 x 2.5) / 5 = 4.200621, R11 = 2.34760 + 2.544268 + 3.607708 - 4.200621 = 4.298954;
//      Mmax at 2.5 = 4.200621 x 2.5 - 0.93904 x 3.125 = 7.567052.
//   B1 spans 4 + 4 on 1, 3, 5, overhang 1.5 under 0.342: M5 = -0.342 x 1.5^2 / 2 = -0.38475.
//      Three-moment at 3 (6 A x / L terms: full w: w L^3 / 4; point load at mid: 3 P L^2 / 8;
//      w on [a, b] measured from the far support: w / (4L) (b^2 (2L^2 - b^2) - a^2 (2L^2 - a^2))):
//      span 1: 1.272 x 16 + 0.565 on [2, 4]: 0.565 / 16 x 144 + 2.745 t: 3 x 2.745 x 2 = 20.352 +
//      5.085 + 16.47 = 41.907; span 2: 1.24 x 16 + 0.814658 t at 6: 19.84 + 4.887948 = 24.727948.
//      16 M3 + 4 M5 = -(41.907 + 24.727948) -> M3 = -4.068497.
//      Span 1: VLeft = (1.272 x 4 x 2 + 0.565 x 2 x 1 + 2.745 x 2) / 4 + M3 / 4 = 4.199 - 1.017124 =
//      3.181876, VRight = -(8.963 - 3.181876) = -5.781124; span 2: VLeft = 5.774658 / 2 + (M5 -
//      M3) / 4 = 3.808266, VRight = -(5.774658 - 3.808266) = -1.966392; overhang VLeft 0.513.
//      Reactions 3.181876, 5.781124 + 3.808266 = 9.589390, 1.966392 + 0.513 = 2.479392.
//      Span maxima: span 1 at the point load x = 2.00: 3.181876 x 2 - 1.272 x 2 = 3.819752; span 2
//      x = (3.808266 - 0.814658) / 1.24 = 2.4142 (sample 2.41): 1.174392.
//   B2 spans 4 + 4 on 7, 9, 11 with 2.745 at 8 and 0.912992 at 10: span 1 term 1.092 x 16 + 5.085
//      + 16.47 = 39.027; span 2 (about 9): 1.06 x 16 + 0.066667 on [2, 4] (near term 0.466669) +
//      3 x 0.912992 x 2 = 16.96 + 0.466669 + 5.477952 = 22.904621 -> M9 = -61.931621 / 16 =
//      -3.870726. Reactions 2.871318, 8.949192, 1.708814; Mmax 3.558637 at 2.00 and 1.295872 at
//      2.48 (x = 2 + 0.544518 / 1.126667 = 2.4833).
//
// Column loads = reactions of the lines standing on the column + its point load:
//   1: B1 3.181876 + B3 3.63 + 2.5 = 9.311876     7: B2 2.871318 + B3 3.63 + 2.5 = 9.001318
//   3: B1 9.589390 + B4 3.218121 + 4 = 16.807511  9: B2 8.949192 + B4 3.218121 + 4 = 16.167313
//   5: B1 2.479392 + B5 4.200621 + 2.5 = 9.180013 11: B2 1.708814 + B5 4.298954 + 2.5 = 8.507768
//   Sum 68.975800.
// Equilibrium: self weight 0.192 x (9.5 + 8 + 5 + 5 + 5) + 0.108 x (5 + 4 + 5) = 6.24 + 1.512 =
//   7.752; walls 0.72 x 8 + 0.72 x 5 + 0.54 x 8 + 0.36 x 5 + 0.27 x 4 + 0.15 x 1.5 + 0.45 x 5 =
//   19.035; slab edges S1 2 x 0.36 x 2 + 2 x 0.54 x 5 = 6.84, S2 2 x 0.925 x 2 = 3.7, S3..S5 3 x
//   (2 x 0.328 x 2 + 2 x 0.38704 x 2.5) = 9.7416, S6 2 x 0.394667 x 2 + 2 x 0.465707 x 2.5 = 3.9072:
//   24.1888; point loads 18. Total 68.9758 = the sum of the column loads.
//   The slab loads reach the beams as these equivalent edge loads, which are equivalent for
//   moments and carry more than w x area for a cast-in-place slab: w x area gives 0.54 x 10 + 0.37
//   x 10 + 0.492 x 5 x 3 + 0.592 x 5 = 19.44, 4.7488 t less (S1 1.44, S3..S5 0.7872 each, S6
//   0.9472; the precast S2 gives exactly 3.7 either way).
//
// Beam design (main bars DB: k 0.297023, j 0.900992, R 8.680770, fs 1500; stirrups at fsRB 1200):
//   Girder d = 0.37, d' = 0.03: Mc = 10 x 8.68077 x 0.2 x 0.37^2 = 2.376795 t-m; As1 = 2376.795 /
//     (1500 x 0.900992 x 0.37) = 4.753107; fs' = 3000 (0.297023 - 0.081081) / 0.702977 = 921.545.
//     B1 MRight(1) -4.068497: M2 = 1.691702: top 4.753107 + 1691.702 / (1500 x 0.34) = 8.070170,
//     bottom 1691.702 / (921.545 x 0.34) = 5.399188. B1 MMax(1) 3.819752: bottom 7.582434, top
//     4.605300. B1 MMax(2) 1.174392 <= Mc: bottom 1174.392 / 500.051 = 2.348545. Overhang moment
//     -0.38475: top 0.769422.
//     Vc = 0.29 sqrt 173 x 20 x 37 = 2822.622 kg; B1 VRight(1) 5781.124 kg: 6 mm s = 2 x 22/7 x
//     0.36 / 4 x 1200 x 0.37 / (5781.124 - 2822.622) = 251.177 / 2958.502 = 0.084900; 9 mm
//     565.149 / 2958.502 = 0.191 -> dv / 2 = 0.185. B2 VRight(1) 5.371682: 6 mm 0.098537.
//   Secondary d = 0.275, d' = 0.025: Mc = 0.984725, As1 = 2.649536, fs' = 879.603. B6 MMax 3.43125:
//     M2 = 2.446525: bottom 2.649536 + 2446.525 / 375 = 9.173603, top 2446.525 / (879.603 x 0.25)
//     = 11.125585. Vc = 0.29 sqrt 173 x 15 x 27.5 = 1573.421 kg; B6 2745 kg: 6 mm 186.686 /
//     1171.579 = 0.159 -> 0.1375; B7 VLeft 3541.042 kg: 6 mm 186.686 / 1967.621 = 0.094879.
//
// Columns (DB, fsc 1200): column 3, 0.25 x 0.25: Ag 625, P 16807.5 kg < 173 x 0.2125 x 625 =
//   22976.6, so As = As,min = 6.25; bars int(6.25 / area) + 1, at least 4: 12 mm 6, 16 mm 4,
//   20 mm 4, 25 mm 4; Pg 6 x 1.1314286 / 625 = 0.0108617, 0.0128731, 0.0201143, 0.0314286;
//   ties: least side 0.25 -> 0.192 with 12 mm bars, 0.25 otherwise, for 6 and 9 mm ties alike.
//   Column 1, 0.20 x 0.20: As = 4.0; 4 bars of each size; ties 0.192, then 0.20.
//   With 30 t instead of 4 t on node 3 (second run below): P = 42807.511 kg, As = (42807.511 -
//   22976.5625) / (0.85 x 1200) = 19.442106; 12 mm 18, 16 mm 10, 20 mm 7, 25 mm 4; Pg 0.0325851,
//   0.0321829, 0.0352000, 0.0314286.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "model/paramfile.h"
#include "model/projectfiles.h"
#include "tests/harness/harness_json.h"
#include "tests/harness/harness_runner.h"

using namespace dorvek;
namespace fs = std::filesystem;

namespace {

const std::string kDataBase = std::string(DORVEK_TEST_DATA) + "/smallfloor";

using test::HarnessOutput;

HarnessOutput runHarness(const std::string& hcd, const std::string& dft) {
    return test::RunDesignHarness("'" + hcd + "' '" + dft + "'");
}

// The results are 32-bit floats; the hand figures are given to six decimals.
void expectValue(const QJsonValue& v, double expected, const std::string& what) {
    ASSERT_TRUE(v.isDouble()) << what;
    EXPECT_NEAR(v.toDouble(), expected, 2e-5 * std::max(1.0, std::fabs(expected))) << what;
}

QJsonObject record(const QJsonObject& o, const char* table, int number) {
    return o[table].toArray()[number - 1].toObject();
}

// The design of tests/data/smallfloor.hcd with smallfloor.dft, run once for the suite.
class SmallFloor : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const HarnessOutput run = runHarness(kDataBase + ".hcd", kDataBase + ".dft");
        status_ = run.status;
        out_ = test::ParseHarnessJson(run.text);
    }
    void SetUp() override {
        ASSERT_EQ(status_, 0);
        ASSERT_EQ(out_["ResultsValid"], QJsonValue(true));
    }
    static int status_;
    static QJsonObject out_;
};
int SmallFloor::status_ = -1;
QJsonObject SmallFloor::out_;

}  // namespace

TEST_F(SmallFloor, DesignConstants) {
    const QJsonObject d = out_["DesignParameters"].toObject();
    const std::pair<const char*, double> expected[] = {
        {"fc", 64.875},      {"n", 9.769276},    {"kRB", 0.345615},   {"jRB", 0.884795},  {"RRB", 9.919327},
        {"kDB", 0.297023},   {"jDB", 0.900992},  {"RDB", 8.680770},   {"fsRB", 1200},     {"fsDB", 1500},
        {"fsColRB", 960},    {"fsColDB", 1200},  {"vcb", 3.814354},   {"vcp", 6.971062}};
    for (const auto& [name, value] : expected) expectValue(d[name], value, name);
}

TEST_F(SmallFloor, Slabs) {
    struct Expected {
        double load, lengthX, lengthY, thickness;
        const char* edgeCase;
        const char* spanType;
        double as[6];
    };
    const Expected expected[6] = {
        {0.54, 2, 5, 0.10, "ไม่ต่อเนื่องด้าน S, W, N", "ทางเดียว", {2.5, 2.5, 2.5, 2.5, 2.5, 2.5}},
        {0.37, 0, 0, 0, "", "", {0, 0, 0, 0, 0, 0}},
        {0.492, 2, 2.5, 0.08, "ไม่ต่อเนื่องด้าน S", "สองทาง  ", {2, 2, 2, 2, 2, 2}},
        {0.492, 2, 2.5, 0.08, "ไม่ต่อเนื่องด้าน E, S", "สองทาง  ", {2, 2, 2, 2, 2, 2}},
        {0.492, 2, 2.5, 0.08, "ไม่ต่อเนื่องด้าน N", "สองทาง  ", {2, 2, 2, 2, 2, 2}},
        {0.592, 2, 2.5, 0.08, "ไม่ต่อเนื่องด้าน N, E", "สองทาง  ", {2, 2, 2.378538, 2, 2, 2}}};
    const double barArea = 22.0 / 7.0 * 0.9 * 0.9 / 4.0;
    ASSERT_EQ(out_["SlabResults"].toArray().size(), 6);
    for (int i = 1; i <= 6; ++i) {
        const Expected& e = expected[i - 1];
        const QJsonObject s = record(out_, "SlabResults", i);
        const std::string slab = "slab " + std::to_string(i);
        expectValue(s["Load"], e.load, slab + " Load");
        expectValue(s["LengthX"], e.lengthX, slab + " LengthX");
        expectValue(s["LengthY"], e.lengthY, slab + " LengthY");
        expectValue(s["Thickness"], e.thickness, slab + " Thickness");
        EXPECT_EQ(s["EdgeCase"].toString().toStdString(), e.edgeCase) << slab;
        EXPECT_EQ(s["SpanType"].toString().toStdString(), e.spanType) << slab;
        const QJsonArray as = s["As"].toArray(), spacing = s["Spacing"].toArray();
        for (int k = 0; k < 6; ++k) {
            const std::string at = slab + " position " + std::to_string(k + 1);
            expectValue(as[k], e.as[k], at + " As");
            expectValue(spacing[k], e.as[k] > 0 ? barArea / e.as[k] : 0, at + " Spacing");
        }
    }
    expectValue(record(out_, "SlabResults", 1)["Spacing"][0], 0.254571, "slab 1 spacing");
    expectValue(record(out_, "SlabResults", 6)["Spacing"][2], 0.267571, "slab 6 spacing 3");
}

TEST_F(SmallFloor, SegmentLoadsFromSelfWeightWallsAndSlabEdges) {
    const std::vector<std::vector<double>> expected = {
        {1.272, 1.837, 1.24, 1.24, 0.342}, {1.092, 1.657, 1.06, 1.126667}, {1.452}, {0.57904, 0.57904},
        {0.93904, 1.017707},              {1.098},                       {1.034, 1.100667}, {0.88208, 0.960747}};
    ASSERT_EQ(out_["BeamLines"].toArray().size(), 8);
    for (int line = 1; line <= 8; ++line) {
        const QJsonArray seg = record(out_, "BeamLines", line)["SegLoad"].toArray();
        const auto& e = expected[line - 1];
        ASSERT_EQ(seg.size(), static_cast<int>(e.size()) + 1) << "line " << line;
        for (std::size_t k = 0; k < e.size(); ++k)
            expectValue(seg[k + 1], e[k], "line " + std::to_string(line) + " segment " + std::to_string(k + 1));
    }
}

// Reactions of the resting lines arrive as node loads of the carrying lines (status 3).
TEST_F(SmallFloor, RestingLinesHandTheirReactionsToTheCarryingLines) {
    struct Handed {
        int line, position, node;
        double load;
    };
    const Handed handed[] = {{1, 2, 2, 2.745},    {2, 2, 8, 2.745},    {1, 4, 4, 0.814658}, {2, 4, 10, 0.912992},
                             {7, 2, 13, 2.879417}, {4, 2, 12, 3.541042}, {5, 2, 14, 3.607708}};
    for (const Handed& h : handed) {
        const QJsonObject line = record(out_, "BeamLines", h.line);
        const std::string at = "line " + std::to_string(h.line) + " node " + std::to_string(h.node);
        EXPECT_EQ(line["NodeNo"][h.position].toInt(), h.node) << at;
        EXPECT_EQ(line["NodeStatus"][h.position].toInt(), 3) << at;
        expectValue(line["NodeLoad"][h.position], h.load, at);
    }
    // The resting lines: every support of status 2.
    for (int line : {6, 7, 8}) {
        const QJsonObject r = record(out_, "BeamReactions", line);
        for (int k = 1; k <= r["SupportCount"].toInt(); ++k)
            EXPECT_EQ(r["SupportStatus"][k].toInt(), 2) << "line " << line;
    }
}

TEST_F(SmallFloor, BeamReactions) {
    struct Expected {
        std::vector<int> nodes;
        std::vector<double> reactions;
    };
    const Expected expected[8] = {
        {{1, 3, 5}, {3.181876, 9.589390, 2.479392}},   {{7, 9, 11}, {2.871318, 8.949192, 1.708814}},
        {{1, 7}, {3.63, 3.63}},                        {{3, 9}, {3.218121, 3.218121}},
        {{5, 11}, {4.200621, 4.298954}},               {{2, 8}, {2.745, 2.745}},
        {{12, 14}, {3.541042, 3.607708}},              {{4, 13, 10}, {0.814658, 2.879417, 0.912992}}};
    for (int line = 1; line <= 8; ++line) {
        const Expected& e = expected[line - 1];
        const QJsonObject r = record(out_, "BeamReactions", line);
        ASSERT_EQ(r["SupportCount"].toInt(), static_cast<int>(e.nodes.size())) << "line " << line;
        for (std::size_t k = 0; k < e.nodes.size(); ++k) {
            const std::string at = "line " + std::to_string(line) + " support " + std::to_string(k + 1);
            EXPECT_EQ(r["SupportNode"][static_cast<int>(k) + 1].toInt(), e.nodes[k]) << at;
            expectValue(r["Reaction"][static_cast<int>(k) + 1], e.reactions[k], at);
        }
    }
}

TEST_F(SmallFloor, SpansMomentsShearsAndMaxima) {
    // Per span index 0..SpanCount + 1: moments, shears and the sampled maxima.
    struct Span {
        int line, p;
        double mLeft, mRight, vLeft, vRight, mMax, xMax;
    };
    const Span spans[] = {
        {1, 1, 0, -4.068497, 3.181876, -5.781124, 3.819752, 2.0},
        {1, 2, -4.068497, -0.38475, 3.808266, -1.966392, 1.174392, 2.41},
        {1, 3, -0.38475, 0, 0.513, 0, 0, -1},  // the overhang: no XMax entry
        {2, 1, 0, -3.870726, 2.871318, -5.371682, 3.558637, 2.0},
        {2, 2, -3.870726, 0, 3.577511, -1.708814, 1.295872, 2.48},
        {3, 1, 0, 0, 3.63, -3.63, 4.5375, 2.5},
        {4, 1, 0, 0, 3.218121, -3.218121, 6.235802, 2.5},
        {5, 1, 0, 0, 4.200621, -4.298954, 7.567052, 2.5},
        {6, 1, 0, 0, 2.745, -2.745, 3.43125, 2.5},
        {7, 1, 0, 0, 3.541042, -3.607708, 5.014083, 2.0},
        {8, 1, 0, -0.719854, 0.814658, -1.390542, 0.376189, 0.92},
        {8, 2, -0.719854, 0, 1.488875, -0.912992, 0.433805, 1.55}};
    for (const Span& s : spans) {
        const QJsonObject a = record(out_, "BeamAnalysisResults", s.line);
        const std::string at = "line " + std::to_string(s.line) + " span " + std::to_string(s.p);
        expectValue(a["MLeft"][s.p], s.mLeft, at + " MLeft");
        expectValue(a["MRight"][s.p], s.mRight, at + " MRight");
        expectValue(a["VLeft"][s.p], s.vLeft, at + " VLeft");
        expectValue(a["VRight"][s.p], s.vRight, at + " VRight");
        expectValue(a["MMax"][s.p], s.mMax, at + " MMax");
        if (s.xMax >= 0) expectValue(a["XMax"][s.p], s.xMax, at + " XMax");
    }
    const QJsonObject b1 = record(out_, "BeamAnalysisResults", 1);
    EXPECT_EQ(b1["LeftOverhang"], QJsonValue(false));
    EXPECT_EQ(b1["RightOverhang"], QJsonValue(true));
    expectValue(b1["SpanLength"][3], 1.5, "overhang length");
}

TEST_F(SmallFloor, BeamSteelAndStirrups) {
    struct Steel {
        int line, p;
        const char* field;
        double value;
    };
    const Steel steel[] = {
        {1, 1, "AsTopRight", 8.070170},  {1, 1, "AsBotRight", 5.399188},  // doubly reinforced, hogging
        {1, 2, "AsTopLeft", 8.070170},   {1, 2, "AsBotLeft", 5.399188},
        {1, 1, "AsBotMid", 7.582434},    {1, 1, "AsTopMid", 4.605300},    // doubly reinforced, sagging
        {1, 2, "AsBotMid", 2.348545},    {1, 2, "AsTopMid", 0},           // singly reinforced
        {1, 3, "AsTopLeft", 0.769422},   {1, 3, "AsBotLeft", 0},          // the overhang
        {1, 3, "AsTopRight", 0},         {1, 3, "AsBotRight", 0},
        {1, 1, "StirRight6", 0.084900},  {1, 1, "StirRight9", 0.185},     {1, 1, "StirRight12", 0.185},
        {1, 1, "StirLeft6", 0.185},      {2, 1, "StirRight6", 0.098537},
        {6, 1, "AsBotMid", 9.173603},    {6, 1, "AsTopMid", 11.125585},
        {6, 1, "StirLeft6", 0.1375},     {7, 1, "StirLeft6", 0.094879}};
    for (const Steel& s : steel) {
        const QJsonObject d = record(out_, "BeamDesignResults", s.line);
        expectValue(d[s.field][s.p], s.value,
                    "line " + std::to_string(s.line) + " span " + std::to_string(s.p) + " " + s.field);
    }
}

TEST_F(SmallFloor, ColumnLoadsAndDesign) {
    const std::pair<int, double> loads[] = {{1, 9.311876}, {3, 16.807511}, {5, 9.180013},
                                            {7, 9.001318}, {9, 16.167313}, {11, 8.507768}};
    ASSERT_EQ(out_["ColumnCount"].toInt(), 6);
    for (int c = 1; c <= 6; ++c) {
        const QJsonObject load = record(out_, "ColumnLoads", c);
        EXPECT_EQ(load["Node"].toInt(), loads[c - 1].first);
        expectValue(load["Load"], loads[c - 1].second, "column " + std::to_string(c));
        EXPECT_NEAR(record(out_, "ColumnResults", c)["P"].toDouble(), loads[c - 1].second * 1000, 0.05);  // kg
    }
    const QJsonObject c3 = record(out_, "ColumnResults", 2);  // node 3, 0.25 x 0.25
    EXPECT_EQ(c3["Node"].toInt(), 3);
    expectValue(c3["AsReq"], 6.25, "column 3 AsReq");
    const int bars3[6] = {6, 0, 4, 0, 4, 4};
    const double pg3[6] = {0.0108617, 0, 0.0128731, 0, 0.0201143, 0.0314286};
    const double ties3[12] = {0.192, 0, 0.25, 0, 0.25, 0.25, 0.192, 0, 0.25, 0, 0.25, 0.25};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(c3["BarCount"][k].toInt(), bars3[k]) << k;
        expectValue(c3["Pg"][k], pg3[k], "column 3 Pg " + std::to_string(k + 1));
    }
    for (int k = 0; k < 12; ++k) expectValue(c3["TieSpacing"][k], ties3[k], "column 3 tie " + std::to_string(k + 1));

    const QJsonObject c1 = record(out_, "ColumnResults", 1);  // node 1, 0.20 x 0.20
    expectValue(c1["AsReq"], 4.0, "column 1 AsReq");
    const double ties1[12] = {0.192, 0, 0.2, 0, 0.2, 0.2, 0.192, 0, 0.2, 0, 0.2, 0.2};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(c1["BarCount"][k].toInt(), k == 1 || k == 3 ? 0 : 4) << k;
    for (int k = 0; k < 12; ++k) expectValue(c1["TieSpacing"][k], ties1[k], "column 1 tie " + std::to_string(k + 1));
}

// Every load of the floor reaches a column: the column loads add up to the self weights,
// the walls, the slab-edge loads and the point loads (hand totals in the working above),
// and to the segment loads times the segment lengths of the run's own lines.
TEST_F(SmallFloor, ColumnLoadsBalanceTheFloor) {
    double columns = 0;
    for (const QJsonValue& c : out_["ColumnLoads"].toArray()) columns += c.toObject()["Load"].toDouble();
    const double selfWeight = 7.752, walls = 19.035, slabEdges = 24.1888, pointLoads = 18;
    EXPECT_NEAR(columns, selfWeight + walls + slabEdges + pointLoads, 1e-4);
    EXPECT_NEAR(columns, 68.9758, 1e-4);

    double carried = 0;
    for (const QJsonValue& v : out_["BeamLines"].toArray()) {
        const QJsonObject line = v.toObject();
        const bool vertical = line["Vertical"].toBool();
        const QJsonArray coords = line["Coords"].toArray(), seg = line["SegLoad"].toArray();
        for (int k = 1; k < seg.size(); ++k) {
            const char* axis = vertical ? "Y" : "X";
            carried += seg[k].toDouble() *
                       (coords[k + 1].toObject()[axis].toDouble() - coords[k].toObject()[axis].toDouble());
        }
    }
    EXPECT_NEAR(columns, carried + pointLoads, 1e-4);
}

// -- variants of the floor, saved to a temporary folder --

namespace {

class SmallFloorVariant : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("dorvek_smallfloor_" + std::to_string(getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
        ASSERT_TRUE(ReadProjectSet(MakeProjectFileNames(kDataBase), floor_));
    }
    void TearDown() override { fs::remove_all(dir_); }

    HarnessOutput run() {
        const std::string base = (dir_ / "floor").string();
        EXPECT_TRUE(WriteProjectSet(MakeProjectFileNames(base), floor_));
        fs::copy_file(kDataBase + ".dft", base + ".dft");
        return runHarness(base + ".hcd", base + ".dft");
    }

    fs::path dir_;
    Project floor_;
};

}  // namespace

TEST_F(SmallFloorVariant, UnchangedCopyDesignsAsTheOriginal) {
    const HarnessOutput copy = run();
    const HarnessOutput original = runHarness(kDataBase + ".hcd", kDataBase + ".dft");
    ASSERT_EQ(copy.status, 0);
    EXPECT_EQ(copy.text, original.text);
}

// A wall from node 2 (2, 0) to node 9 (4, 5) stands on no line of the plan: the run fails.
TEST_F(SmallFloorVariant, WallAcrossThePlanFailsTheRun) {
    floor_.change([&](Model& m) { m.LineLoads[7].EndNode = 9; });
    const HarnessOutput out = run();
    EXPECT_EQ(out.status, 0);
    EXPECT_EQ(out.text, "{\"error\": \"ข้อมูลไม่สมบูรณ์ กรุณาตรวจสอบข้อมูลอีกครั้ง\", \"ResultsValid\": false}\n");
}

// 30 t on the column at node 3 goes straight into that column (a load on a support enters
// no beam) and makes its steel formula govern.
TEST_F(SmallFloorVariant, HeavyColumnNeedsMoreThanMinimumSteel) {
    floor_.change([&](Model& m) { m.NodeRecords[3].PointLoad = 30; });
    const HarnessOutput out = run();
    ASSERT_EQ(out.status, 0);
    const QJsonObject o = test::ParseHarnessJson(out.text);
    ASSERT_EQ(o["ResultsValid"], QJsonValue(true));
    expectValue(record(o, "ColumnLoads", 2)["Load"], 42.807511, "column 3 load");
    expectValue(record(o, "ColumnLoads", 1)["Load"], 9.311876, "column 1 load");
    const QJsonObject c3 = record(o, "ColumnResults", 2);
    expectValue(c3["AsReq"], 19.442106, "column 3 AsReq");
    const int bars[6] = {18, 0, 10, 0, 7, 4};
    const double pg[6] = {0.0325851, 0, 0.0321829, 0, 0.0352, 0.0314286};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(c3["BarCount"][k].toInt(), bars[k]) << k;
        expectValue(c3["Pg"][k], pg[k], "Pg " + std::to_string(k + 1));
    }
}
