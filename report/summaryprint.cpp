#include "report/summaryprint.h"

#include "toolkit/widgets.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QRawFont>
#include <QTableWidget>
#include <QTextLayout>

#include <array>
#include <memory>

namespace qv {

namespace {

constexpr double CustomaryMarginMm = 15;
// Grid pixels, scaled with the grid: the room beside and above a cell's text,
// and the gap between the grid and the page number.
constexpr double CellPaddingX = 3;
constexpr double CellPaddingY = 2;
constexpr double FooterGap = 8;

// A text set on one line in one font, ready to paint wherever it stands.
struct TextRun {
    TextRun(const QString& text, const QFont& font) : layout(text, font) {}
    QTextLayout layout;
    double advance = 0;
    double ascent = 0;
    double descent = 0;
};

// The texts of a row style on the printer. The print preview records every
// text run as its string and font and lays it out again when it shows the page,
// placing it by the ascent of the font's own family; a run drawn by a fallback
// family (the CJK glyphs under a Latin font) would land lower there than on
// paper, and be drawn through the screen's fallback. So each run is set in the
// family that really draws it, as that font's own text, on paper and in the
// preview alike.
class StyleSetter {
  public:
    // The fonts are resolved for the printer once, so that every text shares
    // their loaded glyphs.
    StyleSetter(const QFont& font, QPaintDevice* device)
        : device(device), own(QRawFont::fromFont(font)), ownFamily(QFontInfo(font).family()) {
        fonts.emplace_back(font, device);
        ascii.fill(-1);
    }

    const QFont& font() const { return fonts.front(); }

    struct Span {
        qsizetype start;
        qsizetype length;
        int font; // an index into fonts
    };
    // The text cut where the family that draws it changes.
    std::vector<Span> spans(const QString& text) {
        std::vector<Span> out;
        const qsizetype length = text.size();
        for (qsizetype i = 0; i < length;) {
            const qsizetype start = i;
            char32_t c = text.at(i).unicode();
            if (QChar::isHighSurrogate(c) && i + 1 < length && text.at(i + 1).isLowSurrogate())
                c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            i += QChar::requiresSurrogates(c) ? 2 : 1;
            const int font = fontOf(c);
            if (!out.empty() && out.back().font == font)
                out.back().length += i - start;
            else
                out.push_back({start, i - start, font});
        }
        return out;
    }

    // The same spans as formats of one layout, for a text that wraps.
    QList<QTextLayout::FormatRange> formats(const std::vector<Span>& cut) const {
        QList<QTextLayout::FormatRange> ranges;
        for (const Span& span : cut)
            if (span.font > 0) {
                QTextCharFormat format;
                format.setFontFamilies(fonts[static_cast<std::size_t>(span.font)].families());
                ranges.append({static_cast<int>(span.start), static_cast<int>(span.length), format});
            }
        return ranges;
    }

    // A span set on its own; equal spans share it.
    std::shared_ptr<const TextRun> run(const QString& text, int font) {
        std::shared_ptr<const TextRun>& known = runs[static_cast<std::size_t>(font)][text];
        if (!known) {
            auto set = std::make_shared<TextRun>(text, fonts[static_cast<std::size_t>(font)]);
            QTextOption option;
            option.setWrapMode(QTextOption::NoWrap);
            set->layout.setTextOption(option);
            set->layout.setCacheEnabled(true); // keeps the shaped glyphs for painting
            set->layout.beginLayout();
            const QTextLine line = set->layout.createLine();
            set->layout.endLayout();
            set->advance = line.horizontalAdvance();
            set->ascent = line.ascent();
            set->descent = line.descent();
            known = std::move(set);
        }
        return known;
    }

  private:
    int fontOf(char32_t c) {
        if (c < ascii.size() && ascii[c] >= 0)
            return ascii[c];
        const auto known = others.constFind(c);
        if (known != others.constEnd())
            return *known;
        const int font = lookUp(c);
        if (c < ascii.size())
            ascii[c] = static_cast<signed char>(font);
        else
            others.insert(c, font);
        return font;
    }

    int lookUp(char32_t c) {
        if (own.supportsCharacter(c))
            return 0;
        // The family that the font machinery falls back on for c.
        QTextLayout probe(QString::fromUcs4(&c, 1), font());
        probe.beginLayout();
        probe.createLine();
        probe.endLayout();
        const QList<QGlyphRun> glyphs = probe.glyphRuns();
        const QString family = glyphs.isEmpty() ? QString() : glyphs.first().rawFont().familyName();
        if (family.isEmpty() || family == ownFamily)
            return 0;
        for (std::size_t k = 1; k < fonts.size(); ++k)
            if (fonts[k].families() == QStringList{family})
                return static_cast<int>(k);
        QFont fallback(font());
        fallback.setFamilies({family});
        fonts.emplace_back(fallback, device);
        runs.emplace_back();
        return static_cast<int>(fonts.size()) - 1;
    }

    QPaintDevice* device;
    QRawFont own; // the font's own family, without its fallbacks
    QString ownFamily;
    std::vector<QFont> fonts{}; // the own family first, then the fallbacks met
    std::vector<QHash<QString, std::shared_ptr<const TextRun>>> runs{1};
    std::array<signed char, 128> ascii;
    QHash<char32_t, int> others;
};

// A cell's text laid out in its cell's width: its spans on one line, or, when
// they are too wide, the whole text wrapped into lines. Equal texts of a column
// share it.
struct CellText {
    struct Placed {
        double x;
        std::shared_ptr<const TextRun> run;
    };
    std::vector<Placed> runs;
    double ascent = 0;
    std::unique_ptr<QTextLayout> wrapped;
    double height = 0;

    void draw(QPainter& painter, const QPointF& topLeft) const {
        if (wrapped)
            wrapped->draw(&painter, topLeft);
        for (const Placed& placed : runs)
            placed.run->layout.draw(&painter, topLeft + QPointF(placed.x, ascent - placed.run->ascent));
    }
};
using CellTexts = QHash<QString, std::shared_ptr<const CellText>>;

struct PrintCell {
    double x = 0;
    std::shared_ptr<const CellText> text; // none for an empty cell
};

struct PrintRow {
    double height = 0;
    std::vector<PrintCell> cells;
};

enum Style { TitleStyle, HeaderStyle, LineStyle, TotalStyle, StyleCount };

Style StyleOfRow(int row, int rowCount) {
    if (row == 0)
        return TitleStyle;
    if (row == 1)
        return HeaderStyle;
    return row == rowCount - 1 ? TotalStyle : LineStyle;
}

QFont ScreenFont(const QTableWidget& table, int row) {
    const QTableWidgetItem* item = table.item(row, 0);
    return item ? item->font() : table.font();
}

// The grid's font grown with the grid, in points, so that the printer resolves
// it at its own resolution.
QFont PrintFont(QFont font, double growth, int screenDpi) {
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / screenDpi;
    font.setPointSizeF(points * growth);
    return font;
}

// The table laid out once for the printer's page layout: every distinct text of
// a column is shaped once, and its laid out lines are what gets painted.
class SummaryLayout {
  public:
    SummaryLayout(const QTableWidget& table, QPrinter& printer);
    void paint(QPainter& painter);

  private:
    void layOutRow(const QTableWidget& table, int row, Style style);
    std::shared_ptr<const CellText> layOutText(const QString& text, Style style, Qt::Alignment alignment,
                                               double width);
    void paintRow(QPainter& painter, const PrintRow& row, double y);
    void paintFooter(QPainter& painter, int page, int pages);

    QPrinter& printer;
    double scale = 0; // device units per grid pixel
    QSizeF area;      // the printable area, in device units
    std::vector<double> columnWidths;
    std::vector<StyleSetter> setters;
    std::vector<CellTexts> texts; // by style and column
    std::vector<PrintRow> rows;
    double footerHeight = 0;
    // The grid lines of the page being painted; a vertical line runs on while
    // the rows below continue it.
    std::vector<QLineF> lines;
    std::vector<std::size_t> openVerticals;
};

SummaryLayout::SummaryLayout(const QTableWidget& table, QPrinter& printer) : printer(printer) {
    area = printer.pageLayout().paintRectPixels(printer.resolution()).size();
    double gridWidth = 0;
    for (int c = 0; c < table.columnCount(); ++c)
        gridWidth += table.columnWidth(c);
    if (gridWidth <= 0 || area.isEmpty())
        return;
    scale = area.width() / gridWidth;
    for (int c = 0; c < table.columnCount(); ++c)
        columnWidths.push_back(scale * table.columnWidth(c));
    const int screenDpi = table.logicalDpiY();
    const double growth = scale * screenDpi / printer.logicalDpiY();

    const int rowCount = table.rowCount();
    const int firstRow[StyleCount] = {0, 1, 2, rowCount - 1};
    setters.reserve(StyleCount);
    for (int style = 0; style < StyleCount; ++style) {
        const int row = firstRow[style] < rowCount ? firstRow[style] : 0;
        setters.emplace_back(PrintFont(ScreenFont(table, row), growth, screenDpi), &printer);
    }
    texts.resize(StyleCount * columnWidths.size());
    rows.reserve(static_cast<std::size_t>(rowCount));
    for (int r = 0; r < rowCount; ++r)
        layOutRow(table, r, StyleOfRow(r, rowCount));
    footerHeight = QFontMetricsF(setters[LineStyle].font()).height() + scale * FooterGap;
}

std::shared_ptr<const CellText> SummaryLayout::layOutText(const QString& text, Style style,
                                                          Qt::Alignment alignment, double width) {
    StyleSetter& setter = setters[style];
    auto laidOut = std::make_shared<CellText>();
    const std::vector<StyleSetter::Span> spans = setter.spans(text);
    double advance = 0;
    double descent = 0;
    for (const StyleSetter::Span& span : spans) {
        auto run = setter.run(text.mid(span.start, span.length), span.font);
        laidOut->runs.push_back({advance, run});
        advance += run->advance;
        laidOut->ascent = qMax(laidOut->ascent, run->ascent);
        descent = qMax(descent, run->descent);
    }
    if (advance <= width) {
        const double offset = alignment & Qt::AlignRight     ? width - advance
                              : alignment & Qt::AlignHCenter ? (width - advance) / 2
                                                             : 0;
        for (CellText::Placed& placed : laidOut->runs)
            placed.x += offset;
        laidOut->height = laidOut->ascent + descent;
        return laidOut;
    }
    // Too wide for one line: the text wraps inside its cell.
    laidOut->runs.clear();
    laidOut->wrapped = std::make_unique<QTextLayout>(text, setter.font());
    QTextLayout& layout = *laidOut->wrapped;
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setFormats(setter.formats(spans));
    layout.setCacheEnabled(true);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, laidOut->height));
        laidOut->height += line.height();
    }
    layout.endLayout();
    return laidOut;
}

void SummaryLayout::layOutRow(const QTableWidget& table, int row, Style style) {
    PrintRow& out = rows.emplace_back();
    out.height = scale * table.rowHeight(row);
    const int columns = static_cast<int>(columnWidths.size());
    double x = 0;
    for (int column = 0; column < columns;) {
        const int span = qBound(1, table.columnSpan(row, column), columns - column);
        double width = 0;
        for (int c = column; c < column + span; ++c)
            width += columnWidths[static_cast<std::size_t>(c)];
        PrintCell& cell = out.cells.emplace_back();
        cell.x = x;
        const QTableWidgetItem* item = table.item(row, column);
        const QString text = item ? item->text() : QString();
        if (!text.isEmpty()) {
            std::shared_ptr<const CellText>& known =
                texts[static_cast<std::size_t>(style * columns + column)][text];
            if (!known) {
                Qt::Alignment alignment = Qt::Alignment(item->textAlignment()) & Qt::AlignHorizontal_Mask;
                known = layOutText(text, style, alignment ? alignment : Qt::AlignLeft,
                                   width - 2 * scale * CellPaddingX);
            }
            cell.text = known;
            // A long text wraps and its row grows: nothing is cut and nothing set smaller.
            out.height = qMax(out.height, known->height + 2 * scale * CellPaddingY);
        }
        x += width;
        column += span;
    }
}

void SummaryLayout::paintRow(QPainter& painter, const PrintRow& row, double y) {
    lines.emplace_back(0, y, area.width(), y);
    const double bottom = y + row.height;
    std::vector<std::size_t> verticals;
    auto vertical = [&](double x) {
        for (std::size_t open : openVerticals)
            if (lines[open].x1() == x && lines[open].y2() == y) {
                lines[open].setP2(QPointF(x, bottom));
                verticals.push_back(open);
                return;
            }
        verticals.push_back(lines.size());
        lines.emplace_back(x, y, x, bottom);
    };
    for (const PrintCell& cell : row.cells) {
        vertical(cell.x);
        if (cell.text)
            cell.text->draw(painter,
                            QPointF(cell.x + scale * CellPaddingX, y + (row.height - cell.text->height) / 2));
    }
    vertical(area.width());
    openVerticals = std::move(verticals);
}

void SummaryLayout::paintFooter(QPainter& painter, int page, int pages) {
    const QString text = toolkit::U("第 %1 页 / 共 %2 页").arg(page).arg(pages);
    const auto footer = layOutText(text, LineStyle, Qt::AlignHCenter, area.width());
    footer->draw(painter, QPointF(0, area.height() - footer->height));
}

void SummaryLayout::paint(QPainter& painter) {
    if (rows.size() < 2)
        return;
    std::vector<double> heights;
    heights.reserve(rows.size());
    for (const PrintRow& row : rows)
        heights.push_back(row.height);
    const std::vector<std::pair<int, int>> pages = PaginateSummary(heights, area.height() - footerHeight);
    painter.setPen(QPen(Qt::black, scale)); // one grid pixel
    for (std::size_t page = 0; page < pages.size(); ++page) {
        if (page > 0)
            printer.newPage();
        lines.clear();
        openVerticals.clear();
        double y = 0;
        if (page == 0) {
            paintRow(painter, rows[0], y);
            y += rows[0].height;
        }
        paintRow(painter, rows[1], y); // the header stands on every page
        y += rows[1].height;
        for (int r = pages[page].first; r < pages[page].second; ++r) {
            paintRow(painter, rows[static_cast<std::size_t>(r)], y);
            y += rows[static_cast<std::size_t>(r)].height;
        }
        lines.emplace_back(0, y, area.width(), y);
        painter.drawLines(lines.data(), static_cast<int>(lines.size()));
        paintFooter(painter, static_cast<int>(page) + 1, static_cast<int>(pages.size()));
    }
}

} // namespace

void PrepareSummaryPrinter(QPrinter& printer) {
    printer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                    QMarginsF(CustomaryMarginMm, CustomaryMarginMm, CustomaryMarginMm, CustomaryMarginMm),
                    QPageLayout::Millimeter));
}

std::vector<std::pair<int, int>> PaginateSummary(const std::vector<double>& rowHeights, double pageHeight) {
    const int count = static_cast<int>(rowHeights.size());
    if (count < 2)
        return {{count, count}};
    const double header = rowHeights[1];
    std::vector<std::pair<int, int>> pages;
    int first = 2;
    double y = rowHeights[0] + header;
    for (int r = 2; r < count; ++r) {
        const double height = rowHeights[static_cast<std::size_t>(r)];
        if (y + height > pageHeight && r > first) {
            pages.emplace_back(first, r);
            first = r;
            y = header;
        }
        y += height;
    }
    pages.emplace_back(first, count);
    // The total alone on top of a page takes the last line along.
    const int total = count - 1;
    if (count > 3 && pages.size() > 1 && pages.back().first == total) {
        std::pair<int, int>& before = pages[pages.size() - 2];
        const double together = header + rowHeights[static_cast<std::size_t>(total - 1)] +
                                rowHeights[static_cast<std::size_t>(total)];
        if (before.second - before.first > 1 && together <= pageHeight) {
            --before.second;
            --pages.back().first;
        }
    }
    return pages;
}

void RenderSummaryTable(const QTableWidget& table, QPrinter& printer) {
    QPainter painter(&printer);
    if (!painter.isActive())
        return;
    // With the full page the painter starts at the paper's corner, else at the printable area's.
    if (printer.fullPage())
        painter.translate(printer.pageLayout().paintRectPixels(printer.resolution()).topLeft());
    SummaryLayout layout(table, printer);
    layout.paint(painter);
}

} // namespace qv
