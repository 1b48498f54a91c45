#pragma once
// The tab control of the dialogs: one page per caption, numbered from 0 in the order of
// the captions, the first page selected when the window opens. A window puts its frames
// and controls on page(i) as on any other widget.
#include <QStringList>
#include <QTabWidget>

namespace dorvek {

class TabControl : public QTabWidget {
    Q_OBJECT
public:
    explicit TabControl(const QStringList& captions, QWidget* parent = nullptr);

    // The page of tab `index`; null when there is no such tab.
    QWidget* page(int index) const;
    // The selected tab.
    int Tab() const { return currentIndex(); }
    // Selects tab `index`; an index without a tab leaves the selection as it is.
    void setTab(int index);
};

}  // namespace dorvek
