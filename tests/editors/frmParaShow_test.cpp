// The design constants display: the last run's constants of the shipped parameters in
// their boxes, read only, and Enter or its button closing it.
#include <QLabel>

#include "editors/ui/frmParaShow.h"
#include "model/paramfile.h"
#include "solver/stages.h"
#include "tests/app/dialogs_support.h"

namespace dorvek {
namespace {

using testing::click;
using testing::control;
using testing::showDialog;

TEST(ParaShowDialog, ShowsTheRunsConstantsReadOnlyAndCloses) {
    Project p;
    p.Parameters = DefaultParameters();
    PropertySolve(p);
    p.ResultsValid = true;
    frmParaShow dlg(p);
    showDialog(dlg);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("พารามิเตอร์"));
    const struct {
        const char* name;
        const char* text;
    } boxes[] = {{"txtfcu", "173.00"}, {"txtfc", "64.88"},   {"txtn", "10"},       {"txtfyRB", "2400.00"},
                 {"txtfsRB", "1200.00"}, {"txtkRB", "0.357"}, {"txtjRB", "0.881"},  {"txtRRB", "10.196"},
                 {"txtfyDB", "3000.00"}, {"txtfsDB", "1500.00"}, {"txtkDB", "0.307"}, {"txtjDB", "0.898"},
                 {"txtRDB", "8.948"}};
    for (const auto& b : boxes) {
        QLineEdit* box = control(dlg, b.name);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), QString::fromLatin1(b.text)) << b.name;
        EXPECT_TRUE(box->isReadOnly()) << b.name;
    }
    EXPECT_EQ(control<QLabel>(dlg, "lblVcb")->text(), QStringLiteral("3.81"));
    EXPECT_EQ(control<QLabel>(dlg, "lblVcp")->text(), QStringLiteral("6.97"));

    auto* ok = control<QPushButton>(dlg, "cmdOK");
    EXPECT_EQ(ok->text(), QStringLiteral("&ออก"));
    EXPECT_TRUE(ok->isDefault());
    click(dlg, "cmdOK");
    EXPECT_FALSE(dlg.isVisible());
}

}  // namespace
}  // namespace dorvek
