// Printing as an engineer does on a machine without a printer: the small floor opened
// from examples/, a home folder of the test's own, and the program's own print target.
// Every printout becomes a PDF in the home's Documents folder, made when it is missing;
// where it cannot be made the message names it; an earlier PDF is never written over;
// after New the files carry the new project's name.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "common/codepage.h"
#include "footing/ui/frmFootingGN.h"
#include "report/printouts.h"
#include "tests/app/smallfloor_window.h"
#include "tests/support/param_names.h"
#include "tests/support/pdf_file.h"

namespace dorvek::test {
namespace {

namespace fs = std::filesystem;

// The environment variables that say where the documents folder is, set for one test.
class HomeFolder {
public:
    explicit HomeFolder(const fs::path& home) {
        for (const char* name : {"HOME", "XDG_CONFIG_HOME"})
            if (const char* value = std::getenv(name)) saved_[name == std::string("HOME") ? 0 : 1] = value;
        setenv("HOME", home.c_str(), 1);
        unsetenv("XDG_CONFIG_HOME");  // the user-dirs file is looked for under HOME/.config
    }
    ~HomeFolder() {
        restore("HOME", saved_[0]);
        restore("XDG_CONFIG_HOME", saved_[1]);
    }
    HomeFolder(const HomeFolder&) = delete;
    HomeFolder& operator=(const HomeFolder&) = delete;

private:
    static void restore(const char* name, const std::optional<std::string>& value) {
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }
    std::optional<std::string> saved_[2];
};

class PrintingWithoutAPrinter : public SmallFloorWindow {
protected:
    void SetUp() override {
        if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a printer; no PDF is written";
    }
    std::string documents() const { return (home.path() / "Documents").string(); }
    std::string pdf(const std::string& name) const { return (home.path() / "Documents" / name).string(); }
    void printNodes() { window.menuItem(QStringLiteral("InputPrint"), 1)->trigger(); }
    const ScriptedPrompt::Asked& lastMessage() const { return prompt.asked.back(); }
    // The files of the documents folder, by name.
    std::vector<std::string> documentFiles() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(documents())) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    ScratchDir home;
    HomeFolder homeFolder{home.path()};
};

TEST_F(PrintingWithoutAPrinter, TheMissingDocumentsFolderIsMade) {
    ASSERT_FALSE(fs::exists(documents()));
    printNodes();
    const std::string file = pdf("smallfloor-nodes.pdf");
    EXPECT_EQ(fileText(file).rfind("%PDF-", 0), 0u);
    EXPECT_EQ(documentFiles(), std::vector<std::string>{"smallfloor-nodes.pdf"});
    EXPECT_EQ(lastMessage().text, std::string(kMsgWrittenAsPdf) + "\n" + file);
    EXPECT_EQ(lastMessage().icon, MsgIcon::None);
}

TEST_F(PrintingWithoutAPrinter, AnEarlierPdfIsNeverWrittenOver) {
    printNodes();
    const std::string first = fileText(pdf("smallfloor-nodes.pdf"));
    ASSERT_FALSE(first.empty());
    printNodes();
    EXPECT_EQ(lastMessage().text, std::string(kMsgWrittenAsPdf) + "\n" + pdf("smallfloor-nodes-2.pdf"));
    printNodes();
    EXPECT_EQ(lastMessage().text, std::string(kMsgWrittenAsPdf) + "\n" + pdf("smallfloor-nodes-3.pdf"));
    EXPECT_EQ(documentFiles(),
              (std::vector<std::string>{"smallfloor-nodes-2.pdf", "smallfloor-nodes-3.pdf", "smallfloor-nodes.pdf"}));
    EXPECT_EQ(fileText(pdf("smallfloor-nodes.pdf")), first);
    EXPECT_EQ(fileText(pdf("smallfloor-nodes-2.pdf")).rfind("%PDF-", 0), 0u);
}

TEST_F(PrintingWithoutAPrinter, AfterNewTheFilesCarryTheNewProjectsName) {
    prompt.messageAnswers = {MsgResult::No};  // New: the old file is not saved
    ASSERT_TRUE(window.New_Project());
    printNodes();
    EXPECT_EQ(lastMessage().text, std::string(kMsgWrittenAsPdf) + "\n" + pdf("Project01-nodes.pdf"));
    EXPECT_EQ(documentFiles(), std::vector<std::string>{"Project01-nodes.pdf"});
    // Once saved, the project's file names them again.
    prompt.fileAnswers = {std::string((home.path() / "b2.hcd").string())};
    ASSERT_TRUE(window.Save_File());
    printNodes();
    EXPECT_EQ(lastMessage().text, std::string(kMsgWrittenAsPdf) + "\n" + pdf("b2-nodes.pdf"));
}

// The project's name fills its 80 characters in Thai, 240 bytes: the file's name still
// fits within what a file name may hold.
TEST_F(PrintingWithoutAPrinter, AProjectNameOfEightyThaiLettersStillPrints) {
    prompt.messageAnswers = {MsgResult::No};
    ASSERT_TRUE(window.New_Project());
    std::string name;
    for (int k = 0; k < 80; ++k) name += "ภ";
    project.change([&](Model& m) { m.Heading.ProjectName = fixedText(name, kProjectNameLength); });
    window.menuItem(QStringLiteral("ResultPrint"), 1)->trigger();  // guarded: nothing printed
    printNodes();
    printNodes();
    ASSERT_EQ(documentFiles().size(), 2u);
    for (const std::string& file : documentFiles()) {
        EXPECT_EQ(fileText(pdf(file)).rfind("%PDF-", 0), 0u) << file;
        EXPECT_EQ(file.rfind(name.substr(0, 3 * 70), 0), 0u) << file;
    }
}

// The one-footing designer's sheets are named as the menus' printouts are.
TEST_F(PrintingWithoutAPrinter, AfterNewTheFootingSheetsCarryTheNewProjectsName) {
    prompt.messageAnswers = {MsgResult::No};
    ASSERT_TRUE(window.New_Project());
    onNextDialog([this](QDialog& d) {
        auto& designer = dynamic_cast<frmFootingGN&>(d);
        prompt.inputAnswers = {std::string("1.8"), std::string("0.15")};
        designer.cmdCompute->click();
        designer.cmdPrint->click();
        designer.cmdPrint->click();
    });
    window.menuItem(QStringLiteral("mnuFooting"), 1)->trigger();
    EXPECT_EQ(documentFiles(),
              (std::vector<std::string>{"Project01-footing-design-2.pdf", "Project01-footing-design.pdf"}));
    EXPECT_EQ(lastMessage().text, std::string(kMsgWrittenAsPdf) + "\n" + pdf("Project01-footing-design-2.pdf"));
}

struct BlockedHome {
    const char* name;
    // Makes the home (the test's folder, or a folder below it) a home whose Documents
    // folder cannot be made; returns the home to use.
    fs::path (*block)(const fs::path& scratch);
    bool needsPermissions;  // the block is a permission, which the superuser passes
};
class DocumentsCannotBeMade : public PrintingWithoutAPrinter,
                              public ::testing::WithParamInterface<BlockedHome> {};

TEST_P(DocumentsCannotBeMade, TheMessageNamesTheFolder) {
    if (GetParam().needsPermissions && ::geteuid() == 0) GTEST_SKIP() << "the superuser writes in a read-only folder";
    const fs::path blocked = GetParam().block(home.path());
    HomeFolder blockedHome(blocked);
    printNodes();
    ASSERT_EQ(prompt.messages().size(), 1u);
    EXPECT_EQ(lastMessage().text, std::string(kMsgNoPdfFolder) + "\n" + (blocked / "Documents").string());
    EXPECT_EQ(lastMessage().title, kTitleError);
    EXPECT_EQ(lastMessage().icon, MsgIcon::Critical);
    // Nothing was written anywhere in the home.
    std::vector<std::string> left;
    for (const auto& e : fs::recursive_directory_iterator(home.path())) left.push_back(e.path().string());
    EXPECT_EQ(left.size(), GetParam().needsPermissions ? 0u : 1u);
}
INSTANTIATE_TEST_SUITE_P(
    Homes, DocumentsCannotBeMade,
    ::testing::Values(
        BlockedHome{"aFileNamedDocuments",
                    [](const fs::path& h) {
                        std::ofstream(h / "Documents") << "not a folder";
                        return h;
                    },
                    false},
        BlockedHome{"aHomeBelowAFile",
                    [](const fs::path& h) {
                        std::ofstream(h / "plain") << "not a folder";
                        return h / "plain" / "home";
                    },
                    false},
        BlockedHome{"aReadOnlyHome",
                    [](const fs::path& h) {
                        fs::permissions(h, fs::perms::owner_read | fs::perms::owner_exec);
                        return h;
                    },
                    true}),
    dorvek::test::caseName);

}  // namespace
}  // namespace dorvek::test
