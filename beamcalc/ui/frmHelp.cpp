/*
 * Builds a fixed-size help window in twips with a scrolling text box and an exit button that
 * accepts the dialog. The text is loaded from BeamHelpText when the window is constructed.
 */
#include "beamcalc/ui/frmHelp.h"

#include "beamcalc/helptext.h"
#include "common/ui/windowutil.h"

namespace dorvek::beam {

frmHelp::frmHelp(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QString::fromUtf8(kHelpCaption));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(twipsRect(0, 0, 8565, 6120).size());
    txtHelp = new QPlainTextEdit(this);
    txtHelp->setObjectName(QStringLiteral("txtHelp"));
    txtHelp->setGeometry(twipsRect(120, 120, 8295, 5415));
    // The vertical bar always shows and there is no horizontal bar, so the text relies on the
    // editor's default wrapping at the box width.
    txtHelp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtHelp->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cmdExit = new QPushButton(QString::fromUtf8("&ออก"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdExit->setGeometry(twipsRect(7200, 5640, 1215, 375));
    setTabOrder(txtHelp, cmdExit);
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::accept);
    Form_Load();
}

void frmHelp::Form_Load() {
    // The box breaks its lines at line feeds; the text's CR LF are one break each.
    txtHelp->setPlainText(QString::fromStdString(BeamHelpText()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // The focus starts in the text, so the keys scroll it at once.
    txtHelp->setFocus();
}

void frmHelp::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    centreIfNormal(this);
}

}  // namespace dorvek::beam
