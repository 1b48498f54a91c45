#pragma once
// A toolbar that wraps its buttons onto further rows when the window is too narrow for
// one, so every button stays in reach at any width.
#include <QAction>
#include <QLayout>
#include <QList>
#include <QWidget>

namespace dorvek {

// Lays its items out left to right, starting a new row where the next one would not fit.
class FlowLayout : public QLayout {
public:
    explicit FlowLayout(QWidget* parent) : QLayout(parent) {}
    ~FlowLayout() override;
    void addItem(QLayoutItem* item) override { items_.append(item); }
    int count() const override { return static_cast<int>(items_.size()); }
    QLayoutItem* itemAt(int index) const override { return items_.value(index); }
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return arrange(QRect(0, 0, width, 0), false); }
    QSize minimumSize() const override;
    QSize sizeHint() const override { return minimumSize(); }
    void setGeometry(const QRect& rect) override;

private:
    int arrange(const QRect& rect, bool apply) const;
    QList<QLayoutItem*> items_;
};

class WrappingToolBar : public QWidget {
    Q_OBJECT
public:
    explicit WrappingToolBar(QWidget* parent = nullptr);
    // A button showing the action's icon and tooltip.
    void addAction(QAction* action);
    void addSeparator();
    void setIconSize(QSize size) { iconSize_ = size; }

private:
    FlowLayout* flow_;
    QSize iconSize_{24, 24};
};

}  // namespace dorvek
