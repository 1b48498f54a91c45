// The heading dialog: fields shown as stored, cut or padded to their lengths at OK.
#include <string>

#include "app/frmHeading.h"
#include "common/codepage.h"
#include "tests/support/dialogs_support.h"

using namespace dorvek;

namespace {

using test::click;
using test::control;
using test::showDialog;

// SetUp fills the default model, marks the results valid and keeps a copy in before, so each test
// can compare the heading and the results against their starting values.
class HeadingDialog : public ::testing::Test {
protected:
    void SetUp() override {
        p.change([](Model& m) { SetDefaultData(m); });
        // Results are marked valid so the tests can show that editing the heading does not
        // invalidate them.
        p.results().ResultsValid = true;
        before = p;
    }
    Project p, before;
};

}  // namespace

// Stored fields carry trailing blanks up to their lengths; the boxes show them trimmed, and OK
// pads them again, so an untouched heading comes back unchanged.
TEST_F(HeadingDialog, ShowsTheFieldsWithoutTheirPaddingAndStoresThemPaddedAgain) {
    frmHeading dlg(p);
    showDialog(dlg);
    EXPECT_EQ(control(dlg, "txtProject")->text().toStdString(), "Project01");
    EXPECT_EQ(control(dlg, "txtEngineer")->text().toStdString(), "Noname");
    QLineEdit* floor = control(dlg, "txtLayer");
    EXPECT_EQ(floor->text().toStdString(), "1st Floor Plan");
    // End goes to the end of the text, not some blanks past it.
    floor->setFocus();
    test::key(floor, Qt::Key_End);
    // "1st Floor Plan" is 14 characters, so End must stop at 14 rather than after the padding.
    EXPECT_EQ(floor->cursorPosition(), 14);

    click(dlg, "cmdOK");
    EXPECT_EQ(p.model().Heading, before.model().Heading);
}

TEST_F(HeadingDialog, OkCutsLongTextsAndPadsShortOnes) {
    // 45 A and 45 B give 90 characters; cutting to 80 keeps all the A and 35 of the B.
    const std::string ninety = std::string(45, 'A') + std::string(45, 'B');
    frmHeading dlg(p);
    showDialog(dlg);
    control(dlg, "txtProject")->setText(QString::fromStdString(ninety));
    control(dlg, "txtEngineer")->setText(QStringLiteral("วิศวกรผู้ออกแบบ"));
    control(dlg, "txtLayer")->setText(QString(50, QChar(u'ก')));
    click(dlg, "cmdOK");
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    const HeadingBlock& h = p.model().Heading;
    EXPECT_EQ(h.ProjectName, ninety.substr(0, 80));
    // Lengths count code-page characters: a Thai vowel or tone mark is one of them.
    EXPECT_EQ(h.EngineerName, "วิศวกรผู้ออกแบบ" + std::string(40 - 15, ' '));
    EXPECT_EQ(cp874Length(h.EngineerName), 40);
    // 50 characters are cut to the floor name's 40.
    EXPECT_EQ(h.FloorName, QString(40, QChar(u'ก')).toStdString());
    // Nothing else moves.
    EXPECT_TRUE(p.results().ResultsValid);
    // The node count and the nodes are compared too, so OK must change only the three names.
    EXPECT_EQ(h.NodeCount, before.model().Heading.NodeCount);
    EXPECT_EQ(p.model().Nodes, before.model().Nodes);
}

// A short name is padded with blanks to 80 code-page characters, so its last character is a blank.
TEST_F(HeadingDialog, ShortProjectNameIsPaddedToEighty) {
    frmHeading dlg(p);
    showDialog(dlg);
    control(dlg, "txtProject")->setText(QStringLiteral("อาคารพักอาศัย 2 ชั้น"));
    click(dlg, "cmdOK");
    EXPECT_EQ(p.model().Heading.ProjectName, fixedText("อาคารพักอาศัย 2 ชั้น", 80));
    EXPECT_EQ(cp874Length(p.model().Heading.ProjectName), 80);
    EXPECT_EQ(p.model().Heading.ProjectName.back(), ' ');
}

TEST_F(HeadingDialog, CancelChangesNothing) {
    frmHeading dlg(p);
    showDialog(dlg);
    control(dlg, "txtProject")->setText(QStringLiteral("X"));
    click(dlg, "cmdCancel");
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(p.model().Heading, before.model().Heading);
}

// A click selects from position 0 up to the last non-blank, so typing replaces the whole name.
TEST_F(HeadingDialog, ClickingIntoABoxSelectsUpToTheLastNonBlank) {
    frmHeading dlg(p);
    showDialog(dlg);
    QLineEdit* box = control(dlg, "txtLayer");
    box->setFocus(Qt::MouseFocusReason);
    test::mouseClick(box, QPoint(box->width() - 4, box->height() / 2));  // places the cursor
    QApplication::processEvents();
    EXPECT_EQ(box->selectedText(), "1st Floor Plan");
    EXPECT_EQ(box->selectionStart(), 0);

    // Typing replaces the name; OK pads it to its length.
    test::typeKeys(box, "2nd");
    click(dlg, "cmdOK");
    // "2nd" is 3 characters, padded with 37 blanks to the length of 40.
    EXPECT_EQ(p.model().Heading.FloorName, "2nd" + std::string(37, ' '));
}

TEST_F(HeadingDialog, CentresItselfOnTheScreen) {
    frmHeading dlg(p);
    showDialog(dlg);
    test::expectCentredOnResize(dlg);
}
