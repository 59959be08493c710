// The print preview as it opens, on a desktop screen and on one at twice the scale.
#include "app/mainwindow_fixture.h"
#include "report/reportpanel.h"
#include "toolkit/widgets.h"

#include <QAction>
#include <QFontInfo>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTreeWidget>

namespace qv::test {
namespace {

using toolkit::U;

class SummaryPreviewTest : public MainWindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(SummaryPreviewTest, OpensReadableWithinTheScreen) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_GT(screens.size(), GetParam());
    QScreen* screen = screens[GetParam()];
    window->move(screen->availableGeometry().topLeft() + QPoint(40, 40));
    Settle();
    ASSERT_EQ(window->screen(), screen);
    unfold();
    auto* list = find<QTreeWidget>("报表框");
    for (int i = 0; i < 30; ++i)
        list->addTopLevelItem(new MaterialLine(
            {QStringLiteral("HW 100*100(98版)"), QStringLiteral("6m"), QStringLiteral("103.2"), U("铸钢")}));
    Click(find<QPushButton>("全部汇总"));
    const auto* grid = find<QTableWidget>("汇总表");

    OnNextDialog check([&](QDialog* opened) {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(opened);
        ASSERT_NE(dialog, nullptr);
        const QRect free = screen->availableGeometry();
        EXPECT_TRUE(free.contains(dialog->frameGeometry())) << "within the screen";
        const double share = static_cast<double>(dialog->width()) * dialog->height() /
                             (static_cast<double>(free.width()) * free.height());
        EXPECT_NEAR(share, 0.75, 0.03) << "three quarters of the screen's area";
        auto* preview = dialog->findChild<QPrintPreviewWidget*>();
        ASSERT_NE(preview, nullptr);
        // The lines (10.5 pt on paper) at least as large as the grid's.
        const double linePixels = 10.5 / 72 * preview->logicalDpiY() * preview->zoomFactor();
        EXPECT_GE(linePixels, QFontInfo(grid->font()).pixelSize());
        EXPECT_LE(linePixels, QFontInfo(grid->font()).pixelSize() * 2.5);
        const QAction* fitWidth = dialog->findChild<QAction*>(QStringLiteral("fitWidthAction"));
        ASSERT_NE(fitWidth, nullptr);
        EXPECT_EQ(fitWidth->isChecked(), preview->zoomMode() == QPrintPreviewWidget::FitToWidth);
        RecordProperty("zoom", QString::number(preview->zoomFactor()).toStdString());
    });
    Click(find<QPushButton>("打印预览"));
    EXPECT_TRUE(check.ran());
}

INSTANTIATE_TEST_SUITE_P(Screens, SummaryPreviewTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("Desk") : std::string("Doubled");
                         });

} // namespace
} // namespace qv::test
