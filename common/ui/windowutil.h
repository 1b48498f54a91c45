#pragma once
// Window routines the dialogs share: twips, centring, focus selection, title room and
// the OK and Cancel row.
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

// The 8-point dialog font of the windows laid out in twips, for the window and its controls.
void useDialogFont(QWidget* w);

// What a text box selects when it gets the focus (by click or by key).
enum class FocusSelection { All, ToLastNonBlank };
void selectOnFocus(QLineEdit* box, FocusSelection what);
// A text box whose whole text is selected at every click into it (and not when the
// focus arrives by key).
void selectOnClick(QLineEdit* box);

// The width a window needs for its title on a desktop: the title in bold, a quarter larger
// than the window's own font, and room for the window icon and the close button, px.
int titleWidth(const QWidget* w);

// The OK and Cancel buttons of a dialog, right-aligned in a row; OK is the default button.
QHBoxLayout* okCancelRow(QWidget* dialog, const QString& ok, const QString& cancel, QPushButton*& cmdOK,
                         QPushButton*& cmdCancel);

}  // namespace dorvek
