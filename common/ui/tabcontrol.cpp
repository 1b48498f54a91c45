/*
 * Builds a tab widget with one empty page per caption, names the pages page0, page1 and so on in
 * caption order, and ignores requests to select a tab that does not exist.
 */
#include "common/ui/tabcontrol.h"

namespace dorvek {

TabControl::TabControl(const QStringList& captions, QWidget* parent) : QTabWidget(parent) {
    for (int i = 0; i < captions.size(); ++i) {
        auto* p = new QWidget;
        p->setObjectName(QStringLiteral("page%1").arg(i));
        addTab(p, captions[i]);
    }
    setCurrentIndex(0);
}

QWidget* TabControl::page(int index) const { return widget(index); }

void TabControl::setTab(int index) {
    if (index >= 0 && index < count()) setCurrentIndex(index);
}

}  // namespace dorvek
