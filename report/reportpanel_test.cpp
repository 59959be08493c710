#include "app/mainwindow_fixture.h"
#include "report/reportpanel.h"
#include "report/summaryprint.h"
#include "toolkit/pagestrip.h"
#include "toolkit/widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace qv::test {
namespace {

QString S(const char* utf8) {
    return QString::fromUtf8(utf8);
}

using Line = std::vector<QString>;

class ReportTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        unfold();
    }

    void unfold() {
        if (window->width() == FoldedWindowWidth)
            pressFoldSwitch();
    }
    void pressFoldSwitch() {
        QTest::mousePress(find<QWidget>("折叠开关"), Qt::LeftButton);
        Settle();
    }
    QTreeWidget* list() const { return find<QTreeWidget>("报表框"); }
    QTableWidget* grid() const { return find<QTableWidget>("汇总表"); }
    QCheckBox* selectAll() const { return find<QCheckBox>("选择全部"); }

    void pickCatalogue(const char* series) {
        QComboBox* combo = find<QComboBox>("主框H98");
        Pick(combo, combo->findText(S(series)));
    }
    void commitLength(const char* name, const char* length) {
        Type(find<QLineEdit>(name), S(length));
        PressEnter(find<QLineEdit>(name));
    }
    // A catalogue piece of the 1998 edition; the length stays typed, as the add commits it.
    void catalogue(const char* series, const char* length) {
        pickCatalogue(series);
        Type(find<QLineEdit>("长度热H"), S(length));
    }
    void add() { Click(find<QPushButton>("添加汇总")); }

    std::vector<Line> lines() const {
        std::vector<Line> out;
        for (int i = 0; i < list()->topLevelItemCount(); ++i) {
            Line line;
            for (int c = 0; c < 4; ++c)
                line.push_back(list()->topLevelItem(i)->text(c));
            out.push_back(line);
        }
        return out;
    }
    std::vector<bool> ticks() const {
        std::vector<bool> out;
        for (int i = 0; i < list()->topLevelItemCount(); ++i)
            out.push_back(list()->topLevelItem(i)->checkState(0) == Qt::Checked);
        return out;
    }
    void tick(int line) {
        QTreeWidgetItem* item = list()->topLevelItem(line);
        item->setCheckState(0, item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        Settle();
    }
    QString cell(int row, int column) const {
        const QTableWidgetItem* item = grid()->item(row, column);
        return item ? item->text() : QString();
    }
    void userSection(std::initializer_list<std::pair<const char*, const char*>> inputs) {
        SwitchTab(find<QTabWidget>("热轧夹H"), 2);
        for (const auto& [name, value] : inputs)
            TypeText(window, name, S(value));
    }
};

TEST_F(ReportTest, AddsTheCurrentPieceAndSortsBySpecification) {
    catalogue("HW 100*100", "6");
    add();
    catalogue("HN 100*50", "2.348");
    add();
    EXPECT_EQ(lines(), (std::vector<Line>{{S("HN 100*50(98版)"), S("2.35m"), S("22.4"), QString()},
                                          {S("HW 100*100(98版)"), S("6m"), S("103.2"), QString()}}));
    EXPECT_EQ(list()->headerItem()->text(2), S("材料重量(Kg)"));
    EXPECT_EQ(list()->columnWidth(0), 160);
}

TEST_F(ReportTest, RefusesIncompletePiecesWithAMessageAndAcceptsANegativeLength) {
    MessageCatcher catcher;
    add(); // nothing picked: the spec is empty
    catalogue("HW 100*100", "");
    add();
    commitLength("长度热H", "0");
    add();
    ASSERT_EQ(catcher.messages().size(), 3u);
    EXPECT_EQ(catcher.messages()[0].text, S("参数不完整或不正确，请核实！"));
    EXPECT_EQ(catcher.messages()[0].title, S("参数错误"));
    EXPECT_TRUE(lines().empty());

    commitLength("长度热H", "-2");
    add();
    ASSERT_EQ(lines().size(), 1u);
    EXPECT_EQ(lines()[0][1], S("-2m"));
    EXPECT_EQ(lines()[0][2], S("-34.4"));
}

TEST_F(ReportTest, ComputedPiecesTakeTheMaterialAsRemark) {
    userSection({{"定义高H", "200"}, {"定义宽H", "100"}, {"定义腹板H", "6"}, {"定义翼缘H", "10"}});
    commitLength("定义长度H", "6");
    add();
    {
        MessageCatcher catcher;
        Pick(find<QComboBox>("密度框"), 4);
    }
    add();
    EXPECT_EQ(lines(), (std::vector<Line>{{S("H200*100*6*10"), S("6m"), S("144.144"), S("铸钢")},
                                          {S("H200*100*6*10"), S("6m"), S("145.068"), QString()}}));

    MessageCatcher catcher;
    Click(find<QRadioButton>("不对称框H")); // unequal mode: the second flange is a factor too
    userSection({{"定义高H", "200"},
                 {"定义宽H", "100"},
                 {"定义腹板H", "6"},
                 {"定义翼缘H", "10"},
                 {"定义翼缘1H", "10"}});
    commitLength("定义长度H", "1");
    add();
    EXPECT_EQ(catcher.messages().size(), 1u);
}

TEST_F(ReportTest, EqualSpecificationsSwapOnEveryClickAndTicksStayWithTheirPosition) {
    catalogue("HW 100*100", "6");
    add();
    catalogue("HW 100*100", "2");
    add();
    EXPECT_EQ(lines()[0][1], S("2m")) << "the later of equal keys comes first";
    {
        MessageCatcher catcher;
        commitLength("长度热H", "0");
        add(); // refused, but the list is sorted again
    }
    EXPECT_EQ(lines()[0][1], S("6m"));

    tick(0);
    catalogue("HN 100*50", "1");
    add();
    EXPECT_EQ(lines()[0][0], S("HN 100*50(98版)"));
    EXPECT_EQ(ticks(), (std::vector<bool>{true, false, false})) << "the tick stays at the first position";
}

TEST_F(ReportTest, SelectAllTickAndDelete) {
    Click(selectAll()); // with no lines it just stays ticked
    EXPECT_TRUE(selectAll()->isChecked());
    for (const char* length : {"1", "2", "3"}) {
        catalogue("HW 100*100", length);
        add();
    }
    EXPECT_FALSE(selectAll()->isChecked()) << "every add unticks it";
    Click(selectAll());
    EXPECT_EQ(ticks(), (std::vector<bool>{true, true, true}));
    add(); // nothing new: the length field still holds the last piece, so a line is added
    EXPECT_FALSE(selectAll()->isChecked());

    Click(selectAll());
    Click(selectAll());
    EXPECT_EQ(ticks(), (std::vector<bool>(4, false)));
    tick(1);
    tick(3);
    EXPECT_FALSE(selectAll()->isChecked());
    tick(0);
    tick(2);
    EXPECT_TRUE(selectAll()->isChecked()) << "every line ticked ticks the box";
    tick(2);
    Click(find<QPushButton>("删除选中"));
    ASSERT_EQ(lines().size(), 1u);
    EXPECT_EQ(ticks(), (std::vector<bool>{false}));
    Click(find<QPushButton>("删除选中"));
    EXPECT_EQ(lines().size(), 1u);
}

TEST_F(ReportTest, SummaryTableLayoutAndTotal) {
    {
        MessageCatcher catcher;
        Click(find<QPushButton>("全部汇总"));
        ASSERT_EQ(catcher.messages().size(), 1u);
        EXPECT_EQ(catcher.messages()[0].text, S("无材料可汇总！"));
        EXPECT_EQ(catcher.messages()[0].title, S("错误信息"));
    }
    EXPECT_TRUE(grid()->isHidden());
    EXPECT_EQ(window->windowTitle(), ListModeCaption());

    catalogue("HW 100*100", "6");
    add();
    catalogue("HN 100*50", "1");
    add();
    Click(find<QPushButton>("全部汇总"));
    EXPECT_TRUE(list()->isHidden());
    EXPECT_FALSE(grid()->isHidden());
    EXPECT_EQ(window->windowTitle(), S("Quarvel") + QString(78, QLatin1Char(' ')) + S("材料汇总报表"));
    ASSERT_EQ(grid()->rowCount(), 5);
    EXPECT_EQ(grid()->columnSpan(0, 0), 4);
    EXPECT_EQ(cell(0, 0), S("材料汇总报表"));
    EXPECT_EQ(cell(1, 2), S("材料重量(Kg)"));
    EXPECT_EQ(cell(2, 0), S("HN 100*50(98版)"));
    EXPECT_EQ(cell(3, 2), S("103.2"));
    EXPECT_EQ(cell(4, 0), S("总    计："));
    EXPECT_EQ(cell(4, 2), S("112.74"));
    EXPECT_EQ(grid()->item(0, 0)->font().pointSize(), 20);
    EXPECT_TRUE(grid()->item(1, 3)->font().bold());
    EXPECT_EQ(grid()->item(1, 0)->font().pointSize(), 16);
    EXPECT_TRUE(grid()->item(4, 2)->font().bold());
    EXPECT_FALSE(grid()->item(3, 2)->font().bold());
    EXPECT_EQ(grid()->rowHeight(0), 40);
    EXPECT_EQ(grid()->rowHeight(1), 32);
    EXPECT_EQ(grid()->rowHeight(4), 28);
    EXPECT_EQ((std::vector<int>{grid()->columnWidth(0), grid()->columnWidth(1), grid()->columnWidth(2),
                                grid()->columnWidth(3)}),
              (std::vector<int>{140, 114, 110, 120}));
    EXPECT_TRUE(grid()->item(2, 0)->textAlignment() & Qt::AlignLeft);
    EXPECT_TRUE(grid()->item(2, 1)->textAlignment() & Qt::AlignRight);
    EXPECT_TRUE(grid()->item(4, 2)->textAlignment() & Qt::AlignRight);
    EXPECT_TRUE(grid()->item(0, 0)->textAlignment() & Qt::AlignHCenter);

    Type(find<QLineEdit>("表格标题"), S("三号楼钢梁"));
    EXPECT_EQ(cell(0, 0), S("三号楼钢梁"));
    Click(find<QPushButton>("合并相同"));
    Click(find<QPushButton>("到Excel"));
    EXPECT_EQ(grid()->rowCount(), 5);

    Click(find<QPushButton>("关闭表格"));
    EXPECT_FALSE(list()->isHidden());
    EXPECT_TRUE(grid()->isHidden());
    EXPECT_EQ(window->windowTitle(), S("Morlith 3.0") + QString(76, QLatin1Char(' ')) + S("材料统计清单"));
    EXPECT_EQ(grid()->rowCount(), 2);
    EXPECT_EQ(lines().size(), 2u);
    Click(find<QPushButton>("全部汇总"));
    EXPECT_EQ(cell(0, 0), S("材料汇总报表"));
    EXPECT_EQ(grid()->rowCount(), 5);
}

TEST_F(ReportTest, TotalIsRoundedAfterEveryAddition) {
    // Each piece weighs 0.004 kg: three of them total 0, not 0.01.
    userSection({{"定义高H", "10"}, {"定义宽H", "10"}, {"定义腹板H", "1"}, {"定义翼缘H", "2"}});
    commitLength("定义长度H", "0.01");
    ASSERT_EQ(find<QLineEdit>("定义重量H")->text(), S("0.004"));
    add();
    add();
    add();
    Click(find<QPushButton>("全部汇总"));
    EXPECT_EQ(cell(5, 2), S("0"));
}

TEST_F(ReportTest, FoldSwitchTogglesWidthTextAndCaption) {
    auto* fold = find<QLabel>("折叠开关");
    EXPECT_EQ(window->width(), UnfoldedWindowWidth);
    EXPECT_EQ(fold->text(), S("收起材料汇总"));
    EXPECT_EQ(window->windowTitle(), S("Quarvel") + QString(78, QLatin1Char(' ')) + S("材料统计清单"));
    pressFoldSwitch();
    EXPECT_EQ(window->width(), FoldedWindowWidth);
    EXPECT_EQ(fold->text(), S("展开材料汇总"));
    EXPECT_EQ(window->windowTitle(), S("Quarvel"));

    pressFoldSwitch();
    catalogue("HW 100*100", "6");
    add();
    Click(find<QPushButton>("全部汇总"));
    pressFoldSwitch();
    pressFoldSwitch();
    EXPECT_EQ(window->windowTitle(), TableModeCaption()) << "the table stays through a fold";
    EXPECT_FALSE(grid()->isHidden());
    Click(find<QPushButton>("关闭表格"));
    EXPECT_EQ(window->width(), UnfoldedWindowWidth);
    EXPECT_EQ(fold->text(), S("收起材料汇总"));
}

TEST_F(ReportTest, PrintAndPreviewOpenTheirDialogs) {
    catalogue("HW 100*100", "6");
    add();
    Click(find<QPushButton>("全部汇总"));
    MessageCatcher catcher;
    Click(find<QPushButton>("打印钮"));
    Click(find<QPushButton>("打印预览"));
    ASSERT_EQ(catcher.messages().size(), 2u);
    EXPECT_EQ(catcher.messages()[0].kind, S("QPrintDialog"));
    EXPECT_EQ(catcher.messages()[1].kind, S("QPrintPreviewDialog"));
    // Qt's own dialogs speak Chinese like the rest of the program.
    EXPECT_EQ(catcher.messages()[0].title, S("打印"));
    EXPECT_EQ(catcher.messages()[1].title, S("打印预览"));
}

QString PdfText(const QString& path) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    pdftotext.waitForFinished(30000);
    // Some CJK fonts map a glyph to its compatibility form (the radical for 寸): fold those back.
    return QString::fromUtf8(pdftotext.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
}

TEST_F(ReportTest, PrintoutHoldsTitleHeaderEveryLineAndTotalOverPages) {
    for (int i = 1; i <= 60; ++i) {
        catalogue("HW 100*100", std::to_string(i).c_str());
        add();
    }
    Click(find<QPushButton>("全部汇总"));
    Type(find<QLineEdit>("表格标题"), S("材料汇总报表 A"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("summary.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    RenderSummaryTable(*grid(), printer);

    const QString text = PdfText(path);
    ASSERT_FALSE(text.isEmpty()) << "pdftotext read nothing";
    EXPECT_TRUE(text.contains(S("材料汇总报表 A")));
    for (const char* header : {"型材规格", "计算尺寸", "材料重量(Kg)", "备注信息"})
        EXPECT_TRUE(text.contains(S(header))) << header;
    for (int i = 1; i <= 60; ++i)
        EXPECT_TRUE(text.contains(QString::number(i) + QStringLiteral("m"))) << i;
    EXPECT_TRUE(text.contains(S("总")) && text.contains(S("计")));
    EXPECT_TRUE(text.contains(S("31476")));
    EXPECT_GE(text.count(QLatin1Char('\f')), 2) << "60 lines take more than one page";
}

} // namespace
} // namespace qv::test
