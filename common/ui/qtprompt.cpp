#include "common/ui/qtprompt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace dorvek {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// Qt has no Thai for its own dialogs: the standard buttons and the file dialog's labels
// are set here.
const QString kOk = QStringLiteral("ตกลง");
const QString kCancel = QStringLiteral("ยกเลิก");
const QString kYes = QStringLiteral("ใช่");
const QString kNo = QStringLiteral("ไม่ใช่");

// A standard button, the English word by which a message's text may name it ("คลิก Yes")
// and its Thai caption.
struct ButtonWords {
    QMessageBox::StandardButton button;
    const char* named;
    const QString* thai;
};
const ButtonWords kButtonWords[] = {{QMessageBox::Ok, "OK", &kOk},
                                    {QMessageBox::Cancel, "Cancel", &kCancel},
                                    {QMessageBox::Yes, "Yes", &kYes},
                                    {QMessageBox::No, "No", &kNo}};

// Whether the text names the word on its own, not as a part of a longer English word.
bool names(const QString& text, const char* word) {
    const QRegularExpression re(QStringLiteral("(?<![A-Za-z])%1(?![A-Za-z])").arg(QLatin1String(word)));
    return re.match(text).hasMatch();
}

// The buttons read in Thai; a button that the text tells the user to click by its
// English word carries that word first, "Yes (ใช่)", so the text and the button agree.
void thaiButtons(QMessageBox& box, const QString& text) {
    for (const ButtonWords& w : kButtonWords)
        if (QAbstractButton* b = box.button(w.button))
            b->setText(names(text, w.named) ? QStringLiteral("%1 (%2)").arg(QLatin1String(w.named), *w.thai) : *w.thai);
}

void thaiLabels(QFileDialog& dlg, bool save) {
    dlg.setWindowTitle(save ? QStringLiteral("บันทึกแฟ้ม") : QStringLiteral("เปิดแฟ้ม"));
    dlg.setLabelText(QFileDialog::LookIn, QStringLiteral("ค้นหาใน:"));
    dlg.setLabelText(QFileDialog::FileName, QStringLiteral("ชื่อแฟ้ม:"));
    dlg.setLabelText(QFileDialog::FileType, QStringLiteral("ชนิดของแฟ้ม:"));
    dlg.setLabelText(QFileDialog::Accept, save ? QStringLiteral("บันทึก") : QStringLiteral("เปิด"));
    dlg.setLabelText(QFileDialog::Reject, kCancel);
}

}  // namespace

bool fitsFilter(const std::string& path, const std::string& filter) {
    const QString name = QFileInfo(q(path)).fileName();
    const QStringList parts = q(filter).split('|');
    for (int i = 1; i < parts.size(); i += 2)
        for (const QString& pattern : parts[i].split(';', Qt::SkipEmptyParts)) {
            const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(pattern.trimmed()));
            if (re.match(name).hasMatch()) return true;
        }
    return false;
}

QString qtFilter(const std::string& filter) {
    // Pairs of "description|pattern"; Qt shows the description, which carries the pattern.
    const QStringList parts = q(filter).split('|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString d = parts[i];
        if (!d.contains('(')) d += " (" + parts[i + 1] + ")";
        out << d;
    }
    return out.isEmpty() ? q(filter) : out.join(";;");
}

MsgResult QtPrompt::message(const std::string& text, const std::string& title, MsgIcon icon,
                            MsgButtons buttons) {
    QMessageBox box(parent_);
    box.setText(q(text));
    box.setWindowTitle(title.empty() ? QApplication::applicationName() : q(title));
    switch (icon) {
        case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
        case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
        case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
        case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    }
    switch (buttons) {
        case MsgButtons::OK: box.setStandardButtons(QMessageBox::Ok); break;
        case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        case MsgButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
    }
    thaiButtons(box, q(text));
    const int r = box.exec();
    switch (r) {
        case QMessageBox::Yes: return MsgResult::Yes;
        case QMessageBox::No: return MsgResult::No;
        case QMessageBox::Ok: return MsgResult::OK;
        default: return buttons == MsgButtons::OK ? MsgResult::OK : MsgResult::Cancel;
    }
}

std::optional<std::string> QtPrompt::input(const std::string& prompt, const std::string& title,
                                           const std::string& defaultText) {
    QInputDialog dlg(parent_);
    dlg.setWindowTitle(title.empty() ? QApplication::applicationName() : q(title));
    dlg.setLabelText(q(prompt));
    dlg.setTextValue(q(defaultText));
    dlg.setOkButtonText(kOk);
    dlg.setCancelButtonText(kCancel);
    if (dlg.exec() != QDialog::Accepted) return std::nullopt;
    return dlg.textValue().toStdString();
}

std::optional<std::string> QtPrompt::fileDialog(bool save, const std::string& filter,
                                                const std::string& initial) {
    QFileDialog dlg(parent_);
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dlg.setNameFilter(qtFilter(filter));
    thaiLabels(dlg, save);
    if (!initial.empty()) {
        // The folder of the last file always; its name only when the filter would list it.
        const QFileInfo last(q(initial));
        dlg.setDirectory(last.absolutePath());
        if (fitsFilter(initial, filter)) dlg.selectFile(last.fileName());
    }
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
    return dlg.selectedFiles().first().toStdString();
}

}  // namespace dorvek
