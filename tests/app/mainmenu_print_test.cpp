// The print menus of the main window: each item prints its report as one job on the
// window's print target, the result items behind the results guard.
#include <gtest/gtest.h>

#include "common/recording_print_target.h"
#include "solver/run.h"
#include "tests/app/mainwindow_fixture.h"

namespace dorvek::test {
namespace {

class PrintMenus : public MainWindowTest {
protected:
    PrintMenus() {
        auto owned = std::make_unique<RecordingPrintTarget>();
        target = owned.get();
        window.setPrintTarget(std::move(owned));
    }
    // Opens the example floor as the user does, and runs the design.
    void openAndRun() {
        prompt.fileAnswers = {DORVEK_TEST_DATA "/smallfloor.hcd"};
        window.Open_File();
        ASSERT_TRUE(RunDesign(project, RunObserver{}));
    }
    std::vector<std::string> jobNames() const {
        std::vector<std::string> names;
        for (const auto& job : target->jobs()) {
            EXPECT_EQ(job.state, RecordingPrintTarget::JobState::Ended) << job.name;
            names.push_back(job.name);
        }
        return names;
    }
    RecordingPrintTarget* target = nullptr;
};

TEST_F(PrintMenus, InputItemsPrintTheirTables) {
    openAndRun();
    const std::pair<int, const char*> items[] = {{1, "ข้อมูลพิกัดจุดต่อ"},
                                                 {2, "ข้อมูลแผ่นพื้น"},
                                                 {4, "ข้อมูลคาน"},
                                                 {5, "ข้อมูลน้ำหนักผนังตามแนวคาน"},
                                                 {6, "ข้อมูลน้ำหนักกระทำที่จุดต่อ"}};
    std::vector<std::string> expected;
    for (const auto& [index, title] : items) {
        window.menuItem("InputPrint", index)->trigger();
        expected.push_back(title);
    }
    EXPECT_EQ(jobNames(), expected);
    // The header names the file that was opened.
    bool fileShown = false;
    for (const Primitive& t : target->jobs()[0].pages[0])
        fileShown = fileShown || (t.kind == Primitive::Text && t.text == "smallfloor.hcd");
    EXPECT_TRUE(fileShown);
    EXPECT_TRUE(prompt.messages().empty());
}

TEST_F(PrintMenus, InputItemsNeedNoRun) {
    window.menuItem("InputPrint", 1)->trigger();  // the default project, never saved
    EXPECT_EQ(jobNames(), std::vector<std::string>{"ข้อมูลพิกัดจุดต่อ"});
}

TEST_F(PrintMenus, AllResultsPrintFourJobsInOrder) {
    openAndRun();
    window.menuItem("ResultPrint", 6)->trigger();
    EXPECT_EQ(jobNames(),
              (std::vector<std::string>{"ผลลัพธ์พารามิเตอร์", "ผลลัพธ์แผ่นพื้น", "ข้อมูลคาน", "ผลลัพธ์เสา"}));
    for (int index = 1; index <= 4; ++index) window.menuItem("ResultPrint", index)->trigger();
    EXPECT_EQ(target->jobs().size(), 8u);
    EXPECT_TRUE(prompt.messages().empty());
}

TEST_F(PrintMenus, ResultItemsWithoutARunSayOnceAndPrintNothing) {
    for (int index : {1, 2, 3, 4, 6}) {
        prompt.asked.clear();
        window.menuItem("ResultPrint", index)->trigger();
        ASSERT_EQ(prompt.asked.size(), 1u) << index;
        EXPECT_TRUE(messageWas(0, "กรุณาคำนวณก่อนครับ", "เกิดข้อผิดพลาด", MsgIcon::Critical, MsgButtons::OK));
    }
    EXPECT_TRUE(target->jobs().empty());
}

// After New the header still names the last file opened or saved, as the file names
// do; the PDFs carry the new project's name, since no file holds it yet.
TEST_F(PrintMenus, AfterNewTheHeaderKeepsTheFileThePdfTakesTheProjectName) {
    openAndRun();
    target->printerPresent = false;
    prompt.messageAnswers = {MsgResult::No};
    ASSERT_TRUE(window.New_Project());
    window.menuItem("InputPrint", 1)->trigger();
    ASSERT_EQ(target->jobs().size(), 1u);
    bool fileShown = false;
    for (const Primitive& t : target->jobs()[0].pages[0])
        fileShown = fileShown || (t.kind == Primitive::Text && t.text == "smallfloor.hcd");
    EXPECT_TRUE(fileShown);
    EXPECT_EQ(prompt.messages().back(),
              "ไม่พบเครื่องพิมพ์ บันทึกรายงานเป็นแฟ้ม PDF ที่\n/home/user/Documents/Project01-nodes.pdf");
}

}  // namespace
}  // namespace dorvek::test
