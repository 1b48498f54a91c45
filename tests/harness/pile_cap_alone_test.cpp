// The one-cap designer through the design harness's --pile-cap-alone mode.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <string>

#include "common/prompt.h"
#include "tests/harness/harness_json.h"
#include "tests/harness/harness_runner.h"

namespace {

// status stays -1 unless a run sets it; doc holds the parsed JSON.
struct Output {
    int status = -1;
    QJsonObject doc;
};

// No project files are passed, because this mode works on typed-in values alone.
Output Alone(const std::string& args) {
    const dorvek::test::HarnessOutput run = dorvek::test::RunDesignHarness("--pile-cap-alone " + args);
    return Output{run.status, dorvek::test::ParseHarnessJson(run)};
}

// With no arguments every default is used. The count box takes its own default answer and the cap
// is designed on 4 piles.
TEST(PileCapAloneMode, DefaultsDesignTheSmallestCount) {
    const Output o = Alone("");
    ASSERT_EQ(o.status, 0);
    const QJsonObject k = o.doc["PileCapConstants"].toObject();
    EXPECT_DOUBLE_EQ(k["fc"].toDouble(), 64.875);
    EXPECT_NEAR(k["n"].toDouble(), 10.259, 5e-4);
    EXPECT_DOUBLE_EQ(k["fs"].toDouble(), 1500);
    EXPECT_NEAR(k["R"].toDouble(), 8.948, 5e-4);
    EXPECT_NEAR(k["BarArea"].toDouble(), 1.131, 5e-4);
    EXPECT_EQ(o.doc["SmallestCount"].toInt(), 4);
    EXPECT_TRUE(o.doc["PileCapMessages"].toArray().isEmpty());
    const QJsonObject r = o.doc["PileCapResult"].toObject();
    EXPECT_EQ(r["PileCount"].toInt(), 4);
    EXPECT_EQ(r["Status"].toString().toStdString(), "Designed");
    EXPECT_EQ(r["Name"].toString().toStdString(), "F1");
}

TEST(PileCapAloneMode, CountTypedPileAndBarsFromTheArguments) {
    // count=2 answers the box. The cap is sized for two piles of row 14 under a 0.30 m column.
    const Output o = Alone("load=50 a=0.30 b=0.30 pile=14 count=2");
    ASSERT_EQ(o.status, 0);
    EXPECT_EQ(o.doc["SmallestCount"].toInt(), 2);
    const QJsonObject r = o.doc["PileCapResult"].toObject();
    EXPECT_FLOAT_EQ(r["CapWidth"].toDouble(), 0.9f);
    EXPECT_DOUBLE_EQ(r["CapLength"].toDouble(), 1.5);
    EXPECT_FLOAT_EQ(r["T"].toDouble(), 0.525f);
    EXPECT_EQ(r["Bars"].toInt(), 12);

    // An answer of 5, above the smallest count of 4, is accepted. bar=RB12 gives BarType 1.
    const Output typed = Alone("load=25 typed=Spun:0.25:10 bar=RB12 count=5");
    EXPECT_EQ(typed.doc["SmallestCount"].toInt(), 4);  // 30 t on 10 t piles, an exact 3
    const QJsonObject t = typed.doc["PileCapResult"].toObject();
    EXPECT_EQ(t["PileType"].toString().toStdString(), "Spun");
    EXPECT_EQ(t["BarType"].toInt(), 1);
    EXPECT_EQ(t["PileCount"].toInt(), 5);
}

TEST(PileCapAloneMode, RefusalsWriteTheirMessageAndNoCap) {
    // A 100 t load needs 17 piles. The designer reports one error message and writes no cap.
    const Output beyond = Alone("load=100");
    ASSERT_EQ(beyond.status, 0);
    EXPECT_EQ(beyond.doc["SmallestCount"].toInt(), 17);
    ASSERT_EQ(beyond.doc["PileCapMessages"].toArray().size(), 1);
    EXPECT_EQ(beyond.doc["PileCapMessages"].toArray()[0].toObject()["title"].toString().toStdString(),
              "เกิดข้อผิดพลาด");
    EXPECT_TRUE(beyond.doc["PileCapResult"].isNull());

    // fcu=0 is refused before any constant is worked, so both Constants and SmallestCount are
    // null.
    const Output bad = Alone("fcu=0");
    EXPECT_TRUE(bad.doc["PileCapConstants"].isNull());
    EXPECT_TRUE(bad.doc["SmallestCount"].isNull());
    EXPECT_EQ(bad.doc["PileCapMessages"].toArray()[0].toObject()["text"].toString().toStdString(),
              dorvek::kMsgBadInput);

    // An answer the box refuses is asked again; the harness answers once.
    const Output refusedCount = Alone("count=6");
    EXPECT_TRUE(refusedCount.doc["PileCapResult"].isNull());
    EXPECT_TRUE(refusedCount.doc["PileCapMessages"].toArray().isEmpty());

    // An unknown key and a bar kind other than RB or DB stop the mode with status 2.
    EXPECT_EQ(Alone("colour=red").status, 2);
    EXPECT_EQ(Alone("bar=XX12").status, 2);
}

}  // namespace
