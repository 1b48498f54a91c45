/*
 * Registers a listener that emits changed() on construction and removes it by its id on
 * destruction.
 */
#include "model/ui/modelchanges.h"

namespace dorvek {

ModelChanges::ModelChanges(const Project& project, QObject* parent)
    : QObject(parent), project_(project), id_(project.Listeners.add([this] { emit changed(); })) {}

ModelChanges::~ModelChanges() { project_.Listeners.remove(id_); }

}  // namespace dorvek
