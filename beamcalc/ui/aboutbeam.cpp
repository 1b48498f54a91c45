/*
 * Fills in what the shared About routine shows for Wexa_Beam: its captions, the title font, three
 * text lines, the button captions and the client size in twips. The icon is the Calculate toolbar
 * drawing at 48 pixels.
 */
#include "beamcalc/ui/aboutbeam.h"

#include "beamcalc/ui/toolbaricons.h"

namespace dorvek::beam {

AboutLabels BeamAboutLabels() {
    AboutLabels a;
    a.Caption = QStringLiteral("Wexa_Beam version 1.00");
    // The key must match one of the toolbar painters, since an unknown key gives an empty icon and
    // so an empty pixmap.
    a.Icon = BeamToolbarIcon(QStringLiteral("Calculate")).pixmap(48, 48);
    a.Title = QStringLiteral("Wexa_Beam 1.10");
    a.TitleFace = QStringLiteral("MS Sans Serif");
    a.TitlePoints = 14.25;
    // Each line pairs a control name with its text; only the disclaimer heading carries the third
    // member, set true.
    a.Lines = {
        {QStringLiteral("Label1"), QStringLiteral("Free Application Software for Beam Analysis")},
        {QStringLiteral("Label2"), QStringLiteral("Disclaimer : "), true},
        {QStringLiteral("lblDisclaimer"),
         QStringLiteral("The information produced by this software must be checked by user. The engineer must "
                        "independently verify the results for the information that is used.")},
    };
    a.OkCaption = QStringLiteral("OK");
    a.SysInfoCaption = QStringLiteral("Systen Info..");
    a.ClientTwips = QSize(8925, 4230);
    return a;
}

}  // namespace dorvek::beam
