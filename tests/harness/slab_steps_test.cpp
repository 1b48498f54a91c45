// The step-by-step slab sheets through the harness: every slab of the small floor, its
// lines as the window shows them and the step values behind them.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <string>

#include "tests/harness/harness_json.h"
#include "tests/harness/harness_runner.h"

namespace {

QJsonObject harness(const std::string& options, int& status) {
    const std::string base = std::string(DORVEK_TEST_DATA) + "/smallfloor";
    const dorvek::test::HarnessOutput out =
        dorvek::test::RunDesignHarness("'" + base + ".hcd' '" + base + ".dft' " + options);
    status = out.status;
    return dorvek::test::ParseHarnessJson(out);
}

std::string text(const QJsonValue& v) { return v.toString().toStdString(); }

TEST(SlabStepsHarness, EverySlabOfTheSmallFloor) {
    int status = -1;
    const QJsonObject o = harness("--slab-steps", status);
    ASSERT_EQ(status, 0);
    const QJsonArray slabs = o["SlabSteps"].toArray();
    ASSERT_EQ(slabs.size(), 6);
    // S1: one way, S, W and N discontinuous; the positions in the sheet's order.
    const QJsonObject s1 = slabs[0].toObject();
    EXPECT_EQ(s1["Slab"].toInt(), 1);
    EXPECT_EQ(text(s1["State"]), "Shown");
    const QJsonArray lines = s1["Lines"].toArray();
    ASSERT_EQ(lines.size(), 38);
    EXPECT_EQ(text(lines[0]), "แผ่นพื้น S1");
    EXPECT_EQ(text(lines[10]), "C4 = 0.049, C5 = 0.074, C6 = 0.098");
    EXPECT_EQ(text(lines[14]), "w\t= (0.240 + 0.200 + 0.100)(1000)  =  540 kg/m^2");
    const QJsonObject steps = s1["Steps"].toObject();
    EXPECT_NEAR(steps["m"].toDouble(), 0.4, 1e-7);
    EXPECT_NEAR(steps["d"].toDouble(), 0.08, 1e-7);
    const QJsonArray c = steps["C"].toArray();
    ASSERT_EQ(c.size(), 6);
    const double sheetOrder[] = {0.029, 0.044, 0.029, 0.049, 0.074, 0.098};
    for (int n = 0; n < 6; ++n) EXPECT_NEAR(c[n].toDouble(), sheetOrder[n], 5e-4) << n + 1;
    EXPECT_NEAR(steps["AsMin"].toDouble(), 2.5, 1e-6);
    EXPECT_LT(steps["dreq"].toDouble(), steps["d"].toDouble());
    // S2 is precast: four lines and no steps.
    const QJsonObject s2 = slabs[1].toObject();
    EXPECT_EQ(s2["Lines"].toArray().size(), 4);
    EXPECT_TRUE(s2["Steps"].isNull());
}

TEST(SlabStepsHarness, TheOptionTakesNoArguments) {
    int status = -1;
    harness("--slab-steps extra", status);
    EXPECT_EQ(status, 2);
}

}  // namespace
