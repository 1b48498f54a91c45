#pragma once
#include <QWidget>

namespace dorvek {

constexpr int kTwipsPerPixel = 15;
inline int twipsToPixels(int twips) { return twips / kTwipsPerPixel; }

// Centres a window on its screen: left = (screen width - width) / 2 truncated, top likewise.
void centreOnScreen(QWidget* w);

}  // namespace dorvek
