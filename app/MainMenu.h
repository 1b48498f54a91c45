#pragma once
#include <QMainWindow>

#include "model/project.h"

namespace dorvek {

// The DORVEK-RC main window: plan canvas, menus, toolbar and status bar.
class MainMenu : public QMainWindow {
    Q_OBJECT
public:
    explicit MainMenu(Project& project, QWidget* parent = nullptr);

    Project& project() { return project_; }

private:
    void Form_Load();
    Project& project_;
};

}  // namespace dorvek
