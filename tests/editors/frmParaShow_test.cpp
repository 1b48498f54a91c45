// The design constants window: every value of the display in its control, the boxes
// read only, and its button (the default one, for Enter) closing it.
#include <QLabel>

#include "editors/constants_display.h"
#include "editors/ui/frmParaShow.h"
#include "model/paramfile.h"
#include "solver/stages.h"
#include "tests/support/dialogs_support.h"

namespace dorvek {
namespace {

using test::click;
using test::control;
using test::showDialog;

TEST(ParaShowDialog, ShowsTheRunsConstantsReadOnlyAndCloses) {
    Project p;
    p.change([&](Model& m) { m.Parameters = DefaultParameters(); });
    PropertySolve(p);
    p.results().ResultsValid = true;
    frmParaShow dlg(p);
    showDialog(dlg);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("พารามิเตอร์"));
    Project copy = p;
    const std::vector<ShownConstant> rows = DesignConstantsDisplay(copy);
    ASSERT_EQ(rows.size(), 15u);
    EXPECT_EQ(rows[1].text, "64.88");  // the run's fc, not recomputed
    for (const ShownConstant& row : rows) {
        const QString name = QString::fromStdString(row.control);
        const QString text = QString::fromStdString(row.text);
        if (auto* box = dlg.findChild<QLineEdit*>(name)) {
            EXPECT_EQ(box->text(), text) << row.control;
            EXPECT_TRUE(box->isReadOnly()) << row.control;
        } else {
            auto* label = dlg.findChild<QLabel*>(name);
            ASSERT_NE(label, nullptr) << row.control;
            EXPECT_EQ(label->text(), text) << row.control;
        }
    }

    auto* ok = control<QPushButton>(dlg, "cmdOK");
    EXPECT_EQ(ok->text(), QStringLiteral("&ออก"));
    EXPECT_TRUE(ok->isDefault());
    click(dlg, "cmdOK");
    EXPECT_FALSE(dlg.isVisible());
}

}  // namespace
}  // namespace dorvek
