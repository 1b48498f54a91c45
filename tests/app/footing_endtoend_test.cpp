// The small floor of examples/ from Process item 3 to the footing plan: the run with
// footings on soil opens the parameters and sizing windows in turn, Design commits the
// footings, plan view 9 draws them and the results table lists them; New takes them away.
// DORVEK_SCREENSHOTS=<folder> saves the windows and the footing plan as PNGs to look at.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <string>
#include <vector>

#include "app/MainMenu.h"
#include "common/scripted_prompt.h"
#include "common/ui/gridview.h"
#include "common/ui/qtsurface.h"
#include "footing/ui/frmFCapacityG.h"
#include "footing/ui/frmFCapacityG1.h"
#include "footing/ui/frmFootingGN.h"
#include "footing/ui/frmFootingGO.h"
#include "footing/ui/frmFootingGOall.h"
#include "solver/run.h"
#include "solver/ui/frmSolve.h"
#include "tests/app/smallfloor_window.h"
#include "tests/support/screenshots.h"
#include "tests/support/window_util.h"

using namespace dorvek;

namespace {

// Whether a pixel within two pixels of the world point is black.
bool BlackNear(MainMenu& w, double x, double y) {
    const QImage& img = w.canvas->surface().image();
    const QPoint c = w.canvas->surface().toDevice(x, y).toPoint();
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const QPoint p(c.x() + dx, c.y() + dy);
            if (img.rect().contains(p) && qGray(img.pixel(p)) < 60) return true;
        }
    return false;
}

class SmallFloorFootings : public test::SmallFloorWindow {
protected:
    // Process item 3, Start, then Next and Design (in the mode `grouped`), then OK.
    void DesignFromProcessMenu(bool grouped) {
        test::onNextDialog([grouped](QDialog& d) {
            auto& solve = dynamic_cast<frmSolveAll&>(d);
            test::onNextDialog([grouped](QDialog& g) {
                test::SaveScreenshot(g, "smallfloor_frmFCapacityG");
                test::onNextDialog([grouped](QDialog& g1) {
                    auto& sizing = dynamic_cast<frmFCapacityG1&>(g1);
                    test::SaveScreenshot(sizing, "smallfloor_frmFCapacityG1");
                    if (!grouped) sizing.optDesign2->click();
                    sizing.cmdDesign->click();
                });
                dynamic_cast<frmFCapacityG&>(g).cmdOK->click();
            });
            solve.cmdStart_Click();
            EXPECT_TRUE(solve.chkFooting->isChecked());
            EXPECT_EQ(solve.stbSolve->currentMessage().toStdString(), kStatusRunWithFootingsDone);
            test::SaveScreenshot(solve, "smallfloor_frmSolveAll");
            solve.cmdOK_Click();
        });
        window.menuItem(QStringLiteral("mnuProcess"), 3)->trigger();
        test::processEventsFor(20);
    }

    // What Graphic item 12 and Results item 6 show: each footing's frame caption, labels
    // and picture in the viewer, then the table's cells. `shots` names the pictures.
    struct Shown {
        std::vector<std::string> texts;
        std::vector<QImage> pictures;
    };
    Shown ShownFootings(const std::string& shots) {
        Shown s;
        test::onNextDialog([&](QDialog& d) {
            auto& viewer = dynamic_cast<frmFootingGO&>(d);
            for (int n = 1; n <= viewer.FootingCount; ++n) {
                if (n > 1) viewer.cmdNext->click();
                s.texts.push_back(viewer.fmeResult->title().toStdString());
                for (const QLabel* l : viewer.findChildren<QLabel*>()) s.texts.push_back(l->text().toStdString());
                s.pictures.push_back(viewer.picture->surface().image().copy());
                test::SaveScreenshot(viewer, shots + "_F" + std::to_string(n));
            }
            viewer.cmdExit->click();
        });
        window.menuItem(QStringLiteral("mnuGraphic"), 12)->trigger();
        test::onNextDialog([&](QDialog& d) {
            const Grid& g = *dynamic_cast<frmFootingGOall&>(d).grdFG->grid();
            for (int r = 0; r < g.rows(); ++r)
                for (int c = 0; c < g.cols(); ++c) s.texts.push_back(g.text(r, c));
            d.reject();
        });
        window.menuItem(QStringLiteral("mnuResult"), 6)->trigger();
        return s;
    }
};

}  // namespace

TEST_F(SmallFloorFootings, FromProcessItemThreeToTheFootingPlan) {
    ASSERT_EQ(project.model().Heading.NodeCount, 14);
    DesignFromProcessMenu(true);
    EXPECT_TRUE(project.results().ResultsValid);
    EXPECT_TRUE(project.results().FootingDoneFlag);
    ASSERT_TRUE(project.results().SpreadFootings.exists());
    EXPECT_EQ(project.results().SpreadFootings.ColumnCount, 6);
    EXPECT_TRUE(project.results().SpreadFootings.Grouped);

    // The left edge of every column's footing, in the footing plan only.
    const auto edges = [this] {
        std::vector<std::pair<double, double>> out;
        for (int i = 1; i <= project.results().SpreadFootings.ColumnCount; ++i) {
            const GroundFootingColumn& c = project.results().SpreadFootings.GroundFootingColumns[i];
            out.emplace_back(project.model().Nodes[c.Node].X - c.Side / 2.0, project.model().Nodes[c.Node].Y);
        }
        return out;
    }();
    showView(8);
    for (const auto& [x, y] : edges) EXPECT_FALSE(BlackNear(window, x, y)) << x << ", " << y;
    showView(9);
    EXPECT_EQ(window.view().PlanView, PlanViewKind::Footing);
    test::processEventsFor(20);
    test::SaveScreenshot(window, "smallfloor_view9");
    for (const auto& [x, y] : edges) EXPECT_TRUE(BlackNear(window, x, y)) << x << ", " << y;

    // Results item 6 and the toolbar's "ResFooting": the table of the design.
    int tables = 0;
    for (int i = 0; i < 2; ++i) {
        test::onNextDialog([&](QDialog& d) {
            auto& table = dynamic_cast<frmFootingGOall&>(d);
            test::SaveScreenshot(table, "smallfloor_frmFootingGOall");
            EXPECT_EQ(table.grdFG->grid()->rows(), 7);
            EXPECT_EQ(table.grdFG->grid()->text(1, 0), "F1");
            ++tables;
            table.cmdExit->click();
        });
        if (i == 0) window.menuItem(QStringLiteral("mnuResult"), 6)->trigger();
        else window.tbrMain_ButtonClick(QStringLiteral("ResFooting"));
    }
    EXPECT_EQ(tables, 2);
    // Graphic item 12 and the toolbar's "DetailFooting": the detail viewer.
    int viewers = 0;
    for (int i = 0; i < 2; ++i) {
        test::onNextDialog([&](QDialog& d) {
            auto& viewer = dynamic_cast<frmFootingGO&>(d);
            EXPECT_EQ(viewer.FootingCount, project.results().SpreadFootings.FootingGroupCount);
            EXPECT_EQ(viewer.fmeResult->title().toStdString(), "F1");
            ++viewers;
            viewer.cmdExit->click();
        });
        if (i == 0) window.menuItem(QStringLiteral("mnuGraphic"), 12)->trigger();
        else window.tbrMain_ButtonClick(QStringLiteral("DetailFooting"));
    }
    EXPECT_EQ(viewers, 2);
    EXPECT_TRUE(prompt.messages().empty());  // no warning, no refusal

    // New: the footings belonged to the old floor.
    prompt.messageAnswers = {MsgResult::No};
    ASSERT_TRUE(window.New_Project());
    EXPECT_FALSE(project.results().FootingDoneFlag);
    EXPECT_FALSE(project.results().SpreadFootings.exists());
    prompt.asked.clear();
    window.menuItem(QStringLiteral("mnuResult"), 6)->trigger();
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, kMsgRunFirst);
}

// The every-footing table and plan; a later run left by Exit keeps that design.
TEST_F(SmallFloorFootings, EveryFootingThenARunLeftByExitKeepsIt) {
    DesignFromProcessMenu(false);
    ASSERT_TRUE(project.results().SpreadFootings.exists());
    EXPECT_FALSE(project.results().SpreadFootings.Grouped);
    showView(9);
    test::processEventsFor(20);
    test::SaveScreenshot(window, "smallfloor_view9_every");
    test::onNextDialog([&](QDialog& d) {
        test::SaveScreenshot(d, "smallfloor_frmFootingGOall_every");
        EXPECT_EQ(dynamic_cast<frmFootingGOall&>(d).grdFG->grid()->text(6, 0), "F6");
    });
    window.menuItem(QStringLiteral("mnuResult"), 6)->trigger();

    const SpreadFootingDesign before = project.results().SpreadFootings;
    test::onNextDialog([](QDialog& d) {
        auto& solve = dynamic_cast<frmSolveAll&>(d);
        test::onNextDialog([](QDialog& g) { dynamic_cast<frmFCapacityG&>(g).cmdExit->click(); });
        solve.cmdStart_Click();
        EXPECT_FALSE(solve.chkFooting->isChecked());
        solve.cmdOK_Click();
    });
    window.menuItem(QStringLiteral("mnuProcess"), 3)->trigger();
    test::processEventsFor(20);
    EXPECT_TRUE(project.results().ResultsValid);
    EXPECT_FALSE(project.results().FootingDoneFlag);
    EXPECT_EQ(project.results().SpreadFootings, before);
}

// Footing item 1 and the toolbar's "GroundFooting" open the one-footing designer without
// a run; what it was given comes back at the next opening.
TEST_F(SmallFloorFootings, TheOneFootingDesignerKeepsItsValuesBetweenOpenings) {
    EXPECT_FALSE(project.results().ResultsValid);
    test::onNextDialog([](QDialog& d) {
        auto& designer = dynamic_cast<frmFootingGN&>(d);
        designer.txtLoad->setText(QStringLiteral("25"));
        designer.txtDimColX->setText(QStringLiteral("0.3"));
        designer.cmdCompute->click();  // both boxes cancelled: nothing kept
        designer.cmdCompute->click();
        designer.cmdExitFGN->click();
    });
    prompt.inputAnswers = {std::nullopt, std::string("3.0"), std::string("0.3")};
    window.menuItem(QStringLiteral("mnuFooting"), 1)->trigger();
    std::string load;
    test::onNextDialog([&load](QDialog& d) {
        load = dynamic_cast<frmFootingGN&>(d).txtLoad->text().toStdString();
        d.reject();
    });
    window.tbrMain_ButtonClick(QStringLiteral("GroundFooting"));
    EXPECT_EQ(load, "25.00");
    EXPECT_TRUE(project.session().SingleFooting.Designed);
    EXPECT_FLOAT_EQ(project.session().SingleFooting.Result.ColumnSideX, 0.3f);
}

// Designed every footing; then a run with footings whose parameters window takes a bearing
// of 2 and a cover of 0.3 before its sizing window is left by Exit, the one-footing
// designer's Compute with a 0.2 m cover that fails its bending check, and a run without
// footings after fc' went to 240 ksc. The viewer and the table show the design as it was
// made: 6 t/sq.m, 0.075 m and the first run's vcb and vcp.
TEST_F(SmallFloorFootings, LaterSettingsAndRunsLeaveTheDesignAsMade) {
    DesignFromProcessMenu(false);
    const Shown before = ShownFootings("smallfloor_frmFootingGO_before");
    ASSERT_EQ(before.pictures.size(), 6u);
    const DesignParameters firstRun = project.results().Design;

    test::onNextDialog([](QDialog& d) {
        auto& solve = dynamic_cast<frmSolveAll&>(d);
        test::onNextDialog([](QDialog& g) {
            test::onNextDialog([](QDialog& g1) { dynamic_cast<frmFCapacityG1&>(g1).cmdExit->click(); });
            auto& parameters = dynamic_cast<frmFCapacityG&>(g);
            parameters.txtqa->setText(QStringLiteral("2"));
            parameters.txtCover->setText(QStringLiteral("0.3"));
            parameters.cmdOK->click();
        });
        solve.cmdStart_Click();
        EXPECT_FALSE(solve.chkFooting->isChecked());
        solve.cmdOK_Click();
    });
    window.menuItem(QStringLiteral("mnuProcess"), 3)->trigger();
    test::processEventsFor(20);
    EXPECT_EQ(project.session().Footing.AllowableBearing, 2.0f);

    test::onNextDialog([](QDialog& d) {
        auto& designer = dynamic_cast<frmFootingGN&>(d);
        designer.txtCover->setText(QStringLiteral("0.2"));
        designer.cmdCompute->click();
        EXPECT_FALSE(designer.fmeResult->isVisible());
        designer.cmdExitFGN->click();
    });
    prompt.inputAnswers = {std::string("1.8"), std::string("0.10")};
    window.menuItem(QStringLiteral("mnuFooting"), 1)->trigger();
    EXPECT_EQ(prompt.asked.back().title, "เปลี่ยนขนาดฐานราก");
    EXPECT_EQ(project.session().Footing.FootingCover, 0.2f);  // what the next footing window shows

    project.change([&](Model& m) { m.Parameters.fcu = 240; });
    test::onNextDialog([](QDialog& d) {
        auto& solve = dynamic_cast<frmSolve&>(d);
        solve.cmdStart_Click();
        solve.cmdOK_Click();
    });
    window.menuItem(QStringLiteral("mnuProcess"), 1)->trigger();
    test::processEventsFor(20);
    ASSERT_TRUE(project.results().ResultsValid);
    EXPECT_NE(project.results().Design.vcb, firstRun.vcb);

    const Shown after = ShownFootings("smallfloor_frmFootingGO_after");
    EXPECT_EQ(after.texts, before.texts);
    ASSERT_EQ(after.pictures.size(), before.pictures.size());
    for (std::size_t i = 0; i < before.pictures.size(); ++i) EXPECT_TRUE(after.pictures[i] == before.pictures[i]) << i;
}
