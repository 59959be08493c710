// A window fixture for the single-list catalogue pages: opens the page and
// picks list items with the mouse, as a user does.
#pragma once

#include "app/mainwindow_fixture.h"
#include "sections/family.h"
#include "toolkit/pagestrip.h"
#include "toolkit/widgets.h"

#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include <initializer_list>
#include <vector>

namespace qv::test {

using toolkit::U;

inline std::vector<QString> Texts(std::initializer_list<const char*> texts) {
    std::vector<QString> out;
    for (const char* t : texts)
        out.push_back(U(t));
    return out;
}

class ListPageTest : public MainWindowTest {
  protected:
    explicit ListPageTest(SectionFamily family) : family(family) {}

    void SetUp() override {
        MainWindowTest::SetUp();
        if (HasFatalFailure())
            return;
        SwitchTab(find<toolkit::PageStrip>("主选择夹"), static_cast<int>(family));
    }

    QListWidget* list(const char* name) const { return find<QListWidget>(name); }
    QLineEdit* box(const char* name) const { return find<QLineEdit>(name); }
    QRadioButton* radio(const char* name) const { return find<QRadioButton>(name); }

    // A click on the item, brought into view first.
    void pickItem(const char* listName, const char* item) {
        QListWidget* l = list(listName);
        ASSERT_NE(l, nullptr);
        const QList<QListWidgetItem*> found = l->findItems(U(item), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << item;
        Pick(l, l->row(found.front()));
    }
    void typeAndEnter(const char* name, const char* value) {
        Type(box(name), U(value));
        PressEnter(box(name));
    }
    void leave(const char* name) {
        QTest::keyClick(box(name), Qt::Key_Tab);
        Settle();
    }
    std::vector<QString> texts(std::initializer_list<const char*> names) const {
        std::vector<QString> out;
        for (const char* name : names)
            out.push_back(text(name));
        return out;
    }
    QString highlighted(const char* listName) const {
        const QList<QListWidgetItem*> selected = list(listName)->selectedItems();
        return selected.isEmpty() ? QString() : selected.front()->text();
    }

  private:
    SectionFamily family;
};

} // namespace qv::test
