// Radios side by side keep room between the text of one and the next radio,
// on every page and in every mode.
#include "app/mainwindow_fixture.h"

#include "toolkit/pagestrip.h"

#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>

#include <string>

namespace qv::test {
namespace {

// The room between a radio's text and the radio after it.
constexpr int RadioGap = 12;

QRect SubRect(const QRadioButton* radio, QStyle::SubElement part) {
    QStyleOptionButton option;
    option.initFrom(radio);
    option.text = radio->text();
    const QRect rect = radio->style()->subElementRect(part, &option, radio);
    return rect.translated(radio->pos());
}

int TextRight(const QRadioButton* radio) {
    return SubRect(radio, QStyle::SE_RadioButtonContents).left() +
           radio->fontMetrics().horizontalAdvance(radio->text());
}

TEST_F(MainWindowTest, RadiosSideBySideKeepTwelvePixelsBetweenTextAndTheNextRadio) {
    auto* strip = find<toolkit::PageStrip>("主选择夹");
    ASSERT_NE(strip, nullptr);
    int pairs = 0;
    for (int p = 0; p < strip->count(); ++p) {
        SwitchTab(strip, p);
        QWidget* page = strip->widget(p);
        for (QTabWidget* tabs : page->findChildren<QTabWidget*>())
            SwitchTab(tabs, tabs->count() - 1); // the user-defined sections have radios too
        const QList<QRadioButton*> radios = page->findChildren<QRadioButton*>();
        for (const QRadioButton* left : radios)
            for (const QRadioButton* right : radios) {
                const bool sideBySide = left != right && left->parentWidget() == right->parentWidget() &&
                                        left->x() < right->x() &&
                                        left->geometry().top() < right->geometry().bottom() &&
                                        right->geometry().top() < left->geometry().bottom();
                if (!sideBySide)
                    continue;
                ++pairs;
                const int gap = SubRect(right, QStyle::SE_RadioButtonIndicator).left() - TextRight(left);
                EXPECT_GE(gap, RadioGap)
                    << strip->tabText(p).toStdString() << ": " << left->text().toStdString() << " to "
                    << right->text().toStdString();
            }
    }
    EXPECT_GE(pairs, 4);
}

} // namespace
} // namespace qv::test
