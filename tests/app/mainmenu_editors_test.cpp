// The model editors from the main window: every Input command opens its editor, slab-corner
// picking runs on the plan between two showings of the slab editor, the beam-line
// assistants run between two showings of the beam-line editor, and the small floor of
// examples/ is entered from nothing with the editors and assistants.
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ui/qtsurface.h"
#include "editors/ui/frmBeams.h"
#include "editors/ui/frmSlabs.h"
#include "editors/ui/tableeditorwindow.h"
#include "model/projectfiles.h"
#include "tests/app/mainwindow_fixture.h"
#include "tests/support/dialogs_support.h"
#include "tests/support/files.h"
#include "tests/support/floors.h"

using namespace dorvek;
using namespace dorvek::test;

namespace {

QString q(const char* utf8) { return QString::fromUtf8(utf8); }

class MainWindowEditors : public MainWindowTest {
protected:
    void SetUp() override {
        window.show();
        QApplication::processEvents();
    }
    // The small floor of examples/ in the model, shown on the plan.
    void openSmallFloor() {
        test::SmallFloorBuilder().buildInto(project);
        window.ShowPlanView(PlanViewKind::All);
    }
    // A press on the plan at (x, y) m, as the mouse makes it.
    void pressPlan(double x, double y) {
        const QPointF at = window.canvas->surface().toDevice(x, y);
        QMouseEvent press(QEvent::MouseButtonPress, at, window.canvas->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.canvas, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, window.canvas->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(window.canvas, &release);
    }
    std::vector<std::string> messagesOtherThanQuestions() const {
        std::vector<std::string> out;
        for (const auto& a : prompt.asked)
            if (a.kind == ScriptedPrompt::Asked::Message && a.buttons == MsgButtons::OK) out.push_back(a.text);
        return out;
    }
};

TableEditorWindow& editorOf(QDialog& d) {
    auto* w = dynamic_cast<TableEditorWindow*>(&d);
    if (!w) throw std::runtime_error("not a table editor: " + d.windowTitle().toStdString());
    return *w;
}

// Types `text` into a cell as the user does: a click on the cell, then the entry box.
void typeInto(QDialog& d, int row, int col, const QString& text) {
    TableEditorWindow& w = editorOf(d);
    GridView* g = w.gridView();
    g->scrollTo(g->model()->index(row - 1, col));
    mouseClick(g->viewport(), g->cellRect(row, col).center());
    retype(w.entryBox(), text);
}

struct EditorCommand {
    const char* menu;
    int index;
    const char* key;
    const char* caption;
};

std::ostream& operator<<(std::ostream& os, const EditorCommand& c) { return os << c.key; }

}  // namespace

class EditorCommands : public MainWindowEditors, public ::testing::WithParamInterface<EditorCommand> {};

TEST_P(EditorCommands, MenuItemAndButtonShowTheEditorModally) {
    const EditorCommand& c = GetParam();
    // A floor whose opening writes no default into the model.
    openSmallFloor();
    for (QAction* entry : {window.menuItem(q(c.menu), c.index), window.button(q(c.key))}) {
        ASSERT_NE(entry, nullptr);
        project.results().ResultsValid = true;
        QString shown;
        bool modal = false;
        onNextDialog([&](QDialog& d) {
            shown = d.windowTitle();
            modal = d.isModal();
        });
        const int redraws = window.redrawCount();
        entry->trigger();
        EXPECT_EQ(shown, q(c.caption));
        EXPECT_TRUE(modal);
        EXPECT_GT(window.redrawCount(), redraws);  // the plan shows what the editor left
        EXPECT_TRUE(project.results().ResultsValid);         // closed by its frame
    }
}

INSTANTIATE_TEST_SUITE_P(
    Input, EditorCommands,
    ::testing::Values(EditorCommand{"mnuInput", 4, "NodeCoor", "พิกัดของจุดต่อ"},
                      EditorCommand{"mnuInput", 5, "Slabs", "แผ่นพื้น"},
                      EditorCommand{"ColumnChoice", 1, "ColumnNode", "จุดต่อเสา"},
                      EditorCommand{"ColumnChoice", 2, "ColumnSect", "ขนาดหน้าตัดเสา"},
                      EditorCommand{"BeamChoice", 1, "BeamConnect", "จุดเชื่อมต่อคาน"},
                      EditorCommand{"BeamChoice", 2, "BeamSect", "ขนาดหน้าตัดคาน"},
                      EditorCommand{"mnuInput", 9, "LineLoads", "น้ำหนักบรรทุกตามแนวคาน"},
                      EditorCommand{"mnuInput", 10, "PointLoads", "น้ำหนักกระทำที่จุดต่อ"}),
    [](const auto& row) { return std::string(row.param.key); });

TEST_F(MainWindowEditors, SlabPickingRunsOnThePlanAndEndsInTheEditor) {
    openSmallFloor();
    project.change([](Model& m) {
        for (int i = 1; i <= 6; ++i) m.Slabs[i].NodeI = m.Slabs[i].NodeJ = m.Slabs[i].NodeK = m.Slabs[i].NodeL = 0;
    });
    project.results().ResultsValid = true;
    onNextDialog([](QDialog& d) { click(d, "cmdWizard"); });
    window.runCommand(CommandId::Slabs);
    EXPECT_TRUE(window.view().SlabPickMode);
    EXPECT_EQ(window.view().SlabPickCount, 6);
    window.Form_MouseMove(1, 1);
    EXPECT_EQ(window.canvas->cursor().shape(), Qt::BitmapCursor);

    // Slab 1 taken as found, slab 2 typed corner by corner, Cancel at slab 3.
    prompt.messageAnswers = {MsgResult::Yes, MsgResult::No, MsgResult::Cancel};
    prompt.inputAnswers = {"2", "3", "9", "8"};
    pressPlan(1, 2.5);
    EXPECT_EQ(window.slabPicker().SlabPickIndex, 1);
    pressPlan(3, 2.5);
    int editorShown = 0;
    onNextDialog([&](QDialog& d) {
        ++editorShown;
        EXPECT_EQ(d.windowTitle(), q("แผ่นพื้น"));
        // The editor shows the picked corners.
        EXPECT_EQ(editorOf(d).editor().grid().text(1, 3), "8");
        EXPECT_EQ(editorOf(d).editor().grid().text(2, 4), "8");
    });
    pressPlan(5, 1.25);
    EXPECT_EQ(editorShown, 1);
    EXPECT_EQ(project.model().Slabs[1], (SlabRecord{1, 2, 8, 7, 0.10f, 0.20f, 0.10f, kSlabCastInPlace}));
    EXPECT_EQ(project.model().Slabs[2], (SlabRecord{2, 3, 9, 8, 0.05f, 0.20f, 0.05f, kSlabPrecastY}));
    EXPECT_EQ(project.model().Slabs[3].NodeI, 0);
    EXPECT_FALSE(window.view().SlabPickMode);
    EXPECT_EQ(window.canvas->cursor().shape(), Qt::ArrowCursor);
    // The picked corners are in the model although the editor was closed by its frame:
    // the results no longer belong to it.
    EXPECT_FALSE(project.results().ResultsValid);
    EXPECT_EQ(prompt.asked.front().title, "จุดเชื่อมต่อของแผ่นพื้นที่ 1");
    // A press once picking is off does nothing.
    const auto asked = prompt.asked.size();
    pressPlan(7, 1.25);
    EXPECT_EQ(prompt.asked.size(), asked);
}

TEST_F(MainWindowEditors, BeamAssistantsRunBetweenShowingsOfTheEditor) {
    openSmallFloor();
    project.change([&](Model& m) { for (int k = 1; k <= 8; ++k) m.Beams[k].Node[0] = m.Beams[k].Node[1] = 0; });
    std::vector<std::string> endNodesShown;
    auto lastLineShown = [&](QDialog& d) { endNodesShown.push_back(editorOf(d).editor().grid().text(8, 4)); };
    // Editor: all at once; editor again: one at a time; editor again: closed.
    onNextDialog([&](QDialog& d) {
        onNextDialog([&](QDialog& again) {
            lastLineShown(again);
            onNextDialog([&](QDialog& last) { lastLineShown(last); });
            click(again, "cmdWizard");
        });
        click(d, "cmdBestWizard");
    });
    // One at a time: the first two taken as proposed, the third edited, Cancel at the fourth.
    prompt.messageAnswers = {MsgResult::Yes, MsgResult::Yes, MsgResult::No, MsgResult::Cancel};
    prompt.inputAnswers = {"5", "6"};
    window.runCommand(CommandId::BeamNodes);
    // All at once: the columns x = 0, 2, 4, 6, 8, then the rows y = 0, 2.5, 5.
    EXPECT_EQ(endNodesShown, (std::vector<std::string>{"11", "11"}));
    const int16_t expected[8][2] = {{1, 7}, {2, 8}, {5, 6}, {4, 10}, {5, 11}, {1, 6}, {12, 14}, {7, 11}};
    for (int k = 1; k <= 8; ++k) {
        EXPECT_EQ(project.model().Beams[k].Node[0], expected[k - 1][0]) << k;
        EXPECT_EQ(project.model().Beams[k].Node[1], expected[k - 1][1]) << k;
    }
}

// The small floor of examples/, typed in from a new project with the editors and the
// assistants, is the floor stored there.
TEST_F(MainWindowEditors, TheExampleFloorEnteredFromNothing) {
    ASSERT_EQ(project.model().Heading.NodeCount, 50);  // the default project

    // Model sizes.
    onNextDialog([](QDialog& d) {
        const std::pair<const char*, const char*> counts[] = {{"txtNodes", "14"},     {"txtSlabs", "6"},
                                                              {"txtBeams", "8"},      {"TxtSecType", "2"},
                                                              {"txtSecTypeCol", "2"}, {"txtLineloads", "7"}};
        for (const auto& [box, n] : counts) retype(control(d, box), n);
        click(d, "cmdOK");
    });
    window.runCommand(CommandId::ControlData);
    ASSERT_EQ(project.model().Heading.NodeCount, 14);

    // Nodes.
    const char* nodes[14][2] = {{"0", "0"}, {"2", "0"}, {"4", "0"}, {"6", "0"}, {"8", "0"}, {"9.5", "0"}, {"0", "5"},
                                {"2", "5"}, {"4", "5"}, {"6", "5"}, {"8", "5"}, {"4", "2.5"}, {"6", "2.5"}, {"8", "2.5"}};
    onNextDialog([&](QDialog& d) {
        for (int i = 1; i <= 14; ++i)
            for (int c = 1; c <= 2; ++c) typeInto(d, i, c, q(nodes[i - 1][c - 1]));
        click(d, "cmdExit");
    });
    window.runCommand(CommandId::Nodes);

    // Section types: girders and secondary beams; two column sizes (default covers kept).
    onNextDialog([](QDialog& d) {
        const char* types[2][4] = {{"0.2", "0.4", "0.03", "0.03"}, {"0.15", "0.3", "0.025", "0.025"}};
        for (int i = 1; i <= 2; ++i)
            for (int c = 1; c <= 4; ++c) typeInto(d, i, c, q(types[i - 1][c - 1]));
        click(d, "cmdOK");
    });
    window.runCommand(CommandId::BeamSections);
    onNextDialog([](QDialog& d) {
        const char* types[2][2] = {{"0.2", "0.2"}, {"0.25", "0.25"}};
        for (int i = 1; i <= 2; ++i)
            for (int c = 1; c <= 2; ++c) typeInto(d, i, c, q(types[i - 1][c - 1]));
        click(d, "cmdOK");
    });
    window.runCommand(CommandId::ColumnSections);

    // Slabs: the condominium preset with no thickness, the loads and kinds that differ,
    // then the corners picked on the plan, each taken as found.
    onNextDialog([](QDialog& d) {
        auto& slabs = dynamic_cast<frmSlabs&>(d);
        slabs.cboLL->setCurrentIndex(1);
        retype(slabs.txtT, "0");
        click(d, "cmdSelect");
        for (int i = 1; i <= 6; ++i) typeInto(d, i, 5, i == 2 ? "0.05" : "0.1");
        typeInto(d, 1, 7, "0.1");
        typeInto(d, 2, 7, "0.05");
        typeInto(d, 6, 6, "0.3");
        typeInto(d, 2, 8, "2");
        click(d, "cmdWizard");
    });
    window.runCommand(CommandId::Slabs);
    prompt.messageAnswers.assign(6, MsgResult::Yes);
    const std::pair<double, double> panels[6] = {{1, 2.5}, {3, 2.5}, {5, 1.25}, {7, 1.25}, {5, 3.75}, {7, 3.75}};
    for (int i = 0; i < 5; ++i) pressPlan(panels[i].first, panels[i].second);
    bool slabsAccepted = false;
    onNextDialog([&](QDialog& d) {
        click(d, "cmdOK");
        slabsAccepted = d.result() == QDialog::Accepted;
    });
    pressPlan(panels[5].first, panels[5].second);
    EXPECT_TRUE(slabsAccepted);

    // Beam lines: one at a time, taking the proposals that match and typing the others;
    // then the section types of the secondary beams in the editor shown again.
    prompt.messageAnswers = {MsgResult::No, MsgResult::No, MsgResult::No,  MsgResult::No,
                             MsgResult::Yes, MsgResult::No, MsgResult::Yes, MsgResult::No};
    prompt.inputAnswers = {"1", "6", "7", "11", "1", "7", "3", "9", "2", "8", "4", "10"};
    onNextDialog([](QDialog& d) {
        onNextDialog([](QDialog& again) {
            for (int k = 6; k <= 8; ++k) typeInto(again, k, 3, "2");
            click(again, "cmdOK");
        });
        click(d, "cmdWizard");
    });
    window.runCommand(CommandId::BeamNodes);

    // Walls, point loads, columns.
    onNextDialog([](QDialog& d) {
        const char* walls[7][3] = {{"1", "5", "0.72"},  {"1", "7", "0.72"},   {"7", "11", "0.54"}, {"5", "11", "0.36"},
                                   {"12", "14", "0.27"}, {"5", "6", "0.15"}, {"2", "8", "0.45"}};
        for (int i = 1; i <= 7; ++i)
            for (int c = 1; c <= 3; ++c) typeInto(d, i, c, q(walls[i - 1][c - 1]));
        click(d, "cmdOK");
    });
    window.runCommand(CommandId::LineLoads);
    const int columns[6] = {1, 3, 5, 7, 9, 11};
    const char* columnLoads[6] = {"2.5", "4", "2.5", "2.5", "4", "2.5"};
    const char* columnTypes[6] = {"1", "2", "1", "1", "2", "1"};
    onNextDialog([&](QDialog& d) {
        for (int k = 0; k < 6; ++k) typeInto(d, columns[k], 5, q(columnLoads[k]));
        click(d, "cmdOK");
    });
    window.runCommand(CommandId::PointLoads);
    onNextDialog([&](QDialog& d) {
        for (int k = 0; k < 6; ++k) {
            typeInto(d, columns[k], 1, "1");
            typeInto(d, columns[k], 2, q(columnTypes[k]));
        }
        typeInto(d, 13, 1, "2");  // where the secondary beams cross, the one along y rests
        click(d, "cmdExit");
    });
    window.runCommand(CommandId::ColumnNodes);

    // Only the question boxes were shown, and the picking's closing message.
    EXPECT_EQ(messagesOtherThanQuestions(), std::vector<std::string>{"เลือกพิกัดของแผ่นพื้นครบแล้ว"});
    EXPECT_FALSE(project.results().ResultsValid);

    Project stored;
    ProjectFileNames names;
    ASSERT_TRUE(OpenProject(stored, std::string(DORVEK_TEST_DATA) + "/../../examples/smallfloor.hcd", names));
    const HeadingBlock& h = project.model().Heading;
    const HeadingBlock& sh = stored.model().Heading;
    EXPECT_EQ(std::vector<int>({h.NodeCount, h.SlabCount, h.BeamCount, h.BeamSecTypeCount, h.ColSecTypeCount,
                                h.NodeRecordCount, h.LineLoadCount}),
              std::vector<int>({sh.NodeCount, sh.SlabCount, sh.BeamCount, sh.BeamSecTypeCount, sh.ColSecTypeCount,
                                sh.NodeRecordCount, sh.LineLoadCount}));
    test::ExpectSameModelTables(project, stored);
}
