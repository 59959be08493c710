#include "toolkit/widgets.h"

#include "toolkit/pagestrip.h"
#include "toolkit/testsupport/uitest.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

namespace qv::test {
namespace {

// The blue top edge of the current tab.
const QColor CurrentTabMark(0x2b, 0x57, 0x97);

TEST(ContrastRatio, MatchesTheKnownFigures) {
    EXPECT_NEAR(toolkit::ContrastRatio(Qt::white, Qt::black), 21.0, 1e-9);
    EXPECT_NEAR(toolkit::ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(toolkit::ContrastRatio(QColor(0x77, 0x77, 0x77), Qt::white), 4.48, 0.01);
    // Pure red on the pale yellow of a tooltip reads too faintly.
    EXPECT_NEAR(toolkit::ContrastRatio(Qt::red, QColor(0xff, 0xff, 0xdc)), 3.92, 0.01);
}

TEST(ReadableRed, StaysRedAndReadsOnLightAndDarkGrounds) {
    for (const QColor ground : {QColor(0xff, 0xff, 0xdc), QColor(Qt::white), QColor(0xef, 0xef, 0xef),
                                QColor(0x2b, 0x2b, 0x2b), QColor(Qt::black)}) {
        SCOPED_TRACE(ground.name().toStdString());
        const QColor red = toolkit::ReadableRed(ground);
        EXPECT_GE(toolkit::ContrastRatio(red, ground), 4.5);
        EXPECT_EQ(red.red(), std::max({red.red(), red.green(), red.blue()}));
        EXPECT_GE(red.red() - red.green(), 100) << "still a red";
    }
    EXPECT_EQ(toolkit::ReadableRed(Qt::black), QColor(Qt::red)) << "pure red where it reads";
    // On a light ground no lighter red would read.
    const QColor pale(0xff, 0xff, 0xdc);
    const QColor red = toolkit::ReadableRed(pale);
    EXPECT_LT(toolkit::ContrastRatio(QColor(red.red() + 1, 0, 0), pale), 4.5);
}

// The tip as a user sees it: one line however long, in a red that reads on its ground.
TEST(RedToolTip, ShowsOnOneLineInAReadableRed) {
    QWidget widget;
    widget.resize(100, 30);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    for (const char* text :
         {"热轧、自定义截面H型钢截面特性及重量计算", "GB/T 11263-1998标准", "板材的重量计算"}) {
        SCOPED_TRACE(text);
        widget.setToolTip(toolkit::RedToolTip(QString::fromUtf8(text)));
        QToolTip::hideText();
        Settle();
        QLabel* tip = HoverToolTip(&widget);
        ASSERT_NE(tip, nullptr);
        const QFontMetrics metrics(tip->font());
        EXPECT_LT(tip->height(), 2 * metrics.height()) << "wrapped onto a second line";
        EXPECT_GE(tip->width(), metrics.horizontalAdvance(QString::fromUtf8(text)));

        const QRegularExpressionMatch colour =
            QRegularExpression(QStringLiteral("color:(#[0-9a-f]{6})")).match(widget.toolTip());
        ASSERT_TRUE(colour.hasMatch());
        const QColor ground = tip->palette().color(QPalette::Inactive, QPalette::ToolTipBase);
        EXPECT_GE(toolkit::ContrastRatio(QColor(colour.captured(1)), ground), 4.5);
    }
    QToolTip::hideText();
}

// The current inner tab alone wears the blue top edge, and a switch moves it.
TEST(InnerTabs, MarkTheCurrentTabAlone) {
    QTabWidget tabs;
    tabs.resize(192, 108);
    for (const char* caption : {"热轧98版", "热轧05版", "自定义截面"})
        tabs.addTab(new QWidget, QString::fromUtf8(caption));
    toolkit::MakeInnerTabs(&tabs);
    tabs.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabs));
    for (const int current : {0, 2, 1}) {
        SwitchTab(&tabs, current);
        const QImage bar = tabs.tabBar()->grab().toImage();
        for (int i = 0; i < tabs.count(); ++i) {
            SCOPED_TRACE("current " + std::to_string(current) + ", tab " + std::to_string(i));
            const QRect tab = tabs.tabBar()->tabRect(i);
            EXPECT_EQ(bar.pixelColor(tab.center().x(), 1) == CurrentTabMark, i == current);
        }
    }
}

// The page strip marks its current page as the inner tabs do, in either row:
// the blue top edge, raised over the others, and a gap of ground above it.
TEST(PageStrip, MarksTheCurrentPageAsTheInnerTabsDo) {
    toolkit::PageStrip strip(8);
    strip.resize(496, 312);
    for (int i = 0; i < 16; ++i)
        strip.addTab(new QWidget, QStringLiteral("P%1").arg(i), QString());
    strip.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&strip));
    for (const int current : {0, 13, 7, 8}) {
        SwitchTab(&strip, current);
        const QImage shown = strip.grab().toImage();
        const QColor ground = strip.palette().color(QPalette::Window);
        for (int i = 0; i < strip.count(); ++i) {
            SCOPED_TRACE("current " + std::to_string(current) + ", tab " + std::to_string(i));
            const QRect tab = strip.tabButton(i)->geometry();
            EXPECT_EQ(shown.pixelColor(tab.center().x(), tab.top() + 1) == CurrentTabMark, i == current);
            // The others stand lower, under a strip of ground.
            EXPECT_EQ(shown.pixelColor(tab.center().x(), tab.top()) == ground, i != current);
        }
        const QRect raised = strip.tabButton(current)->geometry();
        if (raised.top() > 0) {
            EXPECT_EQ(shown.pixelColor(raised.center().x(), raised.top() - 1), ground)
                << "the second row's current tab touches the tab above";
        }
    }
}

// An output shows a written text from its start, also when the same text is
// written again; one left editable keeps the cursor where the user types until
// the focus leaves; an input keeps the line edit's own behaviour.
TEST(Outputs, ShowTheirStartButLeaveTheUserWhereTheUserTypes) {
    QWidget window;
    window.resize(200, 60);
    auto* output = new QLineEdit(&window);
    output->setGeometry(0, 0, 40, 20);
    toolkit::MakeOutput(output);
    auto* other = new QLineEdit(&window);
    other->setGeometry(0, 30, 40, 20);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QString number = QStringLiteral("523597180244.934");
    output->setText(number);
    EXPECT_EQ(output->cursorPosition(), 0);
    output->setText(number);
    EXPECT_EQ(output->cursorPosition(), 0) << "the same text written again";

    output->setReadOnly(false);
    ClickInto(output);
    PressKey(output, Qt::Key_End);
    QTest::keyClicks(output, QStringLiteral("1"));
    EXPECT_EQ(output->text(), number + QStringLiteral("1"));
    EXPECT_EQ(output->cursorPosition(), number.size() + 1) << "the user's cursor";
    ClickInto(other);
    EXPECT_EQ(output->cursorPosition(), 0) << "the focus has left";

    toolkit::MakeInput(output);
    output->setText(number);
    EXPECT_EQ(output->cursorPosition(), number.size()) << "an input as Qt has it";
}

} // namespace
} // namespace qv::test
