#pragma once
// The pictures of Wexa_Beam's toolbar buttons, drawn for this program: one per key.
#include <QIcon>
#include <QString>

namespace dorvek::beam {

// The picture of the button with this key; a null icon for an unknown key.
QIcon BeamToolbarIcon(const QString& key);

}  // namespace dorvek::beam
