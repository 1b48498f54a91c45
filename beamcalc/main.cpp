/*
 * Starts the Qt application with one beam model and one message prompt, both shared by the main
 * menu window, and then runs the event loop.
 */
#include <QApplication>

#include "beamcalc/beammodel.h"
#include "beamcalc/ui/MainMenu.h"
#include "common/ui/qtprompt.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Wexa_Beam"));
    dorvek::beam::Varibles beam;
    dorvek::QtPrompt prompt;
    dorvek::beam::MainMenu w(beam, prompt);
    prompt.setParent(&w);
    w.show();
    return QApplication::exec();
}
