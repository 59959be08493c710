// The summary table on paper and in the print preview, read back from PDF with
// pdftotext and pdftoppm.
#include "app/mainwindow_fixture.h"
#include "report/pdftextlayer.h"
#include "report/reportpanel.h"
#include "report/summaryprint.h"
#include "sections/materialtable.h"
#include "toolkit/widgets.h"

#include <QComboBox>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionGraphicsItem>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string_view>

namespace qv::test {
namespace {

using toolkit::U;

QString RunTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString Pdftotext(const QStringList& arguments) {
    return RunTool(QStringLiteral("pdftotext"), arguments);
}

QString WithoutBlanks(QString text) {
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

// Each page's text in drawing order, without blanks: exactly as the file reads.
QStringList PageTexts(const QString& pdf) {
    QStringList pages =
        Pdftotext({QStringLiteral("-raw"), pdf, QStringLiteral("-")}).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    for (QString& page : pages)
        page = WithoutBlanks(page);
    return pages;
}

struct Word {
    QString text;
    double xMin, yMin, xMax, yMax;
    double height() const { return yMax - yMin; }
};
struct Page {
    double width, height;
    std::vector<Word> words;
};

std::vector<Page> PageWords(const QString& pdf) {
    const QString xhtml = Pdftotext({QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression tag(QString::fromLatin1(
        R"re(<page width="([\d.]+)" height="([\d.]+)">|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<Page> pages;
    for (const QRegularExpressionMatch& m : tag.globalMatch(xhtml)) {
        if (!m.captured(1).isEmpty()) {
            pages.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), {}});
        } else if (!pages.empty()) {
            QString text = m.captured(7);
            text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
                .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
            pages.back().words.push_back({text, m.captured(3).toDouble(), m.captured(4).toDouble(),
                                          m.captured(5).toDouble(), m.captured(6).toDouble()});
        }
    }
    return pages;
}

const Word* FindWord(const Page& page, const QString& text) {
    for (const Word& word : page.words)
        if (word.text == text)
            return &word;
    return nullptr;
}
const Word* FindWord(const Page& page, const char* text) {
    return FindWord(page, U(text));
}

// The text with CJK radicals read as their ideographs, as the paper's text layer has them.
QString Unradical(const QString& text) {
    QString out;
    for (char32_t c : text.toUcs4()) {
        const char32_t ideograph = EquivalentUnifiedIdeograph(c);
        out += QString::fromUcs4(ideograph ? &ideograph : &c, 1);
    }
    return out;
}

int PdfinfoPages(const QString& pdf) {
    static const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    const QRegularExpressionMatch m = pages.match(RunTool(QStringLiteral("pdfinfo"), {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

constexpr double PointsPerMm = 72 / 25.4;
const char* const HeaderTexts[] = {"型材规格", "计算尺寸", "材料重量(Kg)", "备注信息"};

// The centred header texts stand in the middle of their columns, which share the
// printable width as the grid's columns (140, 114, 110, 120 pixels) share its width.
void ExpectColumnsAcross(const Page& page, double left, double width) {
    const double columns[] = {140, 114, 110, 120};
    double before = 0;
    for (int c = 0; c < 4; ++c) {
        const Word* header = FindWord(page, HeaderTexts[c]);
        ASSERT_NE(header, nullptr) << HeaderTexts[c];
        const double middle = left + width * (before + columns[c] / 2) / 484;
        EXPECT_NEAR((header->xMin + header->xMax) / 2, middle, 1.0) << HeaderTexts[c];
        before += columns[c];
    }
}

void ExpectTextInside(const std::vector<Page>& pages, double margin) {
    for (std::size_t p = 0; p < pages.size(); ++p)
        for (const Word& word : pages[p].words) {
            EXPECT_GE(word.xMin, margin) << "page " << p + 1 << ": " << word.text.toStdString();
            EXPECT_GE(word.yMin, margin) << "page " << p + 1 << ": " << word.text.toStdString();
            EXPECT_LE(word.xMax, pages[p].width - margin)
                << "page " << p + 1 << ": " << word.text.toStdString();
            EXPECT_LE(word.yMax, pages[p].height - margin)
                << "page " << p + 1 << ": " << word.text.toStdString();
        }
}

// The words of the first page above its header row: the title's lines, top to bottom.
std::vector<QString> TitleLines(const Page& page) {
    const Word* header = FindWord(page, HeaderTexts[0]);
    std::map<int, QString> lines;
    for (const Word& word : page.words)
        if (header && word.yMax <= header->yMin)
            lines[static_cast<int>(std::lround(word.yMin))] += word.text;
    std::vector<QString> out;
    for (const auto& [y, text] : lines)
        out.push_back(text);
    return out;
}

// The pages the preview dialog shows, each painted as the preview paints it,
// into a PDF of the printer's paper.
void PaintPreviewPages(QPrintPreviewDialog* dialog, const QString& pdf) {
    auto* view = dialog->findChild<QGraphicsView*>();
    ASSERT_NE(view, nullptr);
    QList<QGraphicsItem*> pages = view->scene()->items();
    std::sort(pages.begin(), pages.end(), [](const QGraphicsItem* a, const QGraphicsItem* b) {
        return std::pair(a->pos().y(), a->pos().x()) < std::pair(b->pos().y(), b->pos().x());
    });
    const QPrinter* printer = dialog->printer();
    QPdfWriter writer(pdf);
    writer.setPageSize(printer->pageLayout().pageSize());
    writer.setPageOrientation(printer->pageLayout().orientation());
    writer.setPageMargins(QMarginsF());
    // A page records printer pixels and plays them at the painter's resolution over the default one.
    writer.setResolution(96);
    QPainter painter(&writer);
    painter.scale(96.0 / printer->resolution(), 96.0 / printer->resolution());
    for (qsizetype i = 0; i < pages.size(); ++i) {
        if (i > 0)
            writer.newPage();
        QStyleOptionGraphicsItem option;
        option.exposedRect = pages[i]->boundingRect();
        pages[i]->paint(&painter, &option, nullptr);
    }
}

using PageSetUp = std::function<void(QPrinter&)>;

PageSetUp Paper(QPageSize::PageSizeId size, QPageLayout::Orientation orientation) {
    return [=](QPrinter& printer) {
        printer.setPageSize(QPageSize(size));
        printer.setPageOrientation(orientation);
    };
}

class SummaryPrintTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        unfold();
    }
    QTableWidget* grid() const { return find<QTableWidget>("汇总表"); }

    // Catalogue lines of the lengths 1 … n metres, and an unequal user-defined H
    // section of cast steel, as a user adds them.
    void addLines(int catalogueLines) {
        QComboBox* series = find<QComboBox>("主框H98");
        Pick(series, series->findText(U("HW 100*100")));
        for (int i = 1; i <= catalogueLines; ++i) {
            Type(find<QLineEdit>("长度热H"), QString::number(i));
            add();
        }
        SwitchTab(find<QTabWidget>("热轧夹H"), 2);
        Click(find<QRadioButton>("不对称框H"));
        for (const auto& [name, value] : {std::pair{"定义高H", "300"},
                                          {"定义宽H", "200"},
                                          {"定义宽1H", "150"},
                                          {"定义腹板H", "8"},
                                          {"定义翼缘H", "12"},
                                          {"定义翼缘1H", "10"},
                                          {"定义长度H", "6"}})
            TypeText(window, name, U(value));
        {
            MessageCatcher confirmation;
            Pick(find<QComboBox>("密度框"), 4); // 铸钢
        }
        add();
        Click(find<QPushButton>("全部汇总"));
        Type(find<QLineEdit>("表格标题"), U("材料汇总报表 A"));
    }

    // Lines of any texts, put straight into the material list, then the table built.
    void addListLines(const std::vector<QStringList>& lines) {
        auto* list = find<QTreeWidget>("报表框");
        for (const QStringList& line : lines)
            list->addTopLevelItem(new MaterialLine(line));
        Click(find<QPushButton>("全部汇总"));
    }

    // Every text of the grid in the order the printout draws them.
    QString gridTexts() const {
        QString texts;
        for (int r = 0; r < grid()->rowCount(); ++r)
            for (int c = 0; c < grid()->columnCount(); ++c)
                if (const QTableWidgetItem* item = grid()->item(r, c))
                    texts += item->text();
        return WithoutBlanks(texts);
    }
    QStringList lineTexts() const {
        QStringList lines;
        for (int r = 2; r < grid()->rowCount() - 1; ++r) {
            QString line;
            for (int c = 0; c < 4; ++c)
                line += grid()->item(r, c) ? grid()->item(r, c)->text() : QString();
            lines << WithoutBlanks(line);
        }
        return lines;
    }
    QString totalText() const {
        return WithoutBlanks(grid()->item(grid()->rowCount() - 1, 0)->text() +
                             grid()->item(grid()->rowCount() - 1, 2)->text());
    }

    QString print(const QString& name, const PageSetUp& pageSetUp = {}) const {
        QPrinter printer(QPrinter::HighResolution);
        PrepareSummaryPrinter(printer);
        if (pageSetUp)
            pageSetUp(printer);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString path = dir.filePath(name);
        printer.setOutputFileName(path);
        RenderSummaryTable(*grid(), printer);
        return path;
    }

    QTemporaryDir dir;
};

TEST_F(SummaryPrintTest, ManyLinesRunOverA4PagesWithHeaderAndPageNumberOnEach) {
    addLines(119);
    const QString pdf = print(QStringLiteral("summary.pdf"));
    const QStringList pages = PageTexts(pdf);
    const std::vector<Page> words = PageWords(pdf);
    ASSERT_GE(pages.size(), 2) << "120 lines take more than one page";
    EXPECT_LE(pages.size(), 4) << "and at most four";
    ASSERT_EQ(words.size(), static_cast<std::size_t>(pages.size()));

    const int count = static_cast<int>(pages.size());
    for (int p = 0; p < count; ++p) {
        EXPECT_TRUE(pages[p].contains(WithoutBlanks(U("型材规格计算尺寸材料重量(Kg)备注信息"))))
            << "page " << p + 1;
        EXPECT_EQ(pages[p].count(WithoutBlanks(U("第 %1 页 / 共 %2 页").arg(p + 1).arg(count))), 1)
            << "page " << p + 1;
        EXPECT_EQ(pages[p].contains(WithoutBlanks(U("材料汇总报表 A"))), p == 0)
            << "the title once, on page 1";
        EXPECT_NEAR(words[static_cast<std::size_t>(p)].width, 210 * PointsPerMm, 0.5);
        EXPECT_NEAR(words[static_cast<std::size_t>(p)].height, 297 * PointsPerMm, 0.5);
    }
    ExpectTextInside(words, 15 * PointsPerMm - 0.5);
    ExpectColumnsAcross(words[0], 15 * PointsPerMm, 180 * PointsPerMm);

    const QString all = pages.join(QString());
    const QStringList lines = lineTexts();
    ASSERT_EQ(lines.size(), 120);
    qsizetype lastLine = 0;
    for (const QString& line : lines) {
        EXPECT_EQ(all.count(line), 1) << line.toStdString();
        lastLine = std::max(lastLine, all.indexOf(line));
    }
    EXPECT_EQ(all.count(totalText()), 1);
    EXPECT_GT(all.indexOf(totalText()), lastLine) << "the total comes after the last line";
    const QString& totalPage = pages[count - 1];
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& line) {
        return totalPage.contains(line);
    })) << "a line goes with the total";
    EXPECT_EQ(PdfinfoPages(pdf), count);
}

TEST_F(SummaryPrintTest, TheTypeIsTheSameOnEveryPaper) {
    addLines(119);
    struct Case {
        const char* paper;
        PageSetUp setUp;
        int mostPages;
    };
    const Case cases[] = {
        {"A4 portrait", Paper(QPageSize::A4, QPageLayout::Portrait), 4},
        {"A4 landscape", Paper(QPageSize::A4, QPageLayout::Landscape), 6},
        {"Letter", Paper(QPageSize::Letter, QPageLayout::Portrait), 4},
    };
    // Heights of the title, the header, a line and the total, as pdftotext reads them.
    std::vector<std::array<double, 4>> heights;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paper);
        const std::vector<Page> pages = PageWords(print(QStringLiteral("paper.pdf"), c.setUp));
        ASSERT_FALSE(pages.empty());
        EXPECT_LE(pages.size(), static_cast<std::size_t>(c.mostPages));
        const Word* title = FindWord(pages.front(), "材料汇总报表");
        const Word* header = FindWord(pages.front(), "型材规格");
        const Word* line = FindWord(pages.front(), "铸钢");
        const Word* total = FindWord(pages.back(), "总");
        ASSERT_TRUE(title && header && line && total);
        heights.push_back({title->height(), header->height(), line->height(), total->height()});
        // The same face at 16, 11, 10.5 and 10.5 points.
        EXPECT_NEAR(title->height() / line->height(), 16 / 10.5, 0.02);
        EXPECT_NEAR(header->height() / line->height(), 11 / 10.5, 0.02);
        EXPECT_NEAR(total->height() / line->height(), 1, 0.02);
    }
    for (std::size_t k = 1; k < heights.size(); ++k)
        for (std::size_t style = 0; style < 4; ++style)
            EXPECT_NEAR(heights[k][style], heights[0][style], 0.01) << cases[k].paper << ", style " << style;
}

// Where a printed text was broken: the texts of its lines, and whether every
// break falls where the text may break.
void ExpectBrokenOnlyAtBreaks(const QString& whole, const std::vector<QString>& lines) {
    QString joined;
    for (const QString& line : lines)
        joined += line;
    ASSERT_EQ(joined, whole);
    const std::vector<qsizetype> breaks = SummaryBreaks(whole);
    qsizetype at = 0;
    for (std::size_t k = 0; k + 1 < lines.size(); ++k) {
        at += lines[k].size();
        EXPECT_NE(std::find(breaks.begin(), breaks.end(), at), breaks.end())
            << whole.toStdString() << " broken before " << whole.mid(at).toStdString();
    }
}

TEST_F(SummaryPrintTest, NumbersAreNeverBrokenAcrossLines) {
    const QString hSpec = QStringLiteral("H640*400(300)*16*25(20)");
    const QString crossSpec = U("十600(500)*400(300)*16(14)*20(18)");
    const QString total = QStringLiteral("4110706270.87");
    addListLines({{hSpec, QStringLiteral("12m"), QStringLiteral("4110706000"), U("不锈钢(1Cr18Ni9)")},
                  {crossSpec, QStringLiteral("6.5m"), QStringLiteral("270.87"), U("工业纯铁")}});
    ASSERT_EQ(grid()->item(4, 2)->text(), total);
    // On A5 every spec breaks, and the total is wider than its column's share.
    for (const auto& [paper, setUp] : {std::pair{"A4", Paper(QPageSize::A4, QPageLayout::Portrait)},
                                       std::pair{"A5", Paper(QPageSize::A5, QPageLayout::Portrait)}}) {
        SCOPED_TRACE(paper);
        const std::vector<Page> pages = PageWords(print(QStringLiteral("numbers.pdf"), setUp));
        ASSERT_EQ(pages.size(), 1u);
        const Page& page = pages[0];
        const Word* weight = FindWord(page, "270.87");
        ASSERT_NE(weight, nullptr);
        const Word* sum = FindWord(page, total);
        ASSERT_NE(sum, nullptr) << "the total whole";
        EXPECT_NEAR(sum->height(), weight->height(), 0.01) << "the total not set smaller";
        for (const char* size : {"12m", "6.5m", "4110706000"})
            EXPECT_NE(FindWord(page, size), nullptr) << size;
        // The words at the spec column's left edge below the header, in their order down the page.
        const auto first = std::find_if(page.words.begin(), page.words.end(), [](const Word& w) {
            return w.text.startsWith(QStringLiteral("H640"));
        });
        ASSERT_NE(first, page.words.end());
        std::vector<QString> specLines;
        for (const Word& word : page.words)
            if (std::abs(word.xMin - first->xMin) < 0.5 && !word.text.startsWith(U("总")))
                specLines.push_back(word.text);
        const qsizetype crossStart = std::find_if(specLines.begin(), specLines.end(),
                                                  [](const QString& w) { return w.startsWith(U("十")); }) -
                                     specLines.begin();
        ASSERT_LT(crossStart, static_cast<qsizetype>(specLines.size()));
        ExpectBrokenOnlyAtBreaks(hSpec, {specLines.begin(), specLines.begin() + crossStart});
        ExpectBrokenOnlyAtBreaks(crossSpec, {specLines.begin() + crossStart, specLines.end()});
        if (std::string_view(paper) == "A5") {
            EXPECT_GT(specLines.size(), 5u) << "both specs broken";
        }
    }
}

TEST(SummaryBreaks, AfterAStarBeforeABracketAndBetweenChineseAndLatin) {
    const struct {
        const char* text;
        const char* pieces; // the text with | at each break
    } cases[] = {
        {"H640*400(300)*16*25(20)", "H640*|400|(300)*|16*|25|(20)"},
        {"十600(500)*400(300)*16(14)*20(18)", "十|600|(500)*|400|(300)*|16|(14)*|20|(18)"},
        {"HW 100*100(98版)", "HW |100*|100|(98|版)"},
        {"t=4(菱形花纹钢板)", "t=4|(菱|形|花|纹|钢|板)"},
        {"不锈钢(1Cr18Ni9)", "不|锈|钢|(1Cr18Ni9)"},
        {"4110706270.87", "4110706270.87"},
        {"总    计：", "总    |计："},
        {"", ""},
    };
    for (const auto& c : cases) {
        const QString text = U(c.text);
        QString marked;
        qsizetype from = 0;
        for (qsizetype at : SummaryBreaks(text)) {
            marked += text.mid(from, at - from) + QLatin1Char('|');
            from = at;
        }
        EXPECT_EQ(marked + text.mid(from), U(c.pieces)) << c.text;
    }
}

TEST(ShareColumns, TheGridsProportionsWidenedForTheWidestPiece) {
    const struct {
        const char* what;
        std::vector<double> minimums;
        std::vector<double> widths;
    } cases[] = {
        {"every minimum within its share", {10, 10, 10, 10}, {100, 200, 300, 400}},
        {"one column widened, the others keep their proportions", {10, 400, 10, 10}, {75, 400, 225, 300}},
        {"two widened", {10, 400, 350, 10}, {50, 400, 350, 200}},
        {"too little room: the others keep their minimums", {10, 1000, 10, 10}, {10, 970, 10, 10}},
        {"too little room for two", {10, 1000, 1000, 10}, {10, 392, 588, 10}},
    };
    for (const auto& c : cases) {
        const std::vector<double> widths = ShareColumns({1, 2, 3, 4}, c.minimums, 1000);
        ASSERT_EQ(widths.size(), c.widths.size()) << c.what;
        for (std::size_t k = 0; k < widths.size(); ++k)
            EXPECT_NEAR(widths[k], c.widths[k], 1e-9) << c.what << ", column " << k;
    }
}

TEST_F(SummaryPrintTest, OnlyAPieceWiderThanItsWholeColumnIsSetSmaller) {
    // Together wider than the page: each column keeps its share, and its pieces shrink to fit.
    const QString wide = QStringLiteral("H") + QStringLiteral("1234567890").repeated(3);
    const QString wideWeight = QStringLiteral("98765").repeated(5);
    addListLines(
        {{wide, QStringLiteral("1m"), wideWeight, wide},
         {QStringLiteral("HW 100*100(98版)"), QStringLiteral("2m"), QStringLiteral("17.2"), U("铸钢")}});
    {
        const std::vector<Page> pages = PageWords(print(QStringLiteral("wide.pdf")));
        ASSERT_EQ(pages.size(), 1u);
        const Page& page = pages[0];
        ExpectTextInside(pages, 15 * PointsPerMm - 0.5);
        const Word* normal = FindWord(page, "17.2");
        ASSERT_NE(normal, nullptr);
        for (const QString& text : {wide, wideWeight}) {
            int found = 0;
            for (const Word& word : page.words)
                if (word.text == text) {
                    ++found;
                    EXPECT_LT(word.height(), normal->height() * 0.95) << "set smaller";
                    EXPECT_GE(word.height(), normal->height() * 7 / 10.5 - 0.01) << "not below 7 pt";
                }
            EXPECT_EQ(found, text == wide ? 2 : 1) << text.toStdString() << " whole on one line";
        }
        for (const char* kept : {"HW", "2m", "17.2", "铸钢", "型材规格"})
            ASSERT_NE(FindWord(page, kept), nullptr) << kept;
        EXPECT_NEAR(FindWord(page, "2m")->height(), normal->height(), 0.01)
            << "the other cells keep their size";
        EXPECT_NEAR(FindWord(page, "HW")->height(), normal->height(), 0.01)
            << "the other cells keep their size";
    }
    // A piece too wide even at 7 points runs on over lines of its cell, at 7 points.
    Click(find<QPushButton>("关闭表格"));
    const QString huge = QStringLiteral("1234567890").repeated(40);
    addListLines({{huge, QStringLiteral("3m"), QStringLiteral("1"), QString()}});
    const std::vector<Page> pages = PageWords(print(QStringLiteral("huge.pdf")));
    ASSERT_EQ(pages.size(), 1u);
    ExpectTextInside(pages, 15 * PointsPerMm - 0.5);
    const Word* normal = FindWord(pages[0], "17.2");
    const Word* spec = FindWord(pages[0], "HW");
    ASSERT_TRUE(normal && spec);
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    QString hugeLines;
    int lines = 0;
    for (const Word& word : pages[0].words)
        if (std::abs(word.xMin - spec->xMin) < 0.5 && digits.match(word.text).hasMatch()) {
            hugeLines += word.text;
            ++lines;
            EXPECT_NEAR(word.height(), normal->height() * 7 / 10.5, 0.05);
        }
    EXPECT_EQ(hugeLines, huge);
    EXPECT_GT(lines, 3);
}

TEST_F(SummaryPrintTest, TheTitleTakesThreeLinesAtMostAndKeepsOffTheGrid) {
    addLines(2);
    const struct {
        const char* what;
        QString title;
        std::size_t lines;
    } cases[] = {
        {"short", U("材料汇总报表"), 1},
        {"two lines", U("某某钢结构工程一号厂房屋面钢梁钢柱及支撑系统材料汇总报表").repeated(2), 2},
        {"32000 Chinese characters", U("材料汇总报表").repeated(32000 / 6), 3},
        {"32000 letters in one piece", QString(32000, QLatin1Char('W')), 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        find<QLineEdit>("表格标题")->setText(c.title);
        const std::vector<Page> pages = PageWords(print(QStringLiteral("title.pdf")));
        ASSERT_EQ(pages.size(), 1u);
        ExpectTextInside(pages, 15 * PointsPerMm - 0.5);
        const std::vector<QString> lines = TitleLines(pages[0]);
        ASSERT_EQ(lines.size(), c.lines);
        QString shown;
        for (const QString& line : lines)
            shown += line;
        if (c.lines < 3) {
            EXPECT_EQ(shown, c.title);
        } else {
            ASSERT_TRUE(shown.endsWith(QChar(0x2026))) << "elided";
            shown.chop(1);
            EXPECT_TRUE(c.title.startsWith(shown));
        }
        EXPECT_NE(FindWord(pages[0], U("第")), nullptr) << "the page number stays";
    }
}

// Runs of dark pixels down one column of pixels, as (top, length).
std::vector<std::pair<int, int>> DarkRuns(const QImage& image, int x) {
    std::vector<std::pair<int, int>> runs;
    for (int y = 0; y < image.height(); ++y) {
        if (qGray(image.pixel(x, y)) >= 128)
            continue;
        if (!runs.empty() && runs.back().first + runs.back().second == y)
            ++runs.back().second;
        else
            runs.emplace_back(y, 1);
    }
    return runs;
}

TEST_F(SummaryPrintTest, AHeavierRuleSetsOffTheTotal) {
    addLines(3);
    const QString pdf = print(QStringLiteral("rules.pdf"));
    const std::vector<Page> words = PageWords(pdf);
    ASSERT_EQ(words.size(), 1u);
    const Word* total = FindWord(words[0], "总");
    ASSERT_NE(total, nullptr);
    constexpr int Dpi = 288;
    RunTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QString::number(Dpi), QStringLiteral("-gray"), QStringLiteral("-png"),
             QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("rules"))});
    const QImage image(dir.filePath(QStringLiteral("rules.png")));
    ASSERT_FALSE(image.isNull());
    // Down the empty left part of the size column: only the horizontal rules cross it.
    const double scale = Dpi / 72.0;
    const int x = static_cast<int>((15 * PointsPerMm + 180 * PointsPerMm * (140 + 5) / 484) * scale);
    const std::vector<std::pair<int, int>> runs = DarkRuns(image, x);
    ASSERT_EQ(runs.size(), 8u)
        << "above the title, the header, the four lines and the total, and below the total";
    const auto aboveTotal = std::min_element(runs.begin(), runs.end(), [&](const auto& a, const auto& b) {
        return std::abs(a.first - total->yMin * scale) < std::abs(b.first - total->yMin * scale);
    });
    for (auto run = runs.begin(); run != runs.end(); ++run) {
        if (run != aboveTotal) {
            EXPECT_NEAR(aboveTotal->second, 2 * run->second, 1.5) << "rule at " << run->first;
        }
    }
    EXPECT_NEAR(runs.front().second, 0.75 * scale, 1.5) << "a grid rule as wide as a screen pixel";
}

TEST_F(SummaryPrintTest, ThePdfTextIsThePrintedText) {
    // Every material name, the cross and user-defined specs, sizes of both kinds.
    std::vector<QStringList> lines;
    const QString specs[] = {U("十600(500)*400(300)*16(14)*20(18)"),
                             QStringLiteral("H300*200(150)*8*12(10)"),
                             U("HW 100*100(98版)"),
                             U("t=4(菱形花纹钢板)"),
                             U("□100*50*4"),
                             U("【10(轻型)")};
    for (const MaterialEntry& material : MaterialTable())
        lines.push_back(
            {specs[material.index % std::size(specs)], material.index % 2 ? QStringLiteral("6m") : U("2.4㎡"),
             QString::number(100 + material.index * 7.125),
             QString::fromUtf8(material.name.data(), static_cast<qsizetype>(material.name.size()))});
    addListLines(lines);
    find<QLineEdit>("表格标题")->setText(U("工业厂房用材 长度方向 黄色 高强 寸 金属 材料汇总报表"));
    const QString pdf = print(QStringLiteral("text.pdf"));
    const QStringList pages = PageTexts(pdf);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages[0], gridTexts() + WithoutBlanks(U("第 1 页 / 共 1 页")));
    EXPECT_EQ(PdfinfoPages(pdf), 1);
    // The lines still say what they said when text is taken from any of them.
    for (const char* word : {"工业纯铁", "高碳钢(含碳1%)", "第", "页"})
        EXPECT_TRUE(pages[0].contains(U(word))) << word;
}

// The printed take-off embeds the Simplified Chinese face and no Japanese one.
TEST_F(SummaryPrintTest, APrintedTakeOffEmbedsNoJapaneseFace) {
    addLines(1);
    const QString fonts = RunTool(QStringLiteral("pdffonts"), {print(QStringLiteral("take-off.pdf"))});
    EXPECT_TRUE(fonts.contains(QStringLiteral("CJKsc"), Qt::CaseInsensitive)) << fonts.toStdString();
    EXPECT_FALSE(fonts.contains(QStringLiteral("jp"), Qt::CaseInsensitive)) << fonts.toStdString();
}

TEST_F(SummaryPrintTest, ARadicalThatIsPrintedStaysARadical) {
    // ⼯ is printed itself; 工 with the same glyph may then read as either.
    addListLines({{U("⼯字钢"), QStringLiteral("6m"), QStringLiteral("10"), U("工业纯铁")}});
    const QStringList pages = PageTexts(print(QStringLiteral("radical.pdf")));
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(QChar(0x2F2F)));
    EXPECT_TRUE(pages[0].contains(U("汇总报表")));
    EXPECT_TRUE(pages[0].contains(U("第1页/共1页"))) << "the radical of 页 is not printed";
}

TEST_F(SummaryPrintTest, ThePageSetUpChosenInTheDialogIsHonoured) {
    addLines(3);
    {
        OnNextDialog check([](QDialog* dialog) {
            auto* printDialog = qobject_cast<QPrintDialog*>(dialog);
            ASSERT_NE(printDialog, nullptr);
            const QPageLayout layout = printDialog->printer()->pageLayout();
            EXPECT_EQ(layout.pageSize().id(), QPageSize::A4);
            EXPECT_EQ(layout.orientation(), QPageLayout::Portrait);
            EXPECT_EQ(layout.margins(QPageLayout::Millimeter), QMarginsF(15, 15, 15, 15));
        });
        Click(find<QPushButton>("打印钮"));
        EXPECT_TRUE(check.ran());
    }

    const std::vector<Page> pages = PageWords(print(QStringLiteral("letter.pdf"), [](QPrinter& printer) {
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                                          QMarginsF(20, 25, 20, 25), QPageLayout::Millimeter));
    }));
    ASSERT_FALSE(pages.empty());
    EXPECT_NEAR(pages[0].width, 792, 0.5);
    EXPECT_NEAR(pages[0].height, 612, 0.5);
    ExpectTextInside(pages, 20 * PointsPerMm);
    ExpectColumnsAcross(pages[0], 20 * PointsPerMm, 792 - 40 * PointsPerMm);
    for (const Page& page : pages)
        for (const Word& word : page.words)
            EXPECT_GE(word.yMin, 25 * PointsPerMm) << word.text.toStdString();
}

TEST_F(SummaryPrintTest, ThePreviewShowsThePrintedPages) {
    addLines(61);
    find<QLineEdit>("表格标题")->setText(U("材料汇总报表 A ") + U("某某钢结构工程").repeated(12));
    const std::vector<Page> paper = PageWords(print(QStringLiteral("paper.pdf")));
    const QString previewPdf = dir.filePath(QStringLiteral("preview.pdf"));
    {
        OnNextDialog paint([&](QDialog* dialog) {
            PaintPreviewPages(qobject_cast<QPrintPreviewDialog*>(dialog), previewPdf);
        });
        Click(find<QPushButton>("打印预览"));
        ASSERT_TRUE(paint.ran());
    }
    const std::vector<Page> preview = PageWords(previewPdf);
    ASSERT_EQ(preview.size(), paper.size());
    for (std::size_t p = 0; p < paper.size(); ++p) {
        ASSERT_EQ(preview[p].words.size(), paper[p].words.size()) << "page " << p + 1;
        for (std::size_t w = 0; w < paper[p].words.size(); ++w) {
            const Word& a = paper[p].words[w];
            const Word& b = preview[p].words[w];
            EXPECT_EQ(Unradical(b.text), a.text);
            EXPECT_NEAR(b.xMin, a.xMin, 0.5) << a.text.toStdString();
            EXPECT_NEAR(b.xMax, a.xMax, 0.5) << a.text.toStdString();
            EXPECT_NEAR(b.yMin, a.yMin, 0.5) << a.text.toStdString();
            EXPECT_NEAR(b.yMax, a.yMax, 0.5) << a.text.toStdString();
        }
    }
    // The title's CJK run and its Latin run stand on the paper's baseline at the paper's size.
    for (const char* run : {"材料汇总报表", "A"}) {
        const Word* onPaper = FindWord(paper[0], run);
        const Word* inPreview = FindWord(preview[0], run);
        ASSERT_TRUE(onPaper && inPreview) << run;
        EXPECT_NEAR(inPreview->yMax, onPaper->yMax, 0.5) << run;
        EXPECT_NEAR(inPreview->yMax - inPreview->yMin, onPaper->yMax - onPaper->yMin, 0.5) << run;
    }
}

TEST(PaginateSummary, TitleOnceHeaderEachPageAndNeverTheTotalAlone) {
    struct Case {
        const char* what;
        std::vector<double> heights; // title, header, lines…, total
        std::vector<std::pair<int, int>> pages;
    };
    const Case cases[] = {
        {"all on one page", {10, 10, 10, 10, 10}, {{2, 5}}},
        {"the last line goes with the total", {10, 10, 10, 10, 10, 10}, {{2, 4}, {4, 6}}},
        {"the header is repeated", {10, 10, 10, 10, 10, 10, 10, 10, 10}, {{2, 5}, {5, 9}}},
        {"a lone line stays", {10, 10, 30, 10}, {{2, 3}, {3, 4}}},
        {"a row taller than a page", {10, 10, 100, 10, 10}, {{2, 3}, {3, 5}}},
        {"no lines", {10, 10}, {{2, 2}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PaginateSummary(c.heights, 50), c.pages) << c.what;
}

} // namespace
} // namespace qv::test
