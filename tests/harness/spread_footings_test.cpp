// The footing step through the harness: the two columns worked by hand in both modes, a
// refused entry and a bearing failure.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <filesystem>
#include <string>

#include "tests/harness/harness_json.h"
#include "tests/harness/harness_runner.h"

using namespace dorvek;

namespace {

struct HarnessRun {
    int status = -1;
    QJsonObject json;
    std::string text;
};

HarnessRun Harness(const std::string& hcd, const std::string& options) {
    const test::HarnessOutput out = test::RunDesignHarness("'" + hcd + "' " + options);
    return {out.status, test::ParseHarnessJson(out), out.text};
}

double Num(const QJsonValue& v) { return v.toDouble(); }

// tests/data/twocolumns: two columns joined by a 4 m beam of 0.20 x 0.40 m, point loads of
// 21.616 t and 24.616 t on top of the beam's 0.384 t each: the run brings exactly 22 t and
// 25 t down on columns of 0.25 x 0.25 m and 0.30 x 0.40 m. The design parameters are the
// program's defaults.
class SpreadFootingsHarness : public ::testing::Test {
protected:
    const std::string hcd_ = std::string(DORVEK_TEST_DATA) + "/twocolumns.hcd";
};

}  // namespace

TEST_F(SpreadFootingsHarness, HandWorkedGrouped) {
    const HarnessRun r = Harness(hcd_, "--footings qa=6 cover=0.075 weight=20 x=DB12 y=DB12 mode=grouped");
    ASSERT_EQ(r.status, 0) << r.text;
    const QJsonObject& o = r.json;
    const QJsonArray loads = o["ColumnLoads"].toArray();
    ASSERT_EQ(loads.size(), 2);
    EXPECT_EQ(Num(loads[0].toObject()["Load"]), 22);
    EXPECT_EQ(Num(loads[1].toObject()["Load"]), 25);
    EXPECT_EQ(o["FootingDoneFlag"], QJsonValue(true)) << r.text;
    EXPECT_EQ(o["FootingGroupCount"], QJsonValue(1));
    const QJsonObject sizing = o["FootingSizing"].toObject();
    // Column order: 26.4 and 30 t, 4.40 and 5.00 sq.m, sides 2.1 and 2.3 m, both 2.5 m grouped.
    const double expected[5][2] = {{4.4, 5}, {26.4, 30}, {4.4, 5}, {2.1, 2.3}, {2.5, 2.5}};
    const char* tables[5] = {"FootWeight", "FootLoad", "FootArea", "FootSide", "FootSideGroup"};
    for (int t = 0; t < 5; ++t) {
        const QJsonArray a = sizing[tables[t]].toArray();
        ASSERT_EQ(a.size(), 2) << tables[t];
        for (int i = 0; i < 2; ++i) EXPECT_NEAR(Num(a[i]), expected[t][i], 1e-6) << tables[t] << " " << i;
    }
    const QJsonArray results = o["GroundFootingResults"].toArray();
    ASSERT_EQ(results.size(), 2);
    const QJsonObject f1 = results[0].toObject();
    EXPECT_EQ(f1["Name"], QJsonValue("F1"));
    EXPECT_EQ(Num(f1["B"]), 2.5);
    EXPECT_EQ(Num(f1["EstLoad"]), 30);
    EXPECT_EQ(Num(f1["C1"]), 0.25);
    EXPECT_EQ(Num(f1["C2"]), 0.25);
    EXPECT_NEAR(Num(f1["D"]), 0.3, 1e-7);
    EXPECT_EQ(Num(f1["T"]), 0.375);
    EXPECT_NEAR(Num(f1["Q"]), 4.90, 0.005);
    EXPECT_NEAR(Num(f1["Mx"]), 7.752, 0.0005);
    EXPECT_EQ(Num(f1["My"]), Num(f1["Mx"]));
    EXPECT_NEAR(Num(f1["MRx"]), 20.133, 0.0005);
    EXPECT_NEAR(Num(f1["PunchStress"]), 4.42, 0.005);
    EXPECT_NEAR(Num(f1["Asx"]), 19.19, 0.005);
    EXPECT_EQ(Num(f1["nX"]), 17);
    EXPECT_EQ(Num(f1["nY"]), 17);
    // What the footing was designed with: the step's bearing and cover, the run's shears.
    EXPECT_EQ(Num(f1["AllowableBearing"]), 6);
    EXPECT_EQ(static_cast<float>(Num(f1["Cover"])), 0.075f);
    const QJsonObject run = o["DesignParameters"].toObject();
    EXPECT_EQ(Num(f1["vcb"]), Num(run["vcb"]));
    EXPECT_EQ(Num(f1["vcp"]), Num(run["vcp"]));
    EXPECT_EQ(results[1].toObject()["Name"], QJsonValue(""));
    const QJsonArray columns = o["GroundFootingColumns"].toArray();
    ASSERT_EQ(columns.size(), 2);
    for (const QJsonValue& c : columns) {
        EXPECT_EQ(c.toObject()["TypeName"], QJsonValue("F1"));
        EXPECT_EQ(Num(c.toObject()["nX"]), 17);
    }
    EXPECT_EQ(o["FootingWarnings"].toArray().size(), 0);
    EXPECT_FALSE(o.contains("FootingFailure"));
}

TEST_F(SpreadFootingsHarness, HandWorkedEveryFooting) {
    const HarnessRun r = Harness(hcd_, "--footings qa=6 cover=0.075 weight=20 x=DB12 y=DB12 mode=every");
    ASSERT_EQ(r.status, 0) << r.text;
    const QJsonArray results = r.json["GroundFootingResults"].toArray();
    ASSERT_EQ(results.size(), 2) << r.text;
    const QJsonObject f1 = results[0].toObject(), f2 = results[1].toObject();
    EXPECT_NEAR(Num(f1["B"]), 2.1, 1e-6);
    EXPECT_EQ(Num(f1["T"]), 0.375);
    EXPECT_EQ(Num(f1["nX"]), 12);
    EXPECT_EQ(Num(f1["nY"]), 12);
    EXPECT_EQ(f2["Name"], QJsonValue("F2"));
    EXPECT_EQ(Num(f2["Node"]), 2);
    EXPECT_NEAR(Num(f2["B"]), 2.3, 1e-6);
    EXPECT_NEAR(Num(f2["T"]), 0.275, 1e-6);
    EXPECT_NEAR(Num(f2["Q"]), 5.39, 0.005);
    EXPECT_NEAR(Num(f2["Mx"]), 6.194, 0.0005);
    EXPECT_NEAR(Num(f2["My"]), 5.590, 0.0005);
    EXPECT_EQ(Num(f2["nX"]), 21);
    EXPECT_EQ(Num(f2["nY"]), 19);
}

TEST_F(SpreadFootingsHarness, StepWithoutADesignSaysWhy) {
    // A cover of 0 is refused by Next.
    HarnessRun r = Harness(hcd_, "--footings cover=0");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.json["FootingDoneFlag"], QJsonValue(false));
    EXPECT_TRUE(r.json["GroundFootingResults"].isNull());
    EXPECT_EQ(r.json["FootingFailure"].toObject()["Reason"], QJsonValue("InputRefused"));
    // At 1 % and 2 t/sq.m the real weight of a thick footing overloads the soil.
    r = Harness(hcd_, "--footings qa=2 weight=1 cover=1.5 mode=every");
    const QJsonObject failure = r.json["FootingFailure"].toObject();
    EXPECT_EQ(failure["Reason"], QJsonValue("BearingFailure")) << r.text;
    EXPECT_EQ(failure["Footing"], QJsonValue(1));
    EXPECT_EQ(failure["Title"], QJsonValue("ฐานรากหมายเลข 1"));
    EXPECT_EQ(r.json["FootingDoneFlag"], QJsonValue(false));
}

TEST_F(SpreadFootingsHarness, WrongArgumentsExitTwo) {
    EXPECT_EQ(Harness(hcd_, "--footings x=XB12").status, 2);
    EXPECT_EQ(Harness(hcd_, "--footings mode=some").status, 2);
    EXPECT_EQ(Harness(hcd_, "--footings depth=3").status, 2);
}
