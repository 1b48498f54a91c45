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

}  // namespace dorvek
