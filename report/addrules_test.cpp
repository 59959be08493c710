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
#include <QTableWidget>
#include <QTreeWidget>

#include <algorithm>
#include <functional>
#include <string>

namespace qv::test {
namespace {

using toolkit::U;

class AddRulesTest : public MainWindowTest {
  public:
    using MainWindowTest::find;
    void open(int page) { SwitchTab(find<toolkit::PageStrip>("主选择夹"), page); }
    void type(const char* name, const char* value) { TypeText(window, name, U(value)); }
    void click(const char* radio) { Click(find<QRadioButton>(radio)); }
    void pickItem(const char* listName, int row) { Pick(find<QListWidget>(listName), row); }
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
    const char* length; // the box typed last: the length, a plate size or the diameter
};

// Material 10, "不锈钢(1Cr18Ni9)", goes on every line whose weight follows the density.
const Piece Pieces[] = {
    {"HCatalogue", 0,
     [](AddRulesTest& t) {
         auto* series = t.find<QComboBox>("主框H98");
         Pick(series, series->findText(U("HW 100*100")));
         t.type("长度热H", "6");
     },
     "型材规格H", "重量热H", "6m", false, "长度热H"},
    {"HUser", 0,
     [](AddRulesTest& t) {
         SwitchTab(t.find<QTabWidget>("热轧夹H"), 2);
         t.pickMaterial(10);
         t.type("定义高H", "200");
         t.type("定义宽H", "100");
         t.type("定义腹板H", "6");
         t.type("定义翼缘H", "10");
         t.type("定义长度H", "6");
     },
     "自定义截面H", "定义重量H", "6m", true, "定义长度H"},
    {"IBeam", 1,
     [](AddRulesTest& t) {
         t.pickItem("普工表", 0);
         t.type("计算长度I", "6");
     },
     "型材规格I", "重量总计I", "6m", false, "计算长度I"},
    {"Channel", 2,
     [](AddRulesTest& t) {
         t.pickItem("普槽表", 2);
         t.type("计算长度C", "2.5");
     },
     "型材规格C", "重量总计C", "2.5m", false, "计算长度C"},
    {"Angle", 3,
     [](AddRulesTest& t) {
         t.pickItem("等角表", 0);
         t.type("计算长度L", "3");
     },
     "型材规格L", "重量总计L", "3m", false, "计算长度L"},
    {"Rail", 15,
     [](AddRulesTest& t) {
         t.pickItem("轨道表", 1);
         t.type("轨道长度", "12");
     },
     "型材规格轨道", "轨道重量", "12m", false, "轨道长度"},
    {"TeeCatalogue", 4,
     [](AddRulesTest& t) {
         t.pickCombo("主框T98", 0);
         t.type("长度T", "1+5");
     },
     "型材规格T", "重量T", "6m", false, "长度T"},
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
     "型材规格T", "重量T", "3m", true, "长度T"},
    {"Box", 5,
     [](AddRulesTest& t) {
         t.pickMaterial(10);
         t.type("高度X", "400");
         t.type("宽度X", "300");
         t.type("腹板X", "10");
         t.type("翼缘X", "16");
         t.type("长度X", "6");
     },
     "型材规格X", "重量X", "6m", true, "长度X"},
    {"Cross", 6,
     [](AddRulesTest& t) {
         t.pickMaterial(10);
         t.type("高度S", "300");
         t.type("宽度S", "200");
         t.type("腹板S", "10");
         t.type("翼缘S", "12");
         t.type("长度S", "2");
     },
     "型材规格S", "重量S", "2m", true, "长度S"},
    {"CSection", 7,
     [](AddRulesTest& t) {
         t.pickMaterial(10);
         t.type("高度CC", "160");
         t.type("宽度CC", "60");
         t.type("折角CC", "20");
         t.type("壁厚CC", "3");
         t.type("长度CC", "6");
     },
     "型材规格CC", "重量CC", "6m", true, "长度CC"},
    {"ZSection", 8,
     [](AddRulesTest& t) {
         t.pickMaterial(10);
         t.type("高度Z", "160");
         t.type("宽度Z", "60");
         t.type("折角Z", "20");
         t.type("壁厚Z", "3");
         t.type("长度Z", "6");
     },
     "型材规格Z", "重量Z", "6m", true, "长度Z"},
    {"Tube", 9,
     [](AddRulesTest& t) {
         t.pickMaterial(10);
         t.type("圆管D", "89");
         t.type("圆管T", "4");
         t.type("圆管长度", "6");
     },
     "型材规格Y", "圆管重量", "6m", true, "圆管长度"},
    {"Bar", 10,
     [](AddRulesTest& t) {
         t.pickMaterial(10);
         t.type("圆钢D", "20");
         t.type("圆钢长度", "6");
     },
     "型材规格G", "圆钢重量", "6m", true, "圆钢长度"},
    {"PlateLengthWidth", 11,
     [](AddRulesTest& t) {
         t.pickMaterial(10);
         t.type("普板厚", "10");
         t.type("普板长", "2000");
         t.type("普板宽", "1000");
     },
     "型材规格普板", "普板重量", "2㎡", true, "普板宽"},
    {"PlateArea", 11,
     [](AddRulesTest& t) {
         t.click("普板面积模式");
         t.pickMaterial(10);
         t.type("普板厚", "10");
         t.type("普板面积", "1500000");
     },
     "型材规格普板", "普板重量", "1.5㎡", true, "普板面积"},
    {"RectTube", 12,
     [](AddRulesTest& t) {
         t.pickMaterial(10);
         t.type("矩形高", "100");
         t.type("矩形宽", "50");
         t.type("矩形厚", "4");
         t.type("矩形长度", "6");
     },
     "型材规格矩形", "矩形重量", "6m", true, "矩形长度"},
    {"SolidSphere", 13,
     [](AddRulesTest& t) {
         t.pickMaterial(10);
         t.type("球直径", "100");
     },
     "型材规格球", "球重量", "", true, "球直径"},
    {"HollowSphere", 13,
     [](AddRulesTest& t) {
         t.click("空心球");
         t.pickMaterial(10);
         t.type("球直径", "100");
         t.type("空心球厚", "10");
     },
     "型材规格球", "球重量", "", true, "空心球厚"},
    {"ChequeredLengthWidth", 14,
     [](AddRulesTest& t) {
         t.type("花纹长", "2000");
         t.type("花纹宽", "1000");
         t.pickCombo("圆豆板表", 0);
     },
     "型材规格花纹", "花纹重量", "2㎡", false, "花纹宽"},
    {"ChequeredArea", 14,
     [](AddRulesTest& t) {
         t.click("花纹面积模式");
         t.type("花纹面积", "2500000");
         t.pickCombo("圆豆板表", 1);
     },
     "型材规格花纹", "花纹重量", "2.5㎡", false, "花纹面积"},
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

// Alt+A leaves the focus in the box just typed into: the box's edit must be
// committed first, as when a click on the button takes the focus away, or the
// line carries the size of one piece and the weight of another.
TEST_F(AddRulesTest, AltAAddsTheLineAClickAddsFromTheSameTyping) {
    for (const Piece& piece : Pieces) {
        SCOPED_TRACE(piece.name);
        open(0);
        open(piece.page);
        piece.fill(*this);
        auto* box = find<QLineEdit>(piece.length);
        const bool length = qobject_cast<toolkit::LengthEdit*>(box) != nullptr;
        if (length) {
            Type(box, U("3"));
            PressEnter(box); // the weight shown is that of 3, not of what is typed next
        }
        const QString typed = length ? U("2000*3.004") : U("12");
        find<QTreeWidget>("报表框")->clear();
        Type(box, typed);
        ASSERT_EQ(QApplication::focusWidget(), box);
        {
            MessageCatcher catcher;
            PressMnemonic(box, Qt::Key_A);
            ASSERT_EQ(catcher.messages().size(), 0u) << "refused";
        }
        ASSERT_EQ(find<QTreeWidget>("报表框")->topLevelItemCount(), 1);
        const std::vector<QString> byKey = line(0);
        EXPECT_EQ(byKey.at(2), text(piece.weightField)) << "the weight after the commit";
        if (length) {
            EXPECT_EQ(text(piece.length), U("6008")) << "the length committed";
        }

        Type(box, typed);
        ASSERT_EQ(add(), 0u);
        ASSERT_EQ(find<QTreeWidget>("报表框")->topLevelItemCount(), 2);
        EXPECT_EQ(line(0), line(1)) << "the click's line equals the key's";
        EXPECT_EQ(line(0), byKey);
    }
}

// Folded away, the panel still takes its Alt keys, and the commit comes first there too.
TEST_F(AddRulesTest, AltAWhileFoldedAddsTheCommittedPiece) {
    ASSERT_EQ(window->width(), FoldedWindowWidth);
    auto* series = find<QComboBox>("主框H98");
    Pick(series, series->findText(U("HW 100*100")));
    auto* length = find<QLineEdit>("长度热H");
    Type(length, U("1+5"));
    MessageCatcher catcher;
    PressMnemonic(length, Qt::Key_A);
    EXPECT_EQ(catcher.messages().size(), 0u);
    EXPECT_EQ(line(0), (std::vector<QString>{U("HW 100*100(98版)"), U("6m"), U("103.2"), QString()}));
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

// The rail, C and Z pages let the user type over the weight. The line takes the
// weight without the blanks around it, and only one that the summary's total
// counts as shown; any other text is refused like an incomplete piece.
TEST_F(AddRulesTest, ATypedWeightGoesInOnlyAsTheNumberTheTotalCounts) {
    const struct {
        const char* typed;
        const char* line; // null: refused
        const char* total;
    } weights[] = {
        {"54 ", "54", "54"},
        {" 54", "54", "54"},
        {"5 4", nullptr, nullptr},
        {"54kg", nullptr, nullptr},
        {"0.0", "0.0", "0"},
        {"-3", "-3", "-3"},
        {"1e2", nullptr, nullptr},
        {"10.064", "10.064", "10.06"},
        {"  ", "", "0"},
        {"", "", "0"},
        {"+5", nullptr, nullptr},
        {"５４", nullptr, nullptr},
        {"100000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "0000000"
         "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "0000000"
         "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "0000000"
         "0000000000000000000",
         nullptr, nullptr},
    };
    for (const std::string name : {"Rail", "CSection", "ZSection"}) {
        const Piece& piece = *std::find_if(std::begin(Pieces), std::end(Pieces),
                                           [&](const Piece& p) { return p.name == name; });
        open(0);
        open(piece.page);
        piece.fill(*this);
        PressEnter(find<QLineEdit>(piece.length)); // the commit writes the weight, typed over next
        for (const auto& w : weights) {
            SCOPED_TRACE(name + ", typed \"" + w.typed + "\"");
            find<QTreeWidget>("报表框")->clear();
            type(piece.weightField, w.typed);
            ASSERT_EQ(text(piece.weightField), U(w.typed)) << "the box takes the typing";
            if (!w.line) {
                MessageCatcher catcher;
                Click(find<QPushButton>("添加汇总"));
                ASSERT_EQ(catcher.messages().size(), 1u);
                EXPECT_EQ(catcher.messages()[0].text, U("参数不完整或不正确，请核实！"));
                EXPECT_EQ(catcher.messages()[0].title, U("参数错误"));
                EXPECT_EQ(find<QTreeWidget>("报表框")->topLevelItemCount(), 0);
                continue;
            }
            ASSERT_EQ(add(), 0u);
            EXPECT_EQ(line(0).at(2), U(w.line));
            Click(find<QPushButton>("全部汇总"));
            const QTableWidgetItem* total = find<QTableWidget>("汇总表")->item(3, 2);
            EXPECT_EQ(total ? total->text() : QString(), U(w.total));
            Click(find<QPushButton>("关闭表格"));
        }
    }
}

} // namespace
} // namespace qv::test
