// The walk of the page tests: every page of the main window and every inner
// tab page of it in turn, and one report of the faults found on the way.
#pragma once

#include "toolkit/pagestrip.h"
#include "toolkit/testsupport/uitest.h"
#include "toolkit/widgets.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>

#include <functional>
#include <map>
#include <string>

namespace qv::test {

// Opens each page, and on a page with inner tabs each of their pages, and
// hands it over with the name of the state ("H 型钢 / 热轧98版").
inline void WalkPages(QWidget* window,
                      const std::function<void(QWidget* page, const std::string& state)>& visit) {
    auto* strip = window->findChild<toolkit::PageStrip*>(toolkit::U("主选择夹"));
    ASSERT_NE(strip, nullptr);
    for (int p = 0; p < strip->count(); ++p) {
        SwitchTab(strip, p);
        QWidget* page = strip->widget(p);
        const std::string pageName = strip->tabText(p).toStdString();
        const QList<QTabWidget*> innerTabs = page->findChildren<QTabWidget*>();
        if (innerTabs.isEmpty())
            visit(page, pageName);
        for (QTabWidget* tabs : innerTabs)
            for (int i = 0; i < tabs->count(); ++i) {
                SwitchTab(tabs, i);
                visit(page, pageName + " / " + tabs->tabText(i).toStdString());
            }
    }
}

// Clicks each radio of the page that a user can click, and hands over the
// state it leads to, with the radio's text.
inline void ForEachRadioMode(QWidget* page, const std::string& state,
                             const std::function<void(const std::string& mode)>& visit) {
    for (QRadioButton* radio : page->findChildren<QRadioButton*>()) {
        if (!radio->isVisible() || !radio->isEnabled())
            continue;
        Click(radio);
        visit(state + ", " + radio->text().toStdString());
    }
}

// Where a line edit draws its text: its contents less its text margins and
// the two pixels it keeps on each side.
inline QRect TextRoom(const QLineEdit* box) {
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    return contents.marginsRemoved(box->textMargins()).adjusted(2, 0, -2, 0);
}

// Each fault once, with the first state that shows it.
class FaultLog {
  public:
    void fault(const std::string& state, const std::string& what) { found.emplace(what, state); }
    const std::map<std::string, std::string>& faults() const { return found; }

  private:
    std::map<std::string, std::string> found;
};

// One failure that lists them all.
inline void ExpectNoFaults(const std::map<std::string, std::string>& faults) {
    std::string report;
    for (const auto& [fault, state] : faults)
        report += "\n  " + fault + " (" + state + ")";
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << report;
}

} // namespace qv::test
