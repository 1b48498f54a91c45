/*
 * Lays toolbar buttons out in rows that wrap to the available width. FlowLayout owns its items,
 * and its arrange walk either places them or only measures the height they need. WrappingToolBar
 * adds a tool button for each action and a thin sunken line for each separator to that layout.
 */
#include "app/wraptoolbar.h"

#include <QFrame>
#include <QToolButton>
#include <algorithm>

namespace dorvek {

FlowLayout::~FlowLayout() {
    while (QLayoutItem* item = takeAt(0)) delete item;
}

QLayoutItem* FlowLayout::takeAt(int index) {
    if (index < 0 || index >= items_.size()) return nullptr;
    return items_.takeAt(index);
}

QSize FlowLayout::minimumSize() const {
    QSize s;
    for (const QLayoutItem* item : items_) s = s.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return s + QSize(m.left() + m.right(), m.top() + m.bottom());
}

void FlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::arrange(const QRect& rect, bool apply) const {
    const QMargins m = contentsMargins();
    const QRect area = rect.marginsRemoved(m);
    int x = area.x(), y = area.y(), rowHeight = 0;
    for (QLayoutItem* item : items_) {
        const QSize hint = item->sizeHint();
        // A new row starts only when the item would pass the right edge and the row already holds
        // something, so an item wider than the area still gets a row of its own. With items 40
        // wide, spacing 1 and width 100, the third item at x 82 wraps.
        if (x + hint.width() > area.right() + 1 && rowHeight > 0) {
            x = area.x();
            y += rowHeight + spacing();
            rowHeight = 0;
        }
        if (apply) item->setGeometry(QRect(QPoint(x, y), hint));
        x += hint.width() + spacing();
        rowHeight = std::max(rowHeight, hint.height());
    }
    // The height counts from the top of rect and includes both margins, since area starts below
    // the top margin.
    return y + rowHeight - rect.y() + m.bottom();
}

WrappingToolBar::WrappingToolBar(QWidget* parent) : QWidget(parent), flow_(new FlowLayout(this)) {
    flow_->setContentsMargins(2, 2, 2, 2);
    flow_->setSpacing(1);
    QSizePolicy p(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // heightForWidth lets a parent layout ask how tall the wrapped rows will be for a given width.
    p.setHeightForWidth(true);
    setSizePolicy(p);
}

void WrappingToolBar::addAction(QAction* action) {
    QWidget::addAction(action);
    auto* b = new QToolButton(this);
    b->setDefaultAction(action);
    b->setAutoRaise(true);
    b->setIconSize(iconSize_);
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    b->setFocusPolicy(Qt::NoFocus);
    flow_->addWidget(b);
}

void WrappingToolBar::addSeparator() {
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setFixedSize(8, iconSize_.height() + 6);
    flow_->addWidget(line);
}

}  // namespace dorvek
