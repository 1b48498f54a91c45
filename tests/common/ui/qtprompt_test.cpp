// The Qt prompt as a user sees it: Thai buttons and labels, and a file dialog that
// offers only a name its filter would list.
#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "common/ui/qtprompt.h"
#include "tests/support/next_dialog.h"
#include "tests/support/param_names.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/screenshots.h"

using namespace dorvek;

namespace {

// Turns the UTF-8 literals of these tests, Thai included, into QStrings so they compare equal to
// what the widgets show.
QString q(const char* utf8) { return QString::fromUtf8(utf8); }

// The texts of the dialog's push buttons, sorted.
QStringList buttonTexts(QDialog& d) {
    QStringList out;
    // Hidden buttons and buttons without a label are skipped, so only what the user can see is
    // compared; sorting makes the list independent of the order the dialog lays its buttons out.
    for (QAbstractButton* b : d.findChildren<QAbstractButton*>())
        if (b->isVisible() && !b->text().isEmpty()) out << b->text();
    out.sort();
    return out;
}

// Returns the first button whose label matches exactly, visible or not, and nullptr when none
// does.
QAbstractButton* buttonWithText(QDialog& d, const QString& text) {
    for (QAbstractButton* b : d.findChildren<QAbstractButton*>())
        if (b->text() == text) return b;
    return nullptr;
}

// One message box: the buttons asked for, the labels they must show, the label to click, and the
// answer message must then return.
struct BoxCase {
    const char* name;
    MsgButtons buttons;
    const char* shown;  // sorted, "|" between
    const char* press;
    MsgResult result;
};

class MessageBoxButtons : public ::testing::TestWithParam<BoxCase> {};

}  // namespace

// The callback is set up before message is called, because it acts on the dialog that call opens:
// it records the labels and clicks the one named in press, which closes the box and decides the
// result.
TEST_P(MessageBoxButtons, AreThaiAndAnswerAsPressed) {
    QtPrompt prompt;
    QStringList shown;
    test::onNextDialog([&](QDialog& d) {
        shown = buttonTexts(d);
        buttonWithText(d, q(GetParam().press))->click();
    });
    EXPECT_EQ(prompt.message("บันทึกแฟ้มข้อมูล?", "ออกจากโปรแกรม", MsgIcon::None, GetParam().buttons), GetParam().result);
    // The expected labels are split and sorted like buttonTexts' output, so "ใช่|ไม่ใช่|ยกเลิก"
    // gives three labels in the same order.
    QStringList expected = q(GetParam().shown).split('|');
    expected.sort();
    EXPECT_EQ(shown, expected);
}

// Each case is named through test::caseName.
INSTANTIATE_TEST_SUITE_P(Buttons, MessageBoxButtons,
                         ::testing::Values(BoxCase{"OkPressed", MsgButtons::OK, "ตกลง", "ตกลง", MsgResult::OK},
                                           BoxCase{"YesNoNoPressed", MsgButtons::YesNo, "ใช่|ไม่ใช่", "ไม่ใช่",
                                                   MsgResult::No},
                                           BoxCase{"YesNoCancelYesPressed", MsgButtons::YesNoCancel,
                                                   "ใช่|ไม่ใช่|ยกเลิก", "ใช่", MsgResult::Yes},
                                           BoxCase{"YesNoCancelCancelPressed", MsgButtons::YesNoCancel,
                                                   "ใช่|ไม่ใช่|ยกเลิก", "ยกเลิก", MsgResult::Cancel}),
                         test::caseName);

namespace {

// A question as the program asks it, and the buttons it must show.
struct QuestionCase {
    const char* name;
    const char* text;
    MsgButtons buttons;
    const char* shown;  // "|" between
    const char* press;
    MsgResult result;
};
// Lets gtest print a case by its name alone in failure messages.
void PrintTo(const QuestionCase& c, std::ostream* os) { *os << c.name; }

class QuestionButtons : public ::testing::TestWithParam<QuestionCase> {};

}  // namespace

// A button whose English word the text names ("คลิก Yes") carries that word before its
// Thai one, so the user finds what the text tells him to click; a text naming no button
// keeps the Thai buttons.
TEST_P(QuestionButtons, CarryTheWordsTheTextNames) {
    const QuestionCase& c = GetParam();
    QtPrompt prompt;
    QStringList shown;
    // Stays true only while every visible labelled button is at least as wide as its label's
    // advance in its own font, so a long label such as "Cancel (ยกเลิก)" must fit whole.
    bool fit = true;
    test::onNextDialog([&](QDialog& d) {
        shown = buttonTexts(d);
        for (QAbstractButton* b : d.findChildren<QAbstractButton*>())
            if (b->isVisible() && !b->text().isEmpty())
                fit = fit && b->width() >= b->fontMetrics().horizontalAdvance(b->text());
        // Taken before the click, while the dialog still shows all its buttons.
        test::SaveScreenshot(d, std::string("question_") + c.name);
        QAbstractButton* b = buttonWithText(d, q(c.press));
        ASSERT_NE(b, nullptr) << c.press;
        b->click();
    });
    EXPECT_EQ(prompt.message(c.text, "จุดเชื่อมต่อของแผ่นพื้นที่ 1", MsgIcon::None, c.buttons), c.result);
    QStringList expected = q(c.shown).split('|');
    expected.sort();
    EXPECT_EQ(shown, expected);
    EXPECT_TRUE(fit);  // no label cut off
}

// In NamesYesOnly, "Nothing" starts with "No" yet the No button keeps its Thai label "ไม่ใช่",
// while Yes gains its English word.
INSTANTIATE_TEST_SUITE_P(
    Questions, QuestionButtons,
    ::testing::Values(
        QuestionCase{"SlabPick", "เลือก คลิก Yes, แก้ไข คลิก No, ยกเลิก คลิก Cancel", MsgButtons::YesNoCancel,
                     "Yes (ใช่)|No (ไม่ใช่)|Cancel (ยกเลิก)", "No (ไม่ใช่)", MsgResult::No},
        QuestionCase{"BeamAssist", "เลือกพิกัด คลิก Yes, แก้ไขพิกัด คลิก No, ยกเลิกตัวช่วย คลิก Cancel",
                     MsgButtons::YesNoCancel, "Yes (ใช่)|No (ไม่ใช่)|Cancel (ยกเลิก)", "Cancel (ยกเลิก)",
                     MsgResult::Cancel},
        QuestionCase{"SaveOnExit", "บันทึกแฟ้มข้อมูล?", MsgButtons::YesNoCancel, "ใช่|ไม่ใช่|ยกเลิก", "ใช่",
                     MsgResult::Yes},
        QuestionCase{"SaveOnNew", "บันทึกแฟ้มข้อมูลเก่า?", MsgButtons::YesNoCancel, "ใช่|ไม่ใช่|ยกเลิก", "ยกเลิก",
                     MsgResult::Cancel},
        QuestionCase{"MakeSupport", "เปลี่ยนเป็นฐานรองรับ", MsgButtons::YesNo, "ใช่|ไม่ใช่", "ไม่ใช่", MsgResult::No},
        // Only the buttons named; a word inside another word names nothing.
        QuestionCase{"NamesYesOnly", "ตอบ Yes เพื่อบันทึก (Nothing else)", MsgButtons::YesNo, "Yes (ใช่)|ไม่ใช่",
                     "Yes (ใช่)", MsgResult::Yes},
        QuestionCase{"NamesOk", "คลิก OK เพื่อกลับ", MsgButtons::OK, "OK (ตกลง)", "OK (ตกลง)", MsgResult::OK}),
    [](const ::testing::TestParamInfo<QuestionCase>& i) { return std::string(i.param.name); });

// The default text "1" is replaced by "12" before OK is clicked, so input must return what was
// typed, not the default; the two expected labels are already in sorted order.
TEST(QtPromptInput, ThaiButtonsAndTheTypedText) {
    QtPrompt prompt;
    QStringList shown;
    test::onNextDialog([&](QDialog& d) {
        shown = buttonTexts(d);
        d.findChild<QLineEdit*>()->setText(QStringLiteral("12"));
        buttonWithText(d, q("ตกลง"))->click();
    });
    EXPECT_EQ(prompt.input("จุดต่อ", "", "1"), std::optional<std::string>("12"));
    EXPECT_EQ(shown, (QStringList{q("ตกลง"), q("ยกเลิก")}));
}

namespace {

// save chooses a save dialog over an open one; initial is the file handed to fileDialog.
struct FileCase {
    const char* name;
    bool save;
    const char* initial;  // in the scratch folder
    const char* offered;  // the name in the dialog's name box
};
void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

class FileDialogOffers : public ::testing::TestWithParam<FileCase> {};

}  // namespace

// Both files are made first, so the initial name always refers to a file that exists. The callback
// only reads the dialog and presses nothing, and fileDialog is expected to give back no name. The
// folder is always the scratch folder, while floor.dft, which "*.hcd" would not list, leaves the
// name box empty.
TEST_P(FileDialogOffers, TheFolderAlwaysAndTheNameWhenItFitsTheFilter) {
    test::ScratchDir dir;
    for (const char* f : {"floor.hcd", "floor.dft"}) std::ofstream(dir / f) << "x";
    QtPrompt prompt;
    QString offered, folder, lookIn, fileName, fileType;
    QStringList buttons;
    test::onNextDialog([&](QDialog& d) {
        // Only the name box is looked up by object name; the labels come from QFileDialog itself.
        auto& f = static_cast<QFileDialog&>(d);
        offered = f.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        folder = f.directory().absolutePath();
        lookIn = f.labelText(QFileDialog::LookIn);
        fileName = f.labelText(QFileDialog::FileName);
        fileType = f.labelText(QFileDialog::FileType);
        for (QAbstractButton* b : f.findChild<QDialogButtonBox*>()->buttons()) buttons << b->text();
        test::SaveScreenshot(d, "filedialog");
    });
    // The filter is a description and its patterns with "|" between them.
    EXPECT_EQ(prompt.fileDialog(GetParam().save, "Data File (*.hcd)|*.hcd", dir / GetParam().initial), std::nullopt);
    EXPECT_EQ(offered, q(GetParam().offered));
    EXPECT_EQ(folder, QString::fromStdString(dir.path().string()));
    EXPECT_EQ(lookIn, q("ค้นหาใน:"));
    EXPECT_EQ(fileName, q("ชื่อแฟ้ม:"));
    EXPECT_EQ(fileType, q("ชนิดของแฟ้ม:"));
    // Compared unsorted: the accept button, Save or Open, comes before Cancel.
    EXPECT_EQ(buttons, (QStringList{GetParam().save ? q("บันทึก") : q("เปิด"), q("ยกเลิก")}));
}

INSTANTIATE_TEST_SUITE_P(Names, FileDialogOffers,
                         ::testing::Values(FileCase{"OpenProject", false, "floor.hcd", "floor.hcd"},
                                           FileCase{"OpenParameterFileName", false, "floor.dft", ""},
                                           FileCase{"SaveProject", true, "floor.hcd", "floor.hcd"},
                                           FileCase{"SaveParameterFileName", true, "floor.dft", ""}),
                         [](const ::testing::TestParamInfo<FileCase>& i) { return std::string(i.param.name); });

// Only the last path part is matched and it must match a pattern whole: "/a/b.hcd/floor" fails on
// its folder and "floor.hcd.dft" on its final ending, while "x.b" fits the second of the
// ';'-separated patterns.
TEST(FitsFilter, MatchesTheFileNameAgainstEachPattern) {
    EXPECT_TRUE(fitsFilter("/a/b/floor.hcd", "Data File (*.hcd)|*.hcd"));
    EXPECT_FALSE(fitsFilter("/a/b/floor.dft", "Data File (*.hcd)|*.hcd"));
    EXPECT_FALSE(fitsFilter("/a/b.hcd/floor", "Data File (*.hcd)|*.hcd"));
    EXPECT_FALSE(fitsFilter("/a/b/floor.hcd.dft", "Data File (*.hcd)|*.hcd"));
    EXPECT_TRUE(fitsFilter("steel.dft", "Default Data  (*.dft)|*.dft"));
    EXPECT_TRUE(fitsFilter("x.b", "Two (*.a;*.b)|*.a;*.b"));
}
