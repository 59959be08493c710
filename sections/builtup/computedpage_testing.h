// Moves shared by the widget tests of the computed section pages.
#pragma once

#include "app/mainwindow_fixture.h"
#include "sections/family.h"
#include "toolkit/pagestrip.h"
#include "toolkit/widgets.h"

#include <QComboBox>
#include <QLineEdit>

#include <initializer_list>
#include <utility>
#include <vector>

namespace qv::test {

using toolkit::U;

inline constexpr int Aluminium = 14; // "工业纯铝 2.71g/cm3"

class ComputedPageTest : public MainWindowTest {
  protected:
    QLineEdit* box(const char* name) const { return find<QLineEdit>(name); }

    void open(SectionFamily family) {
        SwitchTab(find<toolkit::PageStrip>("主选择夹"), static_cast<int>(family));
    }
    void type(std::initializer_list<std::pair<const char*, const char*>> entries) {
        for (const auto& [name, value] : entries)
            Type(box(name), U(value));
    }
    void typeAndEnter(const char* name, const char* value) {
        Type(box(name), U(value));
        PressEnter(box(name));
    }
    // Picks a material as a user does and answers the confirmation.
    void pickMaterial(int index) {
        MessageCatcher catcher;
        Pick(find<QComboBox>("密度框"), index);
        Settle();
        ASSERT_EQ(catcher.messages().size(), 1u);
        EXPECT_EQ(catcher.messages().front().title, U("密度更改"));
    }
    std::vector<QString> texts(std::initializer_list<const char*> names) const {
        std::vector<QString> out;
        for (const char* name : names)
            out.push_back(text(name));
        return out;
    }
    static std::vector<QString> expected(std::initializer_list<const char*> values) {
        std::vector<QString> out;
        for (const char* value : values)
            out.push_back(U(value));
        return out;
    }
};

} // namespace qv::test
