#pragma once
// Window routines the dialogs share: twips, centring, focus selection, title room and
// the OK and Cancel row.
#include <QObject>
#include <QWidget>
#include <functional>

class QLineEdit;
class QWindow;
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

// Tells `window` when it becomes the active window again after another window of the
// program that leaves it usable: the main window or a modeless window. Coming back from
// a message box, an input box or a file dialog (all modal), from a menu, or from a
// modal window tells nothing: a window's own message must not bring back the refresh
// that showed it. Lives as long as `window` (its parent).
class ReturnFromProgramWindow : public QObject {
    Q_OBJECT
public:
    ReturnFromProgramWindow(QWidget* window, std::function<void()> returned);

private:
    void focusWindowChanged(QWindow* now);
    QWidget* window_;
    std::function<void()> returned_;
    bool fromProgramWindow_ = false;
};

}  // namespace dorvek
