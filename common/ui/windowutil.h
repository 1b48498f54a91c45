#pragma once
#include <QWidget>

class QLineEdit;
class QPushButton;
class QHBoxLayout;

namespace dorvek {

constexpr int kTwipsPerPixel = 15;
inline int twipsToPixels(int twips) { return twips / kTwipsPerPixel; }
// A control's place given in twips: left, top, width, height.
inline QRect twipsRect(int left, int top, int width, int height) {
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

// Centres a window on its screen: left = (screen width - width) / 2 truncated, top likewise.
void centreOnScreen(QWidget* w);
// The dialogs' resize rule: centre on the screen unless minimised or maximised.
void centreIfNormal(QWidget* w);

// What a text box selects when it gets the focus (by click or by key).
enum class FocusSelection { All, ToLastNonBlank };
void selectOnFocus(QLineEdit* box, FocusSelection what);
// A text box whose whole text is selected at every click into it (and not when the
// focus arrives by key).
void selectOnClick(QLineEdit* box);

// The OK and Cancel buttons of a dialog, right-aligned in a row; OK is the default button.
QHBoxLayout* okCancelRow(QWidget* dialog, const QString& ok, const QString& cancel, QPushButton*& cmdOK,
                         QPushButton*& cmdCancel);

}  // namespace dorvek
