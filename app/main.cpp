#include <QApplication>

#include "app/MainMenu.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("DORVEK-RC"));
    dorvek::Project project;
    dorvek::MainMenu w(project);
    w.show();
    return QApplication::exec();
}
