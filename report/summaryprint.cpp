#include "report/summaryprint.h"

#include "report/pdftextlayer.h"
#include "toolkit/widgets.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QHash>
#include <QLineEdit>
#include <QPageLayout>
#include <QPaintEngine>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRawFont>
#include <QScreen>
#include <QTableWidget>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTimer>

#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <set>

namespace qv {

namespace {

constexpr double CustomaryMarginMm = 15;

enum Style { TitleStyle, HeaderStyle, LineStyle, TotalStyle, StyleCount };

// The type of a printed take-off, in points and the same on any paper, in the
// grid's order of sizes; the grid's cells give family and weight.
constexpr double StylePoints[StyleCount] = {16, 11, 10.5, 10.5};
// A piece of text wider than its whole column is set smaller, down to this.
constexpr double SmallestPoints = 7;
// A row's height as a multiple of its type size, enough for one line.
constexpr double RowPitch = 1.6;
constexpr int TitleLines = 3;
// In points: the room beside and above a cell's text, the gap between the grid
// and the page number, the grid's rules (a screen pixel) and the heavier rule
// that sets off the total.
constexpr double CellPaddingX = 2.5;
constexpr double CellPaddingY = 0.5;
constexpr double FooterGap = 6;
constexpr double RuleWidth = 0.75;
constexpr double TotalRuleWidth = 2 * RuleWidth;

const QString& Ellipsis() {
    static const QString ellipsis(QChar(0x2026));
    return ellipsis;
}

// A text set on one line in one font, ready to paint wherever it stands.
struct TextRun {
    TextRun(const QString& text, const QFont& font) : layout(text, font) {}
    QTextLayout layout;
    double advance = 0;
    double ascent = 0;
    double descent = 0;
};

// A text set on one line, each of its spans in the family that draws it.
struct SetLine {
    struct Placed {
        double x;
        qsizetype start; // in the line's text
        std::shared_ptr<const TextRun> run;
    };
    std::vector<Placed> runs;
    double advance = 0;
    double ascent = 0;
    double descent = 0;

    double height() const { return ascent + descent; }

    // The distance from the line's start to the text position pos.
    double xAt(qsizetype pos) const {
        for (auto placed = runs.rbegin(); placed != runs.rend(); ++placed)
            if (placed->start <= pos)
                return placed->x +
                       placed->run->layout.lineAt(0).cursorToX(static_cast<int>(pos - placed->start));
        return 0;
    }

    void draw(QPainter& painter, const QPointF& topLeft) const {
        for (const Placed& placed : runs)
            placed.run->layout.draw(&painter, topLeft + QPointF(placed.x, ascent - placed.run->ascent));
    }
};

// The texts of a row style at one size on the printer. The print preview
// records every text run as its string and font and lays it out again when it
// shows the page, placing it by the ascent of the font's own family; a run
// drawn by a fallback family (the CJK glyphs under a Latin font) would land
// lower there than on paper, and be drawn through the screen's fallback. So
// each run is set in the family that really draws it, as that font's own
// text, on paper and in the preview alike.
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

    // The text on one line; equal spans share their runs.
    SetLine set(const QString& text) {
        SetLine line;
        const qsizetype length = text.size();
        qsizetype start = 0;
        int spanFont = -1;
        auto close = [&](qsizetype end) {
            if (spanFont < 0 || end == start)
                return;
            auto run = this->run(text.mid(start, end - start), spanFont);
            line.runs.push_back({line.advance, start, run});
            line.advance += run->advance;
            line.ascent = qMax(line.ascent, run->ascent);
            line.descent = qMax(line.descent, run->descent);
        };
        for (qsizetype i = 0; i < length;) {
            char32_t c = text.at(i).unicode();
            const qsizetype at = i;
            if (QChar::isHighSurrogate(c) && i + 1 < length && text.at(i + 1).isLowSurrogate())
                c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            i += QChar::requiresSurrogates(c) ? 2 : 1;
            const int font = fontOf(c);
            if (font != spanFont) {
                close(at);
                start = at;
                spanFont = font;
            }
        }
        close(length);
        if (line.runs.empty()) { // an empty text still has the font's height
            const QFontMetricsF metrics(font());
            line.ascent = metrics.ascent();
            line.descent = metrics.descent();
        }
        return line;
    }

  private:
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

enum class BreakClass { Word, Han, Space, Star, Open, Close, Other };

BreakClass ClassOf(char32_t c) {
    switch (c) {
    case U' ':
    case U'\t':
    case U'\u3000':
        return BreakClass::Space;
    case U'*':
    case U'\u00D7':
        return BreakClass::Star;
    case U'(':
    case U'[':
    case U'{':
    case U'\uFF08':
    case U'\u3010':
    case U'\u3014':
    case U'\u300A':
        return BreakClass::Open;
    case U')':
    case U']':
    case U'}':
    case U',':
    case U':':
    case U';':
    case U'%':
    case U'\uFF09':
    case U'\u3011':
    case U'\u3015':
    case U'\u300B':
    case U'\uFF0C':
    case U'\uFF1A':
    case U'\uFF1B':
    case U'\u3001':
    case U'\u3002':
        return BreakClass::Close;
    case U'.':
        return BreakClass::Word;
    default:
        break;
    }
    switch (QChar::script(c)) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Hangul:
    case QChar::Script_Bopomofo:
        return BreakClass::Han;
    default:
        return QChar::isLetterOrNumber(c) ? BreakClass::Word : BreakClass::Other;
    }
}

bool BreaksBetween(BreakClass before, BreakClass after) {
    if (after == BreakClass::Space || after == BreakClass::Close || after == BreakClass::Star ||
        before == BreakClass::Open)
        return false;
    return before == BreakClass::Space || before == BreakClass::Star || after == BreakClass::Open ||
           before == BreakClass::Han || after == BreakClass::Han;
}

// The end of text[start, end) without its trailing blanks.
qsizetype TrimmedEnd(const QString& text, qsizetype start, qsizetype end) {
    while (end > start && ClassOf(text.at(end - 1).unicode()) == BreakClass::Space)
        --end;
    return end;
}

// The width of text[start, end) without its trailing blanks.
double PieceWidth(const SetLine& whole, const QString& text, qsizetype start, qsizetype end) {
    return whole.xAt(TrimmedEnd(text, start, end)) - whole.xAt(start);
}

// The grapheme boundaries of text after start, up to and with end.
std::vector<qsizetype> Graphemes(const QString& text, qsizetype start, qsizetype end) {
    std::vector<qsizetype> out;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(start);
    for (qsizetype at = finder.toNextBoundary(); at > 0 && at <= end; at = finder.toNextBoundary())
        out.push_back(at);
    if (out.empty() || out.back() != end)
        out.push_back(end);
    return out;
}

// A text broken into lines of a width, as [start, end) ranges: at its break
// points, or anywhere inside a piece wider than the width when `anywhere`
// (else such a piece stands wider on its own line). At most `limit` lines; the
// last ends where the text does not fit on them.
struct Broken {
    std::vector<std::pair<qsizetype, qsizetype>> lines;
    qsizetype rest = 0; // where the text left over starts (its size when none is)
};

Broken BreakText(const QString& text, const SetLine& whole, const std::vector<qsizetype>& breaks,
                 double width, bool anywhere, int limit) {
    Broken out;
    const qsizetype length = text.size();
    const auto fits = [&](qsizetype start, qsizetype end) {
        return PieceWidth(whole, text, start, end) <= width;
    };
    qsizetype start = 0;
    std::size_t next = 0; // the first break after start
    while (start < length && static_cast<int>(out.lines.size()) < limit) {
        while (next < breaks.size() && breaks[next] <= start)
            ++next;
        qsizetype end = -1;
        for (std::size_t k = next; k <= breaks.size(); ++k) {
            const qsizetype candidate = k < breaks.size() ? breaks[k] : length;
            if (!fits(start, candidate))
                break;
            end = candidate;
        }
        if (end < 0) {
            const qsizetype piece = next < breaks.size() ? breaks[next] : length;
            end = piece;
            if (anywhere) {
                const std::vector<qsizetype> graphemes = Graphemes(text, start, piece);
                end = graphemes.front(); // at least one grapheme a line
                for (qsizetype at : graphemes) {
                    if (!fits(start, at))
                        break;
                    end = at;
                }
            }
        }
        out.lines.emplace_back(start, TrimmedEnd(text, start, end));
        start = end;
        while (start < length && ClassOf(text.at(start).unicode()) == BreakClass::Space)
            ++start;
    }
    out.rest = start;
    return out;
}

// A cell's text laid out in its cell's width, line under line.
struct CellText {
    QString text;
    Qt::Alignment alignment;
    bool breakable = false;
    std::vector<qsizetype> breaks; // where a breakable text may break
    SetLine whole;                 // the text on one line at the style's size, once set

    struct Line {
        QString text;
        double x;
        SetLine set;
    };
    std::vector<Line> lines;
    double height = 0;

    void draw(QPainter& painter, QPointF topLeft) const {
        for (const Line& line : lines) {
            line.set.draw(painter, topLeft + QPointF(line.x, 0));
            topLeft.ry() += line.set.height();
        }
    }
};
using CellTexts = QHash<QString, std::shared_ptr<CellText>>;

struct PrintCell {
    int column = 0;
    int span = 1;
    double x = 0;
    double width = 0;
    std::shared_ptr<CellText> text; // none for an empty cell
};

struct PrintRow {
    double height = 0;
    bool total = false;
    std::vector<PrintCell> cells;
};

Style StyleOfRow(int row, int rowCount) {
    if (row == 0)
        return TitleStyle;
    if (row == 1)
        return HeaderStyle;
    return row == rowCount - 1 ? TotalStyle : LineStyle;
}

QString FooterText(int page, int pages) {
    return toolkit::U("第 %1 页 / 共 %2 页").arg(page).arg(pages);
}

QFont ScreenFont(const QTableWidget& table, int row) {
    const QTableWidgetItem* item = table.item(row, 0);
    return item ? item->font() : table.font();
}

// The table laid out once for the printer's page layout: every distinct text of
// a column is shaped once, and its laid out lines are what gets painted.
class SummaryLayout {
  public:
    SummaryLayout(const QTableWidget& table, QPrinter& printer);
    void paint(QPainter& painter);
    std::set<char32_t> printedCharacters() const;

  private:
    StyleSetter& setter(Style style, double points);
    void collectRow(const QTableWidget& table, int row, Style style);
    void setWidths(const QTableWidget& table);
    void layOut(CellText& cell, Style style, double width);
    void paintRow(QPainter& painter, const PrintRow& row, double y);
    void paintFooter(QPainter& painter, int page, int pages);

    QPrinter& printer;
    double unit = 0; // device units per point
    QSizeF area;     // the printable area, in device units
    std::vector<QFont> styleFonts;
    std::map<std::pair<int, int>, std::unique_ptr<StyleSetter>> setters; // by style and size
    std::vector<CellTexts> texts;                                        // by style and column
    std::vector<double> widestPiece;                                     // by column, with the cell's room
    std::vector<PrintRow> rows;
    double footerHeight = 0;
    // The grid lines of the page being painted; a vertical line runs on while
    // the rows below continue it.
    std::vector<QLineF> lines;
    std::vector<QLineF> totalRules;
    std::vector<std::size_t> openVerticals;
};

SummaryLayout::SummaryLayout(const QTableWidget& table, QPrinter& printer) : printer(printer) {
    area = printer.pageLayout().paintRectPixels(printer.resolution()).size();
    const int columns = table.columnCount();
    if (columns <= 0 || area.isEmpty())
        return;
    unit = printer.resolution() / 72.0;
    const int rowCount = table.rowCount();
    const int firstRow[StyleCount] = {0, 1, 2, rowCount - 1};
    for (int style = 0; style < StyleCount; ++style)
        styleFonts.push_back(ScreenFont(table, firstRow[style] < rowCount ? firstRow[style] : 0));
    texts.resize(static_cast<std::size_t>(StyleCount * columns));
    widestPiece.assign(static_cast<std::size_t>(columns), 0);
    rows.reserve(static_cast<std::size_t>(rowCount));
    for (int r = 0; r < rowCount; ++r)
        collectRow(table, r, StyleOfRow(r, rowCount));
    setWidths(table);

    // Every distinct text laid out in its column's width. The rows of a style
    // are equally high, enough for the tallest line of any of its families;
    // a row grows for a cell of several lines.
    double rowHeight[StyleCount];
    for (int style = 0; style < StyleCount; ++style)
        rowHeight[style] = RowPitch * StylePoints[style] * unit;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const Style style = StyleOfRow(static_cast<int>(r), rowCount);
        for (PrintCell& cell : rows[r].cells) {
            if (!cell.text)
                continue;
            if (cell.text->lines.empty()) {
                layOut(*cell.text, style, cell.width - 2 * CellPaddingX * unit);
                for (const CellText::Line& line : cell.text->lines)
                    rowHeight[style] = qMax(rowHeight[style], line.set.height() + 2 * CellPaddingY * unit);
            }
        }
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        PrintRow& row = rows[r];
        row.height = rowHeight[StyleOfRow(static_cast<int>(r), rowCount)];
        for (const PrintCell& cell : row.cells)
            if (cell.text)
                row.height = qMax(row.height, cell.text->height + 2 * CellPaddingY * unit);
    }
    footerHeight =
        setter(LineStyle, StylePoints[LineStyle]).set(FooterText(1, 1)).height() + FooterGap * unit;
}

StyleSetter& SummaryLayout::setter(Style style, double points) {
    std::unique_ptr<StyleSetter>& known = setters[{style, static_cast<int>(std::lround(points * 100))}];
    if (!known) {
        QFont font = styleFonts[style];
        font.setPointSizeF(points);
        known = std::make_unique<StyleSetter>(font, &printer);
    }
    return *known;
}

// The row's cells with their texts; a text's widest piece widens its column.
void SummaryLayout::collectRow(const QTableWidget& table, int row, Style style) {
    PrintRow& out = rows.emplace_back();
    out.total = style == TotalStyle;
    const int columns = table.columnCount();
    for (int column = 0; column < columns;) {
        const int span = qBound(1, table.columnSpan(row, column), columns - column);
        PrintCell& cell = out.cells.emplace_back();
        cell.column = column;
        cell.span = span;
        const QTableWidgetItem* item = table.item(row, column);
        const QString text = item ? item->text() : QString();
        if (!text.isEmpty()) {
            std::shared_ptr<CellText>& known =
                texts[static_cast<std::size_t>(style * columns + column)][text];
            if (!known) {
                known = std::make_shared<CellText>();
                known->text = text;
                const Qt::Alignment alignment =
                    Qt::Alignment(item->textAlignment()) & Qt::AlignHorizontal_Mask;
                known->alignment = alignment ? alignment : Qt::AlignLeft;
                // Sizes, weights and the total never break.
                known->breakable = style != TotalStyle && (style != LineStyle || column == 0 || column == 3);
                if (known->breakable)
                    known->breaks = SummaryBreaks(text);
                if (span == 1) {
                    StyleSetter& set = setter(style, StylePoints[style]);
                    known->whole = set.set(text);
                    const SetLine& whole = known->whole;
                    double& widest = widestPiece[static_cast<std::size_t>(column)];
                    if (!known->breakable) {
                        widest = qMax(widest, whole.advance);
                    } else {
                        std::vector<qsizetype> ends = known->breaks;
                        ends.push_back(text.size());
                        qsizetype start = 0;
                        for (qsizetype end : ends) {
                            widest = qMax(widest, PieceWidth(whole, text, start, end));
                            start = end;
                        }
                    }
                }
            }
            cell.text = known;
        }
        column += span;
    }
}

void SummaryLayout::setWidths(const QTableWidget& table) {
    std::vector<double> proportions;
    std::vector<double> minimums;
    for (int c = 0; c < table.columnCount(); ++c) {
        proportions.push_back(qMax(0, table.columnWidth(c)));
        minimums.push_back(widestPiece[static_cast<std::size_t>(c)] + 2 * CellPaddingX * unit);
    }
    const std::vector<double> widths = ShareColumns(proportions, minimums, area.width());
    std::vector<double> columnX{0}; // each column's left edge, and the right edge of the last
    for (double width : widths)
        columnX.push_back(columnX.back() + width);
    for (PrintRow& row : rows)
        for (PrintCell& cell : row.cells) {
            cell.x = columnX[static_cast<std::size_t>(cell.column)];
            cell.width = columnX[static_cast<std::size_t>(cell.column + cell.span)] - cell.x;
        }
}

void SummaryLayout::layOut(CellText& cell, Style style, double width) {
    const bool title = style == TitleStyle;
    const int limit = title ? TitleLines : std::numeric_limits<int>::max();
    // A piece wider than the whole cell sets the cell smaller, at worst at the
    // smallest size broken anywhere; the title keeps its size and breaks anywhere.
    double points = StylePoints[style];
    for (;;) {
        StyleSetter& set = setter(style, points);
        if (points != StylePoints[style] || cell.whole.runs.empty())
            cell.whole = set.set(cell.text);
        const SetLine& whole = cell.whole;
        const bool last = title || points <= SmallestPoints;
        Broken broken = whole.advance <= width ? Broken{{{0, cell.text.size()}}, cell.text.size()}
                                               : BreakText(cell.text, whole, cell.breaks, width, last, limit);
        bool fits = true;
        double widest = 0;
        for (const auto& [start, end] : broken.lines) {
            const double advance = PieceWidth(whole, cell.text, start, end);
            widest = qMax(widest, advance);
            fits = fits && advance <= width;
        }
        if (!fits && !last) {
            const double smaller = std::floor(points * width / widest * 10) / 10;
            points = qMax(SmallestPoints, qMin(smaller, points - 0.1));
            continue;
        }
        cell.lines.clear();
        cell.height = 0;
        for (std::size_t k = 0; k < broken.lines.size(); ++k) {
            const auto [start, end] = broken.lines[k];
            QString text = cell.text.mid(start, end - start);
            if (k + 1 == broken.lines.size() && broken.rest < cell.text.size()) {
                // What is left of the title is elided on its last line.
                const double room = width - set.set(Ellipsis()).advance;
                const std::vector<qsizetype> graphemes = Graphemes(cell.text, start, end);
                qsizetype cut = start;
                for (qsizetype at : graphemes)
                    if (PieceWidth(whole, cell.text, start, at) <= room)
                        cut = at;
                text = cell.text.mid(start, TrimmedEnd(cell.text, start, cut) - start) + Ellipsis();
            }
            SetLine line = text == cell.text ? whole : set.set(text);
            const double x = cell.alignment & Qt::AlignRight     ? width - line.advance
                             : cell.alignment & Qt::AlignHCenter ? (width - line.advance) / 2
                                                                 : 0;
            cell.height += line.height();
            cell.lines.push_back({std::move(text), x, std::move(line)});
        }
        return;
    }
}

void SummaryLayout::paintRow(QPainter& painter, const PrintRow& row, double y) {
    (row.total ? totalRules : lines).emplace_back(0, y, area.width(), y);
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
                            QPointF(cell.x + CellPaddingX * unit, y + (row.height - cell.text->height) / 2));
    }
    vertical(area.width());
    openVerticals = std::move(verticals);
}

void SummaryLayout::paintFooter(QPainter& painter, int page, int pages) {
    const SetLine footer = setter(LineStyle, StylePoints[LineStyle]).set(FooterText(page, pages));
    footer.draw(painter, QPointF((area.width() - footer.advance) / 2, area.height() - footer.height()));
}

void SummaryLayout::paint(QPainter& painter) {
    if (rows.size() < 2)
        return;
    std::vector<double> heights;
    heights.reserve(rows.size());
    for (const PrintRow& row : rows)
        heights.push_back(row.height);
    const double bodyHeight = area.height() - footerHeight;
    const std::vector<std::pair<int, int>> pages = PaginateSummary(heights, bodyHeight);
    const QPen rule(Qt::black, RuleWidth * unit);
    const QPen totalRule(Qt::black, TotalRuleWidth * unit);
    for (std::size_t page = 0; page < pages.size(); ++page) {
        if (page > 0)
            printer.newPage();
        lines.clear();
        totalRules.clear();
        openVerticals.clear();
        double y = 0;
        if (page == 0) {
            paintRow(painter, rows[0], y);
            y += rows[0].height;
        }
        paintRow(painter, rows[1], y); // the header stands on every page
        y += rows[1].height;
        for (int r = pages[page].first; r < pages[page].second; ++r) {
            const PrintRow& row = rows[static_cast<std::size_t>(r)];
            // A row taller than a page keeps off the page number.
            const bool tall = y + row.height > bodyHeight;
            if (tall) {
                painter.save();
                painter.setClipRect(QRectF(0, 0, area.width(), bodyHeight));
            }
            paintRow(painter, row, y);
            if (tall)
                painter.restore();
            y += row.height;
        }
        lines.emplace_back(0, qMin(y, bodyHeight), area.width(), qMin(y, bodyHeight));
        for (QLineF& line : lines)
            if (line.y2() > bodyHeight)
                line.setP2(QPointF(line.x2(), bodyHeight));
        painter.setPen(rule);
        painter.drawLines(lines.data(), static_cast<int>(lines.size()));
        painter.setPen(totalRule);
        painter.drawLines(totalRules.data(), static_cast<int>(totalRules.size()));
        paintFooter(painter, static_cast<int>(page) + 1, static_cast<int>(pages.size()));
    }
}

std::set<char32_t> SummaryLayout::printedCharacters() const {
    std::set<char32_t> printed;
    auto add = [&printed](const QString& text) {
        for (char32_t c : text.toUcs4())
            printed.insert(c);
    };
    for (const CellTexts& column : texts)
        for (const std::shared_ptr<CellText>& cell : column)
            for (const CellText::Line& line : cell->lines)
                add(line.text);
    add(FooterText(0, 0) + QStringLiteral("123456789"));
    return printed;
}

// Zooms the preview in to where its lines read as large as the grid's, when
// fitting the page's width leaves them smaller.
void ZoomToReadable(QPrintPreviewDialog* dialog, const QTableWidget& table) {
    auto* preview = dialog->findChild<QPrintPreviewWidget*>();
    auto* zoom = dialog->findChild<QComboBox*>();
    if (!preview || !zoom || !zoom->lineEdit())
        return;
    const double gridPixels = QFontInfo(table.font()).pixelSize();
    const double pixelsAtFullSize = StylePoints[LineStyle] / 72 * preview->logicalDpiY();
    const double readable = std::ceil(gridPixels / pixelsAtFullSize * 1000) / 10; // in percent
    if (preview->zoomFactor() * 100 >= readable)
        return;
    // As a user types the zoom in.
    zoom->lineEdit()->setText(QString::number(readable) + QLatin1Char('%'));
    Q_EMIT zoom->lineEdit()->editingFinished();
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

std::vector<qsizetype> SummaryBreaks(const QString& text) {
    std::vector<qsizetype> breaks;
    const QList<uint> points = text.toUcs4();
    qsizetype at = 0; // in UTF-16 units
    BreakClass before = BreakClass::Other;
    for (qsizetype i = 0; i < points.size(); ++i) {
        const char32_t c = points[i];
        const BreakClass after = ClassOf(c);
        if (i > 0 && BreaksBetween(before, after))
            breaks.push_back(at);
        before = after;
        at += QChar::requiresSurrogates(c) ? 2 : 1;
    }
    return breaks;
}

std::vector<double> ShareColumns(const std::vector<double>& proportions, const std::vector<double>& minimums,
                                 double total) {
    const std::size_t count = proportions.size();
    double minimumSum = 0;
    for (double minimum : minimums)
        minimumSum += minimum;
    // Columns held at their minimum, and the others sharing what is left in proportion.
    std::vector<bool> held(count, false);
    std::vector<double> widths(count, 0);
    const bool room = minimumSum <= total;
    for (bool changed = true; changed;) {
        changed = false;
        double left = total;
        double share = 0;
        for (std::size_t c = 0; c < count; ++c)
            if (held[c])
                left -= minimums[c];
            else
                share += proportions[c];
        for (std::size_t c = 0; c < count; ++c) {
            if (held[c]) {
                widths[c] = minimums[c];
                continue;
            }
            widths[c] = share > 0 ? left * proportions[c] / share : left / static_cast<double>(count);
            // With room, a column below its minimum is held there; without, one
            // that needs no more than its share is, and the rest divide the remainder.
            const bool hold = room ? widths[c] < minimums[c] : minimums[c] <= widths[c];
            if (hold) {
                held[c] = true;
                changed = true;
            }
        }
    }
    return widths;
}

void RenderSummaryTable(const QTableWidget& table, QPrinter& printer) {
    // Only a file that the PDF writer writes, not the preview's recording.
    const bool pdfFile = printer.outputFormat() == QPrinter::PdfFormat &&
                         !printer.outputFileName().isEmpty() && printer.paintEngine() &&
                         printer.paintEngine()->type() == QPaintEngine::Pdf;
    std::set<char32_t> printed;
    {
        QPainter painter(&printer);
        if (!painter.isActive())
            return;
        // With the full page the painter starts at the paper's corner, else at the printable area's.
        if (printer.fullPage())
            painter.translate(printer.pageLayout().paintRectPixels(printer.resolution()).topLeft());
        SummaryLayout layout(table, printer);
        layout.paint(painter);
        if (pdfFile)
            printed = layout.printedCharacters();
    } // the painter's end writes the file
    if (pdfFile)
        RestorePrintedIdeographs(QFile::encodeName(printer.outputFileName()).toStdString(), printed);
}

QPrintPreviewDialog* NewSummaryPreview(const QTableWidget& table, QPrinter& printer, QWidget* parent) {
    auto* dialog = new QPrintPreviewDialog(&printer, parent);
    QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog,
                     [&table](QPrinter* target) { RenderSummaryTable(table, *target); });
    // Three quarters of the screen's free area, in its middle, the page's width filling it.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect free = screen->availableGeometry();
        const QSize size = (QSizeF(free.size()) * std::sqrt(0.75)).toSize();
        dialog->resize(size);
        dialog->move(free.topLeft() +
                     QPoint((free.width() - size.width()) / 2, (free.height() - size.height()) / 2));
    }
    // Rules finer than a screen pixel are shaded, not drawn one or two pixels wide by chance.
    if (auto* view = dialog->findChild<QGraphicsView*>())
        view->setRenderHints(view->renderHints() | QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (auto* fitWidth = dialog->findChild<QAction*>(QStringLiteral("fitWidthAction")))
        fitWidth->trigger();
    QTimer::singleShot(0, dialog, [dialog, &table] { ZoomToReadable(dialog, table); });
    return dialog;
}

} // namespace qv
