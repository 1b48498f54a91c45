// The dialogs' tab control: pages in caption order, the first selected at the start,
// a page's controls shown only while its tab is selected, whether chosen by code or by
// a click on the tab.
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTabBar>

#include <gtest/gtest.h>

#include "common/ui/tabcontrol.h"

using namespace dorvek;

namespace {

const QStringList kCaptions = {QStringLiteral("สมบัติของวัสดุ"), QStringLiteral("แผ่นพื้น"),
                               QStringLiteral("คาน"), QStringLiteral("เสา")};

void clickTab(QTabBar* bar, int index) {
    const QPointF at(bar->tabRect(index).center());
    QMouseEvent press(QEvent::MouseButtonPress, at, bar->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(bar, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, bar->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(bar, &release);
}

TEST(TabControl, PagesFollowTheCaptionsAndTheFirstIsSelected) {
    TabControl tabs(kCaptions);
    ASSERT_EQ(tabs.count(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(tabs.tabText(i), kCaptions[i]) << i;
        ASSERT_NE(tabs.page(i), nullptr) << i;
    }
    EXPECT_EQ(tabs.Tab(), 0);
    EXPECT_EQ(tabs.page(4), nullptr);
    EXPECT_EQ(tabs.page(-1), nullptr);
}

TEST(TabControl, AControlOnAPageShowsOnlyWithItsTab) {
    TabControl tabs(kCaptions);
    auto* onFirst = new QLabel(QStringLiteral("a"), tabs.page(0));
    auto* onThird = new QLabel(QStringLiteral("c"), tabs.page(2));
    tabs.resize(400, 200);
    tabs.show();
    QApplication::processEvents();
    EXPECT_TRUE(onFirst->isVisible());
    EXPECT_FALSE(onThird->isVisible());

    clickTab(tabs.tabBar(), 2);
    EXPECT_EQ(tabs.Tab(), 2);
    EXPECT_FALSE(onFirst->isVisible());
    EXPECT_TRUE(onThird->isVisible());

    tabs.setTab(0);
    EXPECT_TRUE(onFirst->isVisible());
    EXPECT_FALSE(onThird->isVisible());

    tabs.setTab(7);  // no such tab: the selection stays
    EXPECT_EQ(tabs.Tab(), 0);
}

}  // namespace
