// The footing step on piles of the small floor (tests/data/smallfloor.*) through the design
// harness, against caps worked by hand.
//
// Columns (smallfloor_test.cpp): nodes 1, 3, 5, 7, 9, 11 with 9.311876, 16.807511, 9.180013,
// 9.001318, 16.167313, 8.507768 t; 3 and 9 are 0.25 x 0.25 m, the others 0.20 x 0.20 m.
// Deformed column bars: DB 12 (Ab 1.130973, perimeter 3.769911), j 0.900992, R 8.680770,
// vcb 3.814354, vcp 6.971062, fc' 173.
//
// Row 1 (0.18 m, 7.5 t), 20 %, cover 0.075: estimates 11.174251, 20.169013, 11.016016,
// 10.801582, 19.400776, 10.209322 t; over 7.5 t plus a half: 1.99, 3.19, 1.97, 1.94, 3.09, 1.86:
// 2, 3, 2, 2, 3, 2 piles. Groups: 2 piles (11, 7, 5, 1; node 1 governs), 3 piles (9, 3; node 3).
//
// F1, two piles, P 9.311876, Pd 11.174251: E 0.20, S 0.55, L 0.95, B from 0.40.
//   M0 = 0.35 x 5587.13 / 2 = 977.75; d0 = sqrt(977.75 / 8.68077 / 0.40) = 16.78 -> 20, t 27.5.
//   Width need 0.20 + 0.20 + 0.15 = 0.55 -> B 0.55. W = 9.311876 + 2.4 x 0.95 x 0.55 x 0.275
//   = 9.656726; Pp 4.828363. Punching x = (35 - 20) / 2 = 7.5: share 0.75, V = 7242.54,
//   b0d = (40 + 40) x 40 = 3200, vp 2.2633. Beam x = 17.5 - 20 = -2.5: share 0.41667,
//   vb = 2011.82 / (55 x 20) = 1.8289. M = 0.35 x 4828.363 / 2 = 844.96; Mc = 8.68077 x 0.55
//   x 400 = 1909.77. As = 84496 / (1500 x 0.900992 x 20) = 3.1260 (3 bars); u = 22.9 x 13.1529
//   / 12 = 25.1 -> 25, PerimReq = 4828.363 / (25 x 0.900992 x 20) = 10.718 (3 bars).
//   Crack control 0.0025 x 95 x 27.5 = 6.531: 6 bars.
// F2, three piles, P 16.807511, Pd 20.169013, a = b = 0.25: D = 0.282095; bM = 1.242820 x
//   1.742770 / 3.728460 = 0.580926; M0 = 6723.00 x (0.317543 - 0.125) = 1294.5; d0 = 16.0 ->
//   20, t 27.5. A = 0.138564 + 0.33 + 0.130992 = 0.599556; W = 16.807511 + 2.4 x 0.599556 x
//   0.275 = 17.203218; Pp 5.734406. Spacing need sqrt 3 x 0.232095 = 0.40 < 0.55. Punching
//   x = 0.317543 - 0.141047 - 0.1 = 0.076496: share 0.924978, V = 15912.6, b0d = pi x 48.2095
//   x 20 = 3029.1, vp 5.2533. Beam x = -0.023504: share 0.369422, bV = 0.434745, vb 2.4364.
//   M = 5734.406 x 0.176496 = 1012.09; Mc = 8.68077 x 0.580926 x 400 = 2017.14.
//   Size: L = 0.55 + 2 x 0.23 = 1.01, B = 0.40 + 0.48 = 0.88.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <string>

#include "footing/pile/pilechain.h"
#include "footing/pile/piledesign.h"
#include "tests/harness/harness_json.h"
#include "tests/harness/harness_runner.h"

namespace {

const std::string kFloor = std::string(DORVEK_TEST_DATA) + "/smallfloor";

struct Output {
    int status = -1;
    QJsonObject doc;
};

Output PileCapsRun(const std::string& args) {
    const dorvek::test::HarnessOutput run =
        dorvek::test::RunDesignHarness("'" + kFloor + ".hcd' '" + kFloor + ".dft' --pile-caps " + args);
    return Output{run.status, dorvek::test::ParseHarnessJson(run)};
}

QJsonObject Cap(const Output& o, int i) {
    return o.doc["PileCaps"].toObject()["PileFootingResults"].toArray()[i - 1].toObject();
}

void Near(const QJsonObject& r, const char* field, double want, double tol) {
    ASSERT_TRUE(r[field].isDouble()) << field;
    EXPECT_NEAR(r[field].toDouble(), want, tol) << field;
}

TEST(HarnessPileCaps, GroupedCapsOfTheSmallFloor) {
    const Output o = PileCapsRun("");
    ASSERT_EQ(o.status, 0);
    EXPECT_EQ(o.doc["FootingDoneFlag"], QJsonValue(true));
    EXPECT_EQ(o.doc["PileCapMessages"].toArray().size(), 0);
    const QJsonObject run = o.doc["PileCaps"].toObject();
    EXPECT_EQ(run["Grouped"], QJsonValue(true));
    EXPECT_EQ(run["PileGroupCount"].toInt(), 2);

    const QJsonObject f1 = Cap(o, 1);
    EXPECT_EQ(f1["Name"].toString(), "F1");
    EXPECT_EQ(f1["Node"].toInt(), 1);
    EXPECT_EQ(f1["PileCount"].toInt(), 2);
    EXPECT_EQ(f1["Status"].toString(), "Designed");
    Near(f1, "EstLoad", 11.174251, 1e-4);
    Near(f1, "DesignLoad", 9.656726, 1e-4);
    Near(f1, "AllowLoad", 15, 0);
    Near(f1, "CapWidth", 0.55, 1e-6);
    Near(f1, "CapLength", 0.95, 1e-6);
    Near(f1, "T", 0.275, 1e-6);
    Near(f1, "vp", 2.2633, 1e-3);
    Near(f1, "vb", 1.8289, 1e-3);
    Near(f1, "M", 844.96, 0.02);
    Near(f1, "Mc", 1909.77, 0.02);
    Near(f1, "AsReq", 3.1260, 1e-3);
    Near(f1, "PerimReq", 10.718, 1e-3);
    EXPECT_EQ(f1["Bars"].toInt(), 3);
    EXPECT_EQ(f1["Bars2"].toInt(), 6);
    EXPECT_EQ(f1["BarDia"].toInt(), 12);

    const QJsonObject f2 = Cap(o, 2);
    EXPECT_EQ(f2["Node"].toInt(), 3);
    EXPECT_EQ(f2["PileCount"].toInt(), 3);
    Near(f2, "DesignLoad", 17.203218, 1e-4);
    Near(f2, "CapLength", 1.01, 1e-6);
    Near(f2, "CapWidth", 0.88, 1e-6);
    Near(f2, "T", 0.275, 1e-6);
    Near(f2, "vp", 5.2533, 1e-3);
    Near(f2, "vb", 2.4364, 1e-3);
    Near(f2, "M", 1012.09, 0.05);
    Near(f2, "Mc", 2017.14, 0.05);
    EXPECT_EQ(f2["Bars"].toInt(), 4);
    EXPECT_EQ(f2["Bars2"].toInt(), 0);
    EXPECT_EQ(Cap(o, 3)["Name"].toString(), "");

    // The members carry their group's cap in order of design load.
    const QJsonArray cols = run["PileFootingColumns"].toArray();
    const int nodes[] = {11, 7, 5, 1, 9, 3};
    for (int k = 0; k < 6; ++k) {
        const QJsonObject c = cols[k].toObject();
        EXPECT_EQ(c["Node"].toInt(), nodes[k]);
        EXPECT_EQ(c["Name"].toString(), k < 4 ? "F1" : "F2");
        EXPECT_EQ(c["T"].toDouble(), k < 4 ? f1["T"].toDouble() : f2["T"].toDouble());
        EXPECT_EQ(c["Governing"].toInt(), k == 3 || k == 5 ? 1 : 0);
    }
}

TEST(HarnessPileCaps, EveryCapInColumnOrderWithItsLoadChecks) {
    // A typed pile of 4.75 t at 1 %: nodes 1 and 5 need 2 piles (ratios 1.98, 1.95) whose
    // 9.5 t the caps' weight takes them over (9.6567 and 9.5249 t).
    const Output o = PileCapsRun("typed=P-18:0.18:4.75 weight=1 mode=every");
    ASSERT_EQ(o.status, 0);
    EXPECT_EQ(o.doc["FootingDoneFlag"], QJsonValue(true));
    const QJsonArray messages = o.doc["PileCapMessages"].toArray();
    ASSERT_EQ(messages.size(), 2);
    for (const QJsonValue& m : messages) {
        EXPECT_EQ(m.toObject()["text"].toString().toStdString(), dorvek::kMsgPileLoadCheck);
        EXPECT_EQ(m.toObject()["title"].toString(), "");
    }
    const char* status[] = {"LoadCheckFailed", "Designed", "LoadCheckFailed", "Designed", "Designed", "Designed"};
    const int nodes[] = {1, 3, 5, 7, 9, 11};
    for (int i = 1; i <= 6; ++i) {
        const QJsonObject c = Cap(o, i);
        EXPECT_EQ(c["Name"].toString().toStdString(), "F" + std::to_string(i));
        EXPECT_EQ(c["Node"].toInt(), nodes[i - 1]);
        EXPECT_EQ(c["Status"].toString().toStdString(), status[i - 1]) << i;
        EXPECT_EQ(c["PileType"].toString(), "P-18");
    }
    Near(Cap(o, 1), "DesignLoad", 9.656726, 1e-4);
    EXPECT_EQ(Cap(o, 1)["T"].toDouble(), 0.0);
    EXPECT_EQ(Cap(o, 1)["Bars"].toInt(), 0);
    EXPECT_EQ(Cap(o, 2)["PileCount"].toInt(), 4);
    EXPECT_EQ(o.doc["PileCaps"].toObject()["PileFootingColumns"].toArray()[0].toObject()["Name"].toString(), "");
}

TEST(HarnessPileCaps, MoreThanFivePilesDesignsNothing) {
    const Output o = PileCapsRun("typed=P:0.15:2");
    ASSERT_EQ(o.status, 0);
    EXPECT_EQ(o.doc["FootingDoneFlag"], QJsonValue(false));
    EXPECT_TRUE(o.doc["PileCaps"].isNull());
    const QJsonArray messages = o.doc["PileCapMessages"].toArray();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].toObject()["text"].toString().toStdString(), dorvek::kMsgTooManyPiles);
}

TEST(HarnessPileCaps, WrongArgumentsStopTheHarness) {
    for (const char* args : {"pile=54", "pile=1e300", "bar=XB12", "bar=DB99999", "mode=all", "colour=red", "typed=P"})
        EXPECT_EQ(PileCapsRun(args).status, 2) << args;
}

}  // namespace
