#pragma once
// A small transparent widget that shows the axis sign on the window's own background.
#include <QWidget>

namespace dorvek {

class AxisSignView : public QWidget {
    Q_OBJECT
public:
    // The sign's corner at the widget's lower left, arrows `lengthTwips` long.
    AxisSignView(int lengthTwips, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int length_;
};

// The sign with arrows of `lengthTwips` whose corner stands at (left, top) twips of `parent`.
AxisSignView* placeAxisSign(QWidget* parent, int lengthTwips, int left, int top);

// The pile-cap result windows' sign: arrows of 600 twips from (left, top), "  Y" over the
// upright arrow and "X" by the level one.
void labelledAxisSign(QWidget* parent, int left, int top);

}  // namespace dorvek
