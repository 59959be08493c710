// The series and size lists of the H and T pages as they open.
#include "app/mainwindow_fixture.h"
#include "sections/family.h"
#include "toolkit/pagestrip.h"
#include "toolkit/widgets.h"

#include <QComboBox>
#include <QTabWidget>

namespace qv::test {
namespace {

using toolkit::U;

TEST_F(MainWindowTest, SeriesAndSizeListsOpenUnderTheirBoxWithTwentyRowsAtMost) {
    struct Edition {
        SectionFamily page;
        const char* tabs;
        int tab;
        const char* series;
        const char* sizes;
        const char* group; // one with the most sizes
    };
    const Edition editions[] = {
        {SectionFamily::HBeam, "热轧夹H", 0, "主框H98", "次框H98", "HW 400*400"},
        {SectionFamily::HBeam, "热轧夹H", 1, "主框H05", "次框H05", "HW 400*400"},
        {SectionFamily::Tee, "热轧夹T", 0, "主框T98", "次框T98", "TW 200*400"},
        {SectionFamily::Tee, "热轧夹T", 1, "主框T05", "次框T05", "TW 200*400"},
    };
    for (const Edition& edition : editions) {
        SCOPED_TRACE(edition.series);
        SwitchTab(find<toolkit::PageStrip>("主选择夹"), static_cast<int>(edition.page));
        SwitchTab(find<QTabWidget>(edition.tabs), edition.tab);
        QComboBox* series = find<QComboBox>(edition.series);
        const ShownList all = OpenList(series);
        EXPECT_GE(all.list.top(), all.box.bottom());
        EXPECT_EQ(all.rows, 20);
        EXPECT_TRUE(all.scrolls);

        Pick(series, series->findText(U(edition.group)));
        QComboBox* sizes = find<QComboBox>(edition.sizes);
        const ShownList group = OpenList(sizes);
        EXPECT_GE(group.list.top(), group.box.bottom());
        EXPECT_EQ(group.rows, sizes->count());
        EXPECT_FALSE(group.scrolls);
    }
}

} // namespace
} // namespace qv::test
