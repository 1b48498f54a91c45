#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Wexa_Beam"));
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Wexa_Beam"));
    w.resize(800, 600);
    w.showMaximized();
    return QApplication::exec();
}
