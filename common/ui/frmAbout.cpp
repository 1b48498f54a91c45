/*
 * Builds an About dialog from AboutLabels in three columns: the icon, the texts and the two
 * buttons. The text column holds the title, version, description and extra lines, then optional
 * framed developer, note and warning texts. The dialog's size comes either from ClientTwips or
 * from its layout, and this choice also decides whether labels get a fixed width. OK accepts the
 * dialog, and the other button shows a message through the Prompt. Every resize re-centres the
 * dialog.
 */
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

// Group boxes always take this width; plain labels take it only when no client size is given.
constexpr int kTextWidth = 470;  // pixels; the long Thai texts wrap within it

// `width` 0: as wide as the box's layout gives.
QLabel* wrapped(const QString& text, QWidget* parent, int width, const char* name = nullptr) {
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    if (width > 0) l->setFixedWidth(width);
    if (name) l->setObjectName(QString::fromLatin1(name));
    return l;
}

// The width is fixed even when ClientTwips sizes the dialog, unlike labels made with width 0.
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

    // A box of a given size wraps its texts within what its layout leaves them.
    const int textWidth = labels.ClientTwips.isValid() ? 0 : kTextWidth;
    lblTitle = wrapped(labels.Title, this, textWidth, "lblTitle");
    QFont big = lblTitle->font();
    // A positive TitlePoints selects the given face and size; otherwise the default size is
    // scaled, e.g. 8 pt becomes 12 pt.
    if (labels.TitlePoints > 0) {
        big.setFamily(labels.TitleFace);
        big.setPointSizeF(labels.TitlePoints);
    } else {
        big.setPointSizeF(big.pointSizeF() * 1.5);
    }
    big.setBold(true);
    lblTitle->setFont(big);
    lblVersion = wrapped(labels.Version, this, textWidth, "lblVersion");
    lblDescription = wrapped(labels.Description, this, textWidth, "lblDescription");

    auto* texts = new QVBoxLayout;
    texts->addWidget(lblTitle);
    if (!labels.Version.isEmpty()) texts->addWidget(lblVersion);
    texts->addSpacing(4);
    if (!labels.Description.isEmpty()) texts->addWidget(lblDescription);
    // These labels are children of the dialog even when left out of the layout. They are hidden
    // explicitly so they do not show outside it.
    lblVersion->setVisible(!labels.Version.isEmpty());
    lblDescription->setVisible(!labels.Description.isEmpty());
    // Each extra line keeps its own object name and boldness, in the order given.
    for (const AboutLine& line : labels.Lines) {
        QLabel* l = wrapped(line.Text, this, textWidth);
        l->setObjectName(line.Name);
        QFont f = l->font();
        f.setBold(line.Bold);
        l->setFont(f);
        texts->addWidget(l);
    }

    // The developers frame appears only when at least one entry is non-empty. Once it appears,
    // empty entries still get their own labels.
    const bool credits = std::any_of(labels.Developers.begin(), labels.Developers.end(),
                                     [](const QString& d) { return !d.isEmpty(); });
    if (credits) {
        auto* developers = framed(QStringLiteral(" ผู้พัฒนา "), this);
        auto* devLayout = new QVBoxLayout(developers);
        devLayout->setSpacing(2);
        for (const QString& d : labels.Developers) {
            auto* l = new QLabel(d, developers);
            l->setWordWrap(true);
            devLayout->addWidget(l);
        }
        texts->addWidget(developers);
    }
    auto framedText = [&](const char* title, const QString& text) {
        // A frame with empty text is left out entirely.
        if (text.isEmpty()) return;
        auto* frame = framed(QString::fromUtf8(title), this);
        auto* label = new QLabel(text, frame);
        label->setWordWrap(true);
        (new QVBoxLayout(frame))->addWidget(label);
        texts->addWidget(frame);
    };
    framedText(" หมายเหตุ ", labels.Note);
    framedText(" คำเตือน ", labels.Warning);
    // The stretch keeps the texts at the top when the column is taller than they need.
    texts->addStretch();

    cmdOK = new QPushButton(labels.OkCaption, this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdSysInfo = new QPushButton(labels.SysInfoCaption, this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    // Room around the Thai captions, whose marks above and below the line the
    // buttons' own size hint leaves tight.
    const int buttonWidth = std::max(cmdOK->sizeHint().width(), cmdSysInfo->sizeHint().width()) + 20;
    cmdOK->setFixedWidth(buttonWidth);
    cmdSysInfo->setFixedWidth(buttonWidth);

    auto* buttons = new QVBoxLayout;
    // The stretch before the buttons places them at the bottom of their column.
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdSysInfo);

    auto* iconColumn = new QVBoxLayout;
    iconColumn->addWidget(picIcon);
    iconColumn->addStretch();

    auto* top = new QHBoxLayout(this);
    top->addLayout(iconColumn);
    top->addSpacing(8);
    top->addLayout(texts, 1);
    top->addSpacing(8);
    top->addLayout(buttons);
    // With a valid ClientTwips the dialog is fixed at that size converted to pixels, and labels
    // wrap within the layout. Otherwise SetFixedSize makes the dialog exactly as large as its
    // contents.
    if (labels.ClientTwips.isValid())
        setFixedSize(twipsToPixels(labels.ClientTwips.width()), twipsToPixels(labels.ClientTwips.height()));
    else
        top->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::StartSysInfo);
}

// Only shows kMsgNoSysInfo; nothing is started.
void frmAbout::StartSysInfo() { prompt_.message(kMsgNoSysInfo); }

void frmAbout::resizeEvent(QResizeEvent* e) {
    // The base handling runs first, then centreIfNormal on every resize.
    QDialog::resizeEvent(e);
    centreIfNormal(this);
}

}  // namespace dorvek
