// Every page's pieces through "添加汇总项(&A)": which fields make the line,
// which inputs must not be zero, and where the material goes as remark.
#include "app/mainwindow_fixture.h"
#include "toolkit/pagestrip.h"
#include "toolkit/widgets.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

#include <functional>

namespace qv::test {
namespace {

using toolkit::U;

class AddRulesTest : public MainWindowTest {
  public:
    using MainWindowTest::find;
    void open(int page) { SwitchTab(find<toolkit::PageStrip>("主选择夹"), page); }
    void type(const char* name, const char* value) { TypeText(window, name, U(value)); }
    void click(const char* radio) { Click(find<QRadioButton>(radio)); }
    void pickItem(const char* listName, int row) {
        auto* list = find<QListWidget>(listName);
        QListWidgetItem* item = list->item(row);
        list->scrollToItem(item);
        Settle();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
        Settle();
    }
    void pickCombo(const char* name, int index) { Pick(find<QComboBox>(name), index); }
    void pickMaterial(int index) {
        MessageCatcher catcher;
        Pick(find<QComboBox>("密度框"), index);
    }
    // Adds the current piece; returns the messages shown.
    std::size_t add() {
        MessageCatcher catcher;
        Click(find<QPushButton>("添加汇总"));
        return catcher.messages().size();
    }
    std::vector<QString> line(int row) const {
        const QTreeWidgetItem* item = find<QTreeWidget>("报表框")->topLevelItem(row);
        if (!item)
            return {};
        return {item->text(0), item->text(1), item->text(2), item->text(3)};
    }
};

struct Piece {
    const char* name;
    int page;
    std::function<void(AddRulesTest&)> fill;
    const char* specField;
    const char* weightField;
    const char* size; // the calculation size column
    bool remark;
};

// Material 10, "不锈钢(1Cr18Ni9)", goes on every line whose weight follows the density.
const Piece Pieces[] = {
    {"IBeam", 1,
     [](AddRulesTest& t) {
         t.pickItem("普工表", 0);
         t.type("计算长度I", "6");
     },
     "型材规格I", "重量总计I", "6m", false},
    {"Channel", 2,
     [](AddRulesTest& t) {
         t.pickItem("普槽表", 2);
         t.type("计算长度C", "2.5");
     },
     "型材规格C", "重量总计C", "2.5m", false},
    {"Angle", 3,
     [](AddRulesTest& t) {
         t.pickItem("等角表", 0);
         t.type("计算长度L", "3");
     },
     "型材规格L", "重量总计L", "3m", false},
    {"Rail", 15,
     [](AddRulesTest& t) {
         t.pickItem("轨道表", 1);
         t.type("轨道长度", "12");
     },
     "型材规格轨道", "轨道重量", "12m", false},
    {"TeeCatalogue", 4,
     [](AddRulesTest& t) {
         t.pickCombo("主框T98", 0);
         t.type("长度T", "1+5");
     },
     "型材规格T", "重量T", "6m", false},
    {"TeeUser", 4,
     [](AddRulesTest& t) {
         SwitchTab(t.find<QTabWidget>("热轧夹T"), 2);
         t.pickMaterial(10);
         t.type("热轧高度T", "200");
         t.type("热轧宽度T", "100");
         t.type("热轧腹板T", "8");
         t.type("热轧翼缘T", "12");
         t.type("长度T", "3");
     },
     "型材规格T", "重量T", "3m", true},
    {"Box", 5,
     [](AddRulesTest& t) {
         t.pickMaterial(10);
         t.type("高度X", "400");
         t.type("宽度X", "300");
         t.type("腹板X", "10");
         t.type("翼缘X", "16");
         t.type("长度X", "6");
     },
     "型材规格X", "重量X", "6m", true},
    {"Cross", 6,
     [](AddRulesTest& t) {
         t.pickMaterial(10);
         t.type("高度S", "300");
         t.type("宽度S", "200");
         t.type("腹板S", "10");
         t.type("翼缘S", "12");
         t.type("长度S", "2");
     },
     "型材规格S", "重量S", "2m", true},
    {"CSection", 7,
     [](AddRulesTest& t) {
         t.pickMaterial(10);
         t.type("高度CC", "160");
         t.type("宽度CC", "60");
         t.type("折角CC", "20");
         t.type("壁厚CC", "3");
         t.type("长度CC", "6");
     },
     "型材规格CC", "重量CC", "6m", true},
    {"ZSection", 8,
     [](AddRulesTest& t) {
         t.pickMaterial(10);
         t.type("高度Z", "160");
         t.type("宽度Z", "60");
         t.type("折角Z", "20");
         t.type("壁厚Z", "3");
         t.type("长度Z", "6");
     },
     "型材规格Z", "重量Z", "6m", true},
    {"Tube", 9,
     [](AddRulesTest& t) {
         t.pickMaterial(10);
         t.type("圆管D", "89");
         t.type("圆管T", "4");
         t.type("圆管长度", "6");
     },
     "型材规格Y", "圆管重量", "6m", true},
    {"Bar", 10,
     [](AddRulesTest& t) {
         t.pickMaterial(10);
         t.type("圆钢D", "20");
         t.type("圆钢长度", "6");
     },
     "型材规格G", "圆钢重量", "6m", true},
    {"PlateLengthWidth", 11,
     [](AddRulesTest& t) {
         t.pickMaterial(10);
         t.type("普板厚", "10");
         t.type("普板长", "2000");
         t.type("普板宽", "1000");
     },
     "型材规格普板", "普板重量", "2㎡", true},
    {"PlateArea", 11,
     [](AddRulesTest& t) {
         t.click("普板面积模式");
         t.pickMaterial(10);
         t.type("普板厚", "10");
         t.type("普板面积", "1500000");
     },
     "型材规格普板", "普板重量", "1.5㎡", true},
    {"RectTube", 12,
     [](AddRulesTest& t) {
         t.pickMaterial(10);
         t.type("矩形高", "100");
         t.type("矩形宽", "50");
         t.type("矩形厚", "4");
         t.type("矩形长度", "6");
     },
     "型材规格矩形", "矩形重量", "6m", true},
    {"SolidSphere", 13,
     [](AddRulesTest& t) {
         t.pickMaterial(10);
         t.type("球直径", "100");
     },
     "型材规格球", "球重量", "", true},
    {"HollowSphere", 13,
     [](AddRulesTest& t) {
         t.click("空心球");
         t.pickMaterial(10);
         t.type("球直径", "100");
         t.type("空心球厚", "10");
     },
     "型材规格球", "球重量", "", true},
    {"ChequeredLengthWidth", 14,
     [](AddRulesTest& t) {
         t.type("花纹长", "2000");
         t.type("花纹宽", "1000");
         t.pickCombo("圆豆板表", 0);
     },
     "型材规格花纹", "花纹重量", "2㎡", false},
    {"ChequeredArea", 14,
     [](AddRulesTest& t) {
         t.click("花纹面积模式");
         t.type("花纹面积", "2500000");
         t.pickCombo("圆豆板表", 1);
     },
     "型材规格花纹", "花纹重量", "2.5㎡", false},
};

TEST_F(AddRulesTest, EveryPageAddsItsPieceFromItsOwnFields) {
    for (const Piece& piece : Pieces) {
        SCOPED_TRACE(piece.name);
        open(0);
        open(piece.page);
        piece.fill(*this);
        find<QTreeWidget>("报表框")->clear();
        ASSERT_EQ(add(), 0u) << "refused";
        const QString spec = text(piece.specField);
        const QString weight = text(piece.weightField);
        EXPECT_FALSE(spec.isEmpty());
        EXPECT_FALSE(weight.isEmpty());
        EXPECT_EQ(line(0), (std::vector<QString>{spec, U(piece.size), weight,
                                                 piece.remark ? U("不锈钢(1Cr18Ni9)") : QString()}));
    }
}

struct Refusal {
    const char* name;
    int page;
    std::function<void(AddRulesTest&)> fill;
    bool refused;
};

const Refusal Refusals[] = {
    {"CatalogueWithoutPick", 1, [](AddRulesTest& t) { t.type("计算长度I", "6"); }, true},
    {"PlateOfThicknessZero", 11,
     [](AddRulesTest& t) {
         t.type("普板厚", "0");
         t.type("普板长", "2000");
         t.type("普板宽", "1000");
     },
     true},
    {"SolidSphereOfDiameterTextZero", 13, [](AddRulesTest& t) { t.type("球直径", "0"); }, true},
    {"SolidSphereOfDiameterZeroPointZero", 13, [](AddRulesTest& t) { t.type("球直径", "0.0"); }, false},
    {"HollowSphereWithoutWall", 13,
     [](AddRulesTest& t) {
         t.click("空心球");
         t.type("球直径", "100");
     },
     true},
    {"UnequalCrossWithoutSecondArm", 6,
     [](AddRulesTest& t) {
         t.click("不对称十字型");
         t.type("高度S", "300");
         t.type("宽度S", "200");
         t.type("腹板S", "10");
         t.type("翼缘S", "12");
         t.type("高度S1", "200");
         t.type("宽度S1", "100");
         t.type("腹板S1", "8");
         t.type("长度S", "2");
     },
     true},
    {"SymmetricCrossIgnoresTheSecondArm", 6,
     [](AddRulesTest& t) {
         t.type("高度S", "300");
         t.type("宽度S", "200");
         t.type("腹板S", "10");
         t.type("翼缘S", "12");
         t.type("长度S", "2");
     },
     false},
    {"ChequeredWithoutThickness", 14,
     [](AddRulesTest& t) {
         t.type("花纹长", "2000");
         t.type("花纹宽", "1000");
     },
     true},
    {"BoxWithAZeroDimension", 5,
     [](AddRulesTest& t) {
         t.type("高度X", "400");
         t.type("宽度X", "300");
         t.type("腹板X", "0");
         t.type("翼缘X", "16");
         t.type("长度X", "6");
     },
     true},
};

TEST_F(AddRulesTest, IncompletePiecesAreRefused) {
    for (const Refusal& refusal : Refusals) {
        SCOPED_TRACE(refusal.name);
        delete MainWindow::Instance(); // a clean window for each case
        window = MainWindow::Load();
        Settle();
        QApplication::setActiveWindow(window);
        Settle();
        open(refusal.page);
        refusal.fill(*this);
        EXPECT_EQ(add(), refusal.refused ? 1u : 0u);
        EXPECT_EQ(find<QTreeWidget>("报表框")->topLevelItemCount(), refusal.refused ? 0 : 1);
    }
}

} // namespace
} // namespace qv::test
