#include "common/ui/qtprompt.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace dorvek {

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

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
    bool ok = false;
    const QString s = QInputDialog::getText(parent_, title.empty() ? QApplication::applicationName() : q(title),
                                            q(prompt), QLineEdit::Normal, q(defaultText), &ok);
    if (!ok) return std::nullopt;
    return s.toStdString();
}

std::optional<std::string> QtPrompt::fileDialog(bool save, const std::string& filter,
                                                const std::string& initial) {
    QFileDialog dlg(parent_);
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dlg.setNameFilter(qtFilter(filter));
    if (!initial.empty()) dlg.selectFile(q(initial));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
    return dlg.selectedFiles().first().toStdString();
}

}  // namespace dorvek
