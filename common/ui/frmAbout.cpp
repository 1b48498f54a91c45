#include "common/ui/frmAbout.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/ui/windowutil.h"

namespace dorvek {

namespace {

constexpr int kTextWidth = 470;  // pixels; the long Thai texts wrap within it

QLabel* wrapped(const QString& text, QWidget* parent, const char* name = nullptr) {
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    l->setFixedWidth(kTextWidth);
    if (name) l->setObjectName(QString::fromLatin1(name));
    return l;
}

QGroupBox* framed(const QString& title, QWidget* parent) {
    auto* g = new QGroupBox(title, parent);
    g->setFixedWidth(kTextWidth);
    return g;
}

}  // namespace

frmAbout::frmAbout(const AboutLabels& labels, Prompt& prompt, QWidget* parent)
    : QDialog(parent), prompt_(prompt) {
    setWindowTitle(labels.Caption);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setPixmap(labels.Icon);
    picIcon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    lblTitle = wrapped(labels.Title, this, "lblTitle");
    QFont big = lblTitle->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    lblTitle->setFont(big);
    lblVersion = wrapped(labels.Version, this, "lblVersion");
    lblDescription = wrapped(labels.Description, this, "lblDescription");

    auto* developers = framed(QStringLiteral(" ผู้พัฒนา "), this);
    auto* devLayout = new QVBoxLayout(developers);
    devLayout->setSpacing(2);
    for (const QString& d : labels.Developers) {
        auto* l = new QLabel(d, developers);
        l->setWordWrap(true);
        devLayout->addWidget(l);
    }
    auto* note = framed(QStringLiteral(" หมายเหตุ "), this);
    auto* noteLabel = new QLabel(labels.Note, note);
    noteLabel->setWordWrap(true);
    (new QVBoxLayout(note))->addWidget(noteLabel);
    auto* warning = framed(QStringLiteral(" คำเตือน "), this);
    auto* warningLabel = new QLabel(labels.Warning, warning);
    warningLabel->setWordWrap(true);
    (new QVBoxLayout(warning))->addWidget(warningLabel);

    cmdOK = new QPushButton(QStringLiteral("&ออก"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdSysInfo = new QPushButton(QStringLiteral("&ข้อมูลระบบ..."), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    // Room around the Thai captions, whose marks above and below the line the
    // buttons' own size hint leaves tight.
    const int buttonWidth = std::max(cmdOK->sizeHint().width(), cmdSysInfo->sizeHint().width()) + 20;
    cmdOK->setFixedWidth(buttonWidth);
    cmdSysInfo->setFixedWidth(buttonWidth);

    auto* texts = new QVBoxLayout;
    texts->addWidget(lblTitle);
    texts->addWidget(lblVersion);
    texts->addSpacing(4);
    texts->addWidget(lblDescription);
    texts->addWidget(developers);
    texts->addWidget(note);
    texts->addWidget(warning);

    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdSysInfo);

    auto* iconColumn = new QVBoxLayout;
    iconColumn->addWidget(picIcon);
    iconColumn->addStretch();

    auto* top = new QHBoxLayout(this);
    top->addLayout(iconColumn);
    top->addSpacing(8);
    top->addLayout(texts);
    top->addSpacing(8);
    top->addLayout(buttons);
    top->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::StartSysInfo);
}

void frmAbout::StartSysInfo() { prompt_.message(kMsgNoSysInfo); }

void frmAbout::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    centreIfNormal(this);
}

}  // namespace dorvek
