#pragma once
// The toolbar's pictures, drawn for this program: one per button key.
#include <QIcon>
#include <QString>

namespace dorvek {

// The picture of the toolbar button with this key; a null icon for an unknown key.
QIcon ToolbarIcon(const QString& key);

}  // namespace dorvek
