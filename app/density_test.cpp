#include "app/mainwindow_fixture.h"

#include "toolkit/pagestrip.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace qv::test {
namespace {

class DensityTest : public MainWindowTest {
  protected:
    QComboBox* materials() const { return find<QComboBox>("密度框"); }
    void showDensityControls() { SwitchTab(find<toolkit::PageStrip>("主选择夹"), 5); }
};

TEST_F(DensityTest, StartsOnSteelHidden) {
    EXPECT_EQ(text("密度"), QStringLiteral("7.85"));
    EXPECT_TRUE(find<QLineEdit>("密度")->isReadOnly());
    EXPECT_EQ(materials()->count(), 16);
    EXPECT_EQ(materials()->currentIndex(), 0);
    EXPECT_EQ(materials()->currentText(), QString::fromUtf8("钢材 7.85g/cm3"));
    EXPECT_EQ(materials()->itemText(1), QString::fromUtf8("灰铸铁(≤HT200) 7.2g/cm3"));
    EXPECT_EQ(materials()->itemText(15), QString::fromUtf8("锌铜合金 7.2g/cm3"));
    EXPECT_EQ(find<QLabel>("密度签")->text(), QString::fromUtf8("当前材料密度："));
    for (const char* name : {"密度", "密度框", "密度签"})
        EXPECT_FALSE(find<QWidget>(name)->isVisible()) << name;
}

TEST_F(DensityTest, PickingAMaterialWritesItsDensityAndConfirmsIt) {
    showDensityControls();
    MessageCatcher catcher;
    Pick(materials(), 14);
    Settle();
    EXPECT_EQ(text("密度"), QStringLiteral("2.71"));
    ASSERT_EQ(catcher.messages().size(), 1u);
    EXPECT_EQ(catcher.messages()[0].title, QString::fromUtf8("密度更改"));
    EXPECT_EQ(catcher.messages()[0].text,
              QString::fromUtf8("密度已成功改为{工业纯铝 2.71g/cm3}！\n当前相关数据都已重新计算！"));
    EXPECT_EQ(catcher.messages()[0].button, QString::fromUtf8("确定")) << "Qt's own button in Chinese";
}

TEST_F(DensityTest, ClosingTheListUnpickedNamesTheCurrentMaterial) {
    showDensityControls();
    MessageCatcher catcher;
    Pick(materials(), 10);
    Settle();
    catcher.clear();
    OpenAndCloseList(materials());
    Settle();
    EXPECT_EQ(text("密度"), QStringLiteral("7.93"));
    ASSERT_EQ(catcher.messages().size(), 1u);
    EXPECT_TRUE(catcher.messages()[0].text.contains(QString::fromUtf8("{不锈钢(1Cr18Ni9) 7.93g/cm3}")));
}

TEST_F(DensityTest, ASameDensityMaterialKeepsTheDensityText) {
    showDensityControls();
    MessageCatcher catcher;
    Pick(materials(), 5);
    Settle();
    EXPECT_EQ(text("密度"), QStringLiteral("7.85"));
    EXPECT_EQ(materials()->currentIndex(), 5);
    EXPECT_EQ(window->materialIndex(), 5);
}

TEST_F(DensityTest, PageChangeReturnsToSteelAndShowsControlsByPage) {
    auto* strip = find<toolkit::PageStrip>("主选择夹");
    SwitchTab(strip, 5);
    {
        MessageCatcher catcher;
        Pick(materials(), 14);
        Settle();
    }
    ASSERT_EQ(text("密度"), QStringLiteral("2.71"));
    SwitchTab(strip, 7);
    EXPECT_EQ(materials()->currentIndex(), 0);
    EXPECT_EQ(text("密度"), QStringLiteral("7.85"));
    EXPECT_TRUE(materials()->isVisible());

    const std::vector<std::pair<int, bool>> shown = {{1, false},  {2, false},  {3, false}, {4, false},
                                                     {6, true},   {9, true},   {11, true}, {13, true},
                                                     {14, false}, {15, false}, {0, false}};
    for (const auto& [page, visible] : shown) {
        SCOPED_TRACE(page);
        SwitchTab(strip, page);
        for (const char* name : {"密度", "密度框", "密度签"})
            EXPECT_EQ(find<QWidget>(name)->isVisible(), visible) << name;
    }
    EXPECT_EQ(window->focusWidget(), find<QLineEdit>("长度热H"));
}

} // namespace
} // namespace qv::test

namespace qv::test {
namespace {

TEST_F(DensityTest, AListClosedAnyOtherWayConfirmsOnceAndNeverLater) {
    showDensityControls();
    MessageCatcher catcher;
    materials()->showPopup();
    Settle();
    materials()->view()->window()->hide(); // as when the program loses the focus
    Settle();
    EXPECT_EQ(catcher.messages().size(), 1u);
    SwitchTab(find<toolkit::PageStrip>("主选择夹"), 1); // hides the box with its list long closed
    Settle();
    EXPECT_EQ(catcher.messages().size(), 1u);
}

} // namespace
} // namespace qv::test
