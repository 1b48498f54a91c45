#include "app/MainMenu.h"

namespace dorvek {

MainMenu::MainMenu(Project& project, QWidget* parent) : QMainWindow(parent), project_(project) {
    Form_Load();
}

void MainMenu::Form_Load() {
    setWindowTitle(QStringLiteral("DORVEK-RC เวอร์ชัน 0.9"));
    SetDefaultData(project_);
    project_.ResultsValid = false;
    resize(800, 600);
}

}  // namespace dorvek
