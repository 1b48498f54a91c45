/*
 * Starts the program: builds one Project and one QtPrompt, lends both by reference to the main
 * menu window, and runs the event loop.
 */
#include <QApplication>

#include "app/MainMenu.h"
#include "common/ui/qtprompt.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("DORVEK-RC"));
    dorvek::Project project;
    dorvek::QtPrompt prompt;
    dorvek::MainMenu w(project, prompt);
    prompt.setParent(&w);
    w.show();
    return QApplication::exec();
}
