#pragma once
// Wexa_Beam's help window: the fixed text on what the program is for, its limits and
// the steps of use, filled afresh at every opening.
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>

namespace dorvek::beam {

inline constexpr const char* kHelpCaption = " ข้อแนะนำ";

class frmHelp : public QDialog {
    Q_OBJECT
public:
    explicit frmHelp(QWidget* parent = nullptr);

    QPlainTextEdit* txtHelp = nullptr;
    QPushButton* cmdExit = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void Form_Load();
};

}  // namespace dorvek::beam
