// The summary table on paper and in the print preview, read back from PDF with pdftotext.
#include "app/mainwindow_fixture.h"
#include "report/summaryprint.h"
#include "toolkit/widgets.h"

#include <QComboBox>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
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
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>

namespace qv::test {
namespace {

using toolkit::U;

QString Pdftotext(const QStringList& arguments) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), arguments);
    pdftotext.waitForFinished(30000);
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// Some CJK fonts share a glyph between a character and its radical, and the PDF
// then reads back the radical (⼨ for 寸, ⻚ for 页); "㎡" reads as "m2" or as
// itself: texts are compared in their compatibility form.
QString Folded(const QString& text) {
    QString folded = text.normalized(QString::NormalizationForm_KC);
    folded.replace(QChar(0x2EDA), U("页"));
    folded.remove(QRegularExpression(QStringLiteral("\\s")));
    return folded;
}

// Each page's text in drawing order, without blanks.
QStringList PageTexts(const QString& pdf) {
    QStringList pages =
        Pdftotext({QStringLiteral("-raw"), pdf, QStringLiteral("-")}).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    for (QString& page : pages)
        page = Folded(page);
    return pages;
}

struct Word {
    QString text;
    double xMin, yMin, xMax, yMax;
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
            pages.back().words.push_back({Folded(text), m.captured(3).toDouble(), m.captured(4).toDouble(),
                                          m.captured(5).toDouble(), m.captured(6).toDouble()});
        }
    }
    return pages;
}

const Word* FindWord(const Page& page, const char* text) {
    const QString wanted = Folded(U(text));
    for (const Word& word : page.words)
        if (word.text == wanted)
            return &word;
    return nullptr;
}

constexpr double PointsPerMm = 72 / 25.4;
const char* const HeaderTexts[] = {"型材规格", "计算尺寸", "材料重量", "备注信息"};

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

// Runs `act` on the next modal dialog while it is open, then closes it.
class OnNextDialog {
  public:
    explicit OnNextDialog(std::function<void(QDialog*)> act) : act(std::move(act)) {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, &timer, [this] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                timer.stop();
                done = true;
                this->act(dialog);
                dialog->reject();
            }
        });
        timer.start();
    }

    bool ran() const { return done; }

  private:
    std::function<void(QDialog*)> act;
    QTimer timer;
    bool done = false;
};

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

class SummaryPrintTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        if (window->width() == FoldedWindowWidth) {
            QTest::mousePress(find<QWidget>("折叠开关"), Qt::LeftButton);
            Settle();
        }
    }
    QTableWidget* grid() const { return find<QTableWidget>("汇总表"); }
    void add() { Click(find<QPushButton>("添加汇总")); }

    // Catalogue lines of the lengths 1 … n metres, and an unequal user-defined H
    // section, whose spec text is longer than its column is wide.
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
        add();
        Click(find<QPushButton>("全部汇总"));
        Type(find<QLineEdit>("表格标题"), U("材料汇总报表 A"));
    }

    // Spec, size, weight and remark of every line, as the printout runs them together.
    QStringList lineTexts() const {
        QStringList lines;
        for (int r = 2; r < grid()->rowCount() - 1; ++r) {
            QString line;
            for (int c = 0; c < 4; ++c)
                line += grid()->item(r, c) ? grid()->item(r, c)->text() : QString();
            lines << Folded(line);
        }
        return lines;
    }
    QString totalText() const {
        return Folded(grid()->item(grid()->rowCount() - 1, 0)->text() +
                      grid()->item(grid()->rowCount() - 1, 2)->text());
    }

    QString print(const QString& path, const std::function<void(QPrinter&)>& pageSetUp = {}) const {
        QPrinter printer(QPrinter::HighResolution);
        PrepareSummaryPrinter(printer);
        if (pageSetUp)
            pageSetUp(printer);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        RenderSummaryTable(*grid(), printer);
        return path;
    }

    QTemporaryDir dir;
};

TEST_F(SummaryPrintTest, SixtyTwoLinesRunOverA4PagesWithHeaderAndPageNumberOnEach) {
    addLines(61);
    const QString pdf = print(dir.filePath(QStringLiteral("summary.pdf")));
    const QStringList pages = PageTexts(pdf);
    const std::vector<Page> words = PageWords(pdf);
    ASSERT_GE(pages.size(), 3) << "62 lines take more than two pages";
    ASSERT_EQ(words.size(), static_cast<std::size_t>(pages.size()));

    const int count = static_cast<int>(pages.size());
    for (int p = 0; p < count; ++p) {
        EXPECT_TRUE(pages[p].contains(Folded(U("型材规格计算尺寸材料重量(Kg)备注信息")))) << "page " << p + 1;
        EXPECT_EQ(pages[p].count(Folded(U("第 %1 页 / 共 %2 页").arg(p + 1).arg(count))), 1)
            << "page " << p + 1;
        EXPECT_EQ(pages[p].contains(Folded(U("材料汇总报表 A"))), p == 0) << "the title once, on page 1";
        EXPECT_NEAR(words[static_cast<std::size_t>(p)].width, 210 * PointsPerMm, 0.5);
        EXPECT_NEAR(words[static_cast<std::size_t>(p)].height, 297 * PointsPerMm, 0.5);
    }
    ExpectTextInside(words, 10 * PointsPerMm);
    ExpectColumnsAcross(words[0], 15 * PointsPerMm, 180 * PointsPerMm);

    const QString all = pages.join(QString());
    const QStringList lines = lineTexts();
    ASSERT_EQ(lines.size(), 62);
    qsizetype lastLine = 0;
    for (const QString& line : lines) {
        EXPECT_EQ(all.count(line), 1) << line.toStdString();
        lastLine = std::max(lastLine, all.indexOf(line));
    }
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QString& line) {
        return line.startsWith(QStringLiteral("H300*200(150)*8*12(10)"));
    })) << "the long spec text prints whole";
    EXPECT_EQ(all.count(totalText()), 1);
    EXPECT_GT(all.indexOf(totalText()), lastLine) << "the total comes after the last line";
    const QString& totalPage = pages[count - 1];
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& line) {
        return totalPage.contains(line);
    })) << "a line goes with the total";
}

TEST_F(SummaryPrintTest, ALongSpecTextWrapsInItsCellInTheLinesFont) {
    addLines(2);
    const std::vector<Page> pages = PageWords(print(dir.filePath(QStringLiteral("summary.pdf"))));
    ASSERT_EQ(pages.size(), 1u);
    const Word* catalogue = FindWord(pages[0], "HW");
    ASSERT_NE(catalogue, nullptr);
    const QString spec = QStringLiteral("H300*200(150)*8*12(10)");
    std::vector<const Word*> pieces; // the parts of the spec text in the first column
    for (const Word& word : pages[0].words)
        if (std::abs(word.xMin - catalogue->xMin) < 0.1 && word.text.size() >= 3 && spec.contains(word.text))
            pieces.push_back(&word);
    ASSERT_EQ(pieces.size(), 2u) << "the spec text takes two lines of its cell";
    EXPECT_EQ(pieces[0]->text + pieces[1]->text, spec);
    EXPECT_GT(pieces[1]->yMin, pieces[0]->yMin);
    for (const Word* piece : pieces)
        EXPECT_NEAR(piece->yMax - piece->yMin, catalogue->yMax - catalogue->yMin, 0.1) << "not set smaller";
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

    const std::vector<Page> pages =
        PageWords(print(dir.filePath(QStringLiteral("letter.pdf")), [](QPrinter& printer) {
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
    const std::vector<Page> paper = PageWords(print(dir.filePath(QStringLiteral("paper.pdf"))));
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
            EXPECT_EQ(b.text, a.text);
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
