#pragma once
// What the two load dialogs share on screen: the schematic filling the window, the
// entry boxes it places, and the frame across the bottom with Cancel, the number of
// loads and OK. The rules are the load form's (beamcalc/loadforms.h).
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <string>
#include <vector>

#include "beamcalc/loadforms.h"
#include "common/prompt.h"

namespace dorvek {
class SurfaceCanvas;
}

namespace dorvek::beam {

class LoadDialog : public QDialog {
    Q_OBJECT
public:
    // cboPL_Click: the rows follow the combo box, laid out again.
    void cboPL_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

    SurfaceCanvas* picSketch = nullptr;
    QFrame* fraButtons = nullptr;
    QPushButton* cmdCancel = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* cboPL = nullptr;
    QPushButton* cmdOK = nullptr;

protected:
    LoadDialog(const char* caption, Prompt& prompt, QWidget* parent);

    // The boxes of `fields` columns, rows 1..5, each named `names[field]` + row.
    void makeBoxes(int fields, const std::array<const char*, 3>& names);
    // Form_Load: the combo box on the form's rows, then the layout.
    void Form_Load();
    // The form's layout on the schematic; the boxes it names shown where it places them.
    void showBoxes(const std::vector<EntryBox>& boxes);

    // The form behind the dialog.
    virtual void setRows(int rows) = 0;
    virtual int rows() const = 0;
    virtual std::vector<EntryBox> plot(Surface& s) = 0;
    virtual void change(int field, int row, const std::string& text) = 0;
    virtual bool ok(Prompt& prompt) = 0;
    virtual void cancel() = 0;
    virtual void restore() = 0;

    // Closed by the title bar or Esc: the span's loads as they were.
    void reject() override;
    void resizeEvent(QResizeEvent* e) override;

    std::array<std::array<QLineEdit*, kMaxLoadRows + 1>, 3> boxes_{};
    Prompt& prompt_;

private:
    bool laying_ = false;
};

// A load dialog on its form.
template <class Form>
class LoadDialogOf : public LoadDialog {
public:
    const Form& form() const { return form_; }

protected:
    LoadDialogOf(const char* caption, Varibles& v, int span, Prompt& prompt, QWidget* parent)
        : LoadDialog(caption, prompt, parent), form_(v, span) {}

    void setRows(int rows) override { form_.setRowCount(rows); }
    int rows() const override { return form_.RowCount(); }
    std::vector<EntryBox> plot(Surface& s) override { return form_.Plot(s); }
    void change(int field, int row, const std::string& text) override { form_.Change(field, row, text); }
    bool ok(Prompt& prompt) override { return form_.OK(prompt); }
    void cancel() override { form_.Cancel(); }
    void restore() override { form_.Restore(); }

    Form form_;
};

// The uniform loads of one span: w, a and c per row, selected whole when the focus
// arrives.
class frmUloadNew : public LoadDialogOf<UniformLoadForm> {
    Q_OBJECT
public:
    frmUloadNew(Varibles& v, int span, Prompt& prompt, QWidget* parent = nullptr);

    // The layout and schematic for the rows shown.
    void PlotUniformLoad();

    std::array<QLineEdit*, kMaxLoadRows + 1>& txtP = boxes_[UniformLoadForm::W];
    std::array<QLineEdit*, kMaxLoadRows + 1>& txtA = boxes_[UniformLoadForm::A];
    std::array<QLineEdit*, kMaxLoadRows + 1>& txtC = boxes_[UniformLoadForm::C];
};

// The point loads of one span: P and d per row, selected whole at every click.
class frmPload : public LoadDialogOf<PointLoadForm> {
    Q_OBJECT
public:
    frmPload(Varibles& v, int span, Prompt& prompt, QWidget* parent = nullptr);

    void PlotPointload();

    std::array<QLineEdit*, kMaxLoadRows + 1>& txtP = boxes_[PointLoadForm::P];
    std::array<QLineEdit*, kMaxLoadRows + 1>& txtD = boxes_[PointLoadForm::D];
};

}  // namespace dorvek::beam
