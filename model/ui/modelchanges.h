#pragma once
// The Qt side of the change door: a window that shows or edits the model subscribes with
// a ModelChanges object and refreshes or closes itself on its changed() signal.
#include <QObject>

#include "model/project.h"

namespace dorvek {

// Emits changed() after every change through the project's door and every run, until it is destroyed (it
// takes itself off the project's listeners then). The project must outlive it: give it
// the window as parent.
class ModelChanges : public QObject {
    Q_OBJECT
public:
    explicit ModelChanges(const Project& project, QObject* parent = nullptr);
    ~ModelChanges() override;

signals:
    void changed();

private:
    const Project& project_;
    ChangeListeners::Id id_;
};

}  // namespace dorvek
