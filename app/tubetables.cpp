#include "app/tubetables.h"

#include "app/auxwindows.h"
#include "app/tubetable_data.h"
#include "toolkit/lifetime.h"
#include "toolkit/tray.h"
#include "toolkit/widgets.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace qv {

using toolkit::Named;
using toolkit::U;

namespace {

QPointer<TubeTableWindow> openTable;

QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The pictures fill their windows' width.
constexpr int TableWindowWidth = 457;
const QSize RoundPictureSize(TableWindowWidth, 450);
const QSize RectPictureSize(TableWindowWidth, 446);

// The ink of a text in a cell keeps this much room from the rules around it;
// inner rules stand on the cell's edge, so half of one comes off the cell.
constexpr qreal RuleClearance = 3;
constexpr qreal InnerRule = 0.6;
constexpr qreal FrameRule = 1.4;
constexpr qreal CellPad = RuleClearance + InnerRule / 2;
// Blocks side by side stand apart, each in its own frame.
constexpr qreal BlockGap = 4;

const QColor LineColour(0x1f, 0x2d, 0x3d);
const QColor HeaderFill(0xdd, 0xe3, 0xea);
const QColor CaptionFill(0xee, 0xf1, 0xf5);

// One face for the figures and the Chinese of a table: the CJK sans also sets
// digits narrower than the default face, which the wall lists need.
QFont PixelFont(int pixels, bool bold = false) {
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

// One text of a sheet: where its baseline starts, with the font it is drawn
// in, and the box it stands in.
struct SheetText {
    QRectF box;
    QString text;
    QFont font;
    QPointF origin;
    QRectF ink;  // what its glyphs cover
    bool framed; // in a cell between rules
};

// Where everything of a sheet goes on its design size: texts, cell fills and rules.
struct SheetLayout {
    std::vector<SheetText> texts;
    std::vector<std::pair<QRectF, QColor>> fills;
    std::vector<std::pair<QLineF, qreal>> rules; // line and pen width
    std::vector<QRectF> frames;                  // round each block, on the middle of its rule
};

std::vector<qreal> LineIndents(const QStringList& lines, const QFontMetricsF& metrics) {
    const auto blanksOf = [](const QString& line) {
        qsizetype blanks = 0;
        while (blanks < line.size() && line[blanks] == u' ')
            ++blanks;
        return blanks;
    };
    std::vector<qreal> indents;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const qsizetype blanks = blanksOf(lines[i]);
        qreal indent = 0;
        qsizetype cells = 0;
        if (i > 0 && blanks > 0) {
            // Through the text of the line above until as many cells are passed.
            const QString& above = lines[i - 1];
            const qsizetype from = blanksOf(above);
            qsizetype to = from;
            cells = from;
            for (; to < above.size() && cells < blanks; ++to)
                cells += above[to].unicode() < 0x80 ? 1 : 2;
            indent = indents.back() + metrics.horizontalAdvance(above.mid(from, to - from));
        }
        // Blanks beyond the line above are blanks.
        if (cells < blanks)
            indent += metrics.horizontalAdvance(QString(blanks - cells, u' '));
        indents.push_back(indent);
    }
    return indents;
}

namespace {

// The text placed in its box: its ink centred up and down, and across unless
// aligned left or right; the font shrinks as far as the box's width needs.
SheetText Place(const QRectF& box, const QString& text, QFont font, Qt::Alignment align, bool framed) {
    const qreal pad = framed ? CellPad : 0;
    QRectF ink = QFontMetricsF(font).tightBoundingRect(text);
    while (ink.width() > box.width() - 2 * pad && font.pixelSize() > 6) {
        font.setPixelSize(font.pixelSize() - 1);
        ink = QFontMetricsF(font).tightBoundingRect(text);
    }
    const qreal advance = QFontMetricsF(font).horizontalAdvance(text);
    qreal x = box.center().x() - (ink.left() + ink.right()) / 2;
    if (align & Qt::AlignLeft)
        x = box.left() + pad;
    else if (align & Qt::AlignRight)
        x = box.right() - pad - advance;
    const QPointF origin(x, box.center().y() - (ink.top() + ink.bottom()) / 2);
    return {box, text, font, origin, ink.translated(origin), framed};
}

qreal InkWidth(const QString& text, const QFont& font) {
    return QFontMetricsF(font).tightBoundingRect(text).width();
}

qreal InkHeight(const QString& text, const QFont& font) {
    return QFontMetricsF(font).tightBoundingRect(text).height();
}

bool IsCaption(const std::vector<QString>& row) {
    return row.size() == 1;
}

// The widths of a block's columns: shares of the block by their weights, but
// a column too narrow for its widest text takes what it lacks from the others'
// room to spare. Empty when the block cannot hold its texts.
std::vector<qreal> ColumnWidths(const SizeSheet::Block& block, const std::vector<qreal>& headerInks,
                                qreal width, const QFont& cell, const QFont& caption) {
    const qreal weights = std::accumulate(block.widths.begin(), block.widths.end(), 0);
    std::vector<qreal> widths;
    std::vector<qreal> needs;
    for (std::size_t c = 0; c < block.headers.size(); ++c) {
        qreal need = headerInks[c];
        for (const std::vector<QString>& row : block.rows)
            if (!IsCaption(row))
                need = std::max(need, InkWidth(row[c], cell));
        needs.push_back(need + 2 * CellPad);
        widths.push_back(width * block.widths[c] / weights);
    }
    qreal lacking = 0;
    qreal spare = 0;
    for (std::size_t c = 0; c < widths.size(); ++c) {
        lacking += std::max(0.0, needs[c] - widths[c]);
        spare += std::max(0.0, widths[c] - needs[c]);
    }
    for (const std::vector<QString>& row : block.rows)
        if (IsCaption(row) && InkWidth(row.front(), caption) + 2 * CellPad > width)
            return {};
    if (lacking > spare)
        return {};
    for (std::size_t c = 0; c < widths.size(); ++c)
        if (needs[c] > widths[c])
            widths[c] = needs[c];
        else if (spare > 0) // none to spare: every column has just what it needs
            widths[c] -= lacking * (widths[c] - needs[c]) / spare;
    return widths;
}

SheetLayout LayOut(const SizeSheet& sheet) {
    SheetLayout layout;
    const QSizeF design = sheet.design;
    const qreal margin = 10;
    const qreal tableWidth = design.width() - 2 * margin;
    const QRectF titleBand(margin, 4, tableWidth, 24);
    layout.texts.push_back(Place(titleBand, sheet.title, PixelFont(17, true), Qt::AlignCenter, false));
    layout.texts.push_back(Place(titleBand, sheet.unit, PixelFont(11), Qt::AlignRight, false));

    const QStringList notes = sheet.footnote.isEmpty() ? QStringList() : sheet.footnote.split(u'\n');
    const qreal noteHeight = 15;
    const qreal top = 30;
    const qreal notesTop = design.height() - 4 - noteHeight * static_cast<qreal>(notes.size());
    const QFont headerFont = PixelFont(12, true);
    // The headers keep their font whatever cell size is tried: measured once.
    const QFontMetricsF headerMetrics(headerFont);
    qreal headerInk = 0;
    std::vector<std::vector<qreal>> headerInks;
    for (const SizeSheet::Block& block : sheet.blocks) {
        headerInks.emplace_back();
        for (const QString& header : block.headers) {
            const QRectF ink = headerMetrics.tightBoundingRect(header);
            headerInk = std::max(headerInk, ink.height());
            headerInks.back().push_back(ink.width());
        }
    }
    const qreal headerHeight = std::ceil(headerInk + 2 * CellPad);
    // The frames run outside the cells, and the notes keep clear of them.
    const qreal room = notesTop - 2 - FrameRule - top - headerHeight;
    const QString digits = QStringLiteral("0123456789");

    // The largest cell text, up to 13 px, whose rows and columns hold it clear
    // of the rules; captions take a taller row when their ink is taller.
    int units = 0;
    for (const SizeSheet::Block& block : sheet.blocks)
        units += std::accumulate(block.widths.begin(), block.widths.end(), 0);
    const qreal blocksWidth =
        tableWidth - BlockGap * static_cast<qreal>(std::max<std::size_t>(sheet.blocks.size(), 1) - 1);
    int cellPixels = 13;
    qreal rowHeight = 0;
    qreal captionExtra = 0;
    std::vector<std::vector<qreal>> columns;
    for (; cellPixels >= 6; --cellPixels) {
        const QFont cell = PixelFont(cellPixels);
        const QFont caption = PixelFont(cellPixels, true);
        const qreal digitsInk = InkHeight(digits, cell);
        captionExtra = 0;
        for (const SizeSheet::Block& block : sheet.blocks)
            for (const std::vector<QString>& row : block.rows)
                if (IsCaption(row))
                    captionExtra = std::max(captionExtra, InkHeight(row.front(), caption) - digitsInk);
        rowHeight = room;
        for (const SizeSheet::Block& block : sheet.blocks) {
            const auto captions = std::count_if(block.rows.begin(), block.rows.end(), IsCaption);
            if (!block.rows.empty())
                rowHeight = std::min(rowHeight, (room - captionExtra * static_cast<qreal>(captions)) /
                                                    static_cast<qreal>(block.rows.size()));
        }
        columns.clear();
        for (std::size_t b = 0; b < sheet.blocks.size(); ++b) {
            const SizeSheet::Block& block = sheet.blocks[b];
            const qreal width =
                blocksWidth * std::accumulate(block.widths.begin(), block.widths.end(), 0) / units;
            columns.push_back(ColumnWidths(block, headerInks[b], width, cell, caption));
            if (columns.back().empty())
                break;
        }
        const bool fitsAcross = std::none_of(columns.begin(), columns.end(),
                                             [](const std::vector<qreal>& widths) { return widths.empty(); });
        if (fitsAcross && digitsInk + 2 * CellPad <= rowHeight)
            break;
    }
    cellPixels = std::max(cellPixels, 6);

    qreal x = margin;
    for (std::size_t b = 0; b < sheet.blocks.size(); ++b) {
        const SizeSheet::Block& block = sheet.blocks[b];
        std::vector<qreal> widths = columns.size() == sheet.blocks.size() ? columns[b] : std::vector<qreal>();
        if (widths.empty())
            for (const int weight : block.widths)
                widths.push_back(blocksWidth * weight / units);
        const qreal blockLeft = x;
        const qreal blockWidth = std::accumulate(widths.begin(), widths.end(), 0.0);
        std::vector<qreal> rowTops{top + headerHeight};
        for (const std::vector<QString>& row : block.rows)
            rowTops.push_back(rowTops.back() + rowHeight + (IsCaption(row) ? captionExtra : 0));
        const qreal blockBottom = rowTops.back();

        for (std::size_t c = 0; c < block.headers.size(); ++c) {
            const QRectF header(x, top, widths[c], headerHeight);
            layout.fills.push_back({header, HeaderFill});
            layout.texts.push_back(Place(header, block.headers[c], headerFont, Qt::AlignCenter, true));
            for (std::size_t r = 0; r < block.rows.size(); ++r)
                if (!IsCaption(block.rows[r]))
                    layout.texts.push_back(
                        Place(QRectF(x, rowTops[r], widths[c], rowTops[r + 1] - rowTops[r]), block.rows[r][c],
                              PixelFont(cellPixels), Qt::AlignCenter, true));
            x += widths[c];
            if (c + 1 < block.headers.size()) {
                // Column rules stop at captions, which run across the block.
                qreal from = top;
                for (std::size_t r = 0; r <= block.rows.size(); ++r) {
                    if (r == block.rows.size() || IsCaption(block.rows[r])) {
                        layout.rules.push_back({QLineF(x, from, x, rowTops[r]), InnerRule});
                        from = rowTops[std::min(r + 1, block.rows.size())];
                    }
                }
            }
        }
        for (std::size_t r = 0; r < block.rows.size(); ++r) {
            if (!IsCaption(block.rows[r]))
                continue;
            const QRectF caption(blockLeft, rowTops[r], blockWidth, rowTops[r + 1] - rowTops[r]);
            layout.fills.push_back({caption, CaptionFill});
            layout.texts.push_back(
                Place(caption, block.rows[r].front(), PixelFont(cellPixels, true), Qt::AlignCenter, true));
        }
        for (std::size_t r = 0; r < block.rows.size(); ++r)
            layout.rules.push_back({QLineF(blockLeft, rowTops[r], x, rowTops[r]), InnerRule});
        // The frame runs round the cells, outside them, and ends with the block's last row.
        const QRectF frame = QRectF(blockLeft, top, x - blockLeft, blockBottom - top)
                                 .adjusted(-FrameRule / 2, -FrameRule / 2, FrameRule / 2, FrameRule / 2);
        for (const QLineF& side :
             {QLineF(frame.topLeft(), frame.topRight()), QLineF(frame.topRight(), frame.bottomRight()),
              QLineF(frame.bottomRight(), frame.bottomLeft()), QLineF(frame.bottomLeft(), frame.topLeft())})
            layout.rules.push_back({side, FrameRule});
        layout.frames.push_back(frame);
        x += BlockGap;
    }

    const QFont noteFont = PixelFont(11);
    const std::vector<qreal> indents = LineIndents(notes, QFontMetricsF(noteFont));
    for (qsizetype i = 0; i < notes.size(); ++i) {
        const qreal indent = indents[static_cast<std::size_t>(i)];
        const QRectF band(margin + indent, notesTop + noteHeight * static_cast<qreal>(i), tableWidth - indent,
                          noteHeight);
        layout.texts.push_back(Place(band, notes[i].trimmed(), noteFont, Qt::AlignLeft, false));
    }
    return layout;
}

// A wall list as the pictures print it: a dash where the table has no such tube,
// the walls set apart by en spaces (a blank of the CJK face is too narrow).
QString Walls(std::string_view walls) {
    return walls.empty() ? U("—") : Q(walls).replace(u' ', QChar(0x2002));
}

} // namespace

SizeSheet RoundTubeSheet(int page) {
    static const char* const Titles[] = {"圆钢管通用规格表（一）", "圆钢管通用规格表（二）",
                                         "圆钢管通用规格表（三）"};
    const auto sizes = RoundTubeSizes();
    std::size_t first = 0;
    for (int i = 0; i < page; ++i)
        first += RoundTubePageRows[static_cast<std::size_t>(i)];
    const std::size_t count = RoundTubePageRows[static_cast<std::size_t>(page)];

    SizeSheet::Block block{{U("外径D"), U("无缝钢管壁厚t"), U("焊接钢管壁厚t")}, {5, 17, 13}, {}};
    for (const RoundTubeSize& size : sizes.subspan(first, count))
        block.rows.push_back({Q(size.diameter), Walls(size.seamless), Walls(size.welded)});
    return {U(Titles[page]),
            U("单位：mm"),
            {block},
            U("注：依据 GB/T 8162 热轧无缝钢管、GB/T 13793 电焊钢管规格表。\n"
              "    焊接钢管表列至 D=152；“—”表示该表未列此规格。"),
            RoundPictureSize};
}

SizeSheet RectTubeSheet() {
    // Square tubes, then rectangular ones, each under its caption, run down
    // three columns: the whole table at a legible size.
    std::vector<std::vector<QString>> lines{{U("方形管 B（边长）")}};
    for (const HollowSectionSize& size : SquareTubeSizes())
        lines.push_back({Q(size.sides), Walls(size.walls)});
    lines.push_back({U("矩形管 H×B（长边×短边）")});
    for (const HollowSectionSize& size : RectTubeSizes())
        lines.push_back({Q(size.sides), Walls(size.walls)});

    const std::size_t columns = 3;
    const std::size_t perColumn = (lines.size() + columns - 1) / columns;
    SizeSheet sheet{U("矩形管通用规格表"),
                    U("单位：mm"),
                    {},
                    U("注：依据 GB/T 6728-2017《结构用冷弯空心型钢》。"),
                    RectPictureSize};
    for (std::size_t from = 0; from < lines.size(); from += perColumn) {
        const auto end =
            lines.begin() + static_cast<std::ptrdiff_t>(std::min(lines.size(), from + perColumn));
        sheet.blocks.push_back(
            {{U("规格"), U("壁厚t")}, {10, 19}, {lines.begin() + static_cast<std::ptrdiff_t>(from), end}});
    }
    return sheet;
}

int SmallestTextPixels(const SizeSheet& sheet) {
    int smallest = std::numeric_limits<int>::max();
    for (const SheetText& text : LayOut(sheet).texts)
        smallest = std::min(smallest, text.font.pixelSize());
    return smallest;
}

qreal FrameReachBelowText(const SizeSheet& sheet) {
    const SheetLayout layout = LayOut(sheet);
    qreal reach = 0;
    for (const QRectF& frame : layout.frames) {
        qreal lowest = frame.top();
        for (const SheetText& text : layout.texts)
            if (text.framed && frame.contains(text.box.center()))
                lowest = std::max(lowest, text.box.bottom());
        reach = std::max(reach, frame.bottom() - FrameRule / 2 - lowest);
    }
    return reach;
}

TextClearance LeastRuleClearance(const SizeSheet& sheet) {
    const SheetLayout layout = LayOut(sheet);
    TextClearance least{{}, std::numeric_limits<qreal>::max()};
    for (const SheetText& text : layout.texts)
        for (const auto& [line, pen] : layout.rules) {
            // Rules run across or down: the gap between the ink's box and the segment.
            const QRectF span = QRectF(line.p1(), line.p2()).normalized();
            const qreal across =
                std::max({0.0, text.ink.left() - span.right(), span.left() - text.ink.right()});
            const qreal down =
                std::max({0.0, text.ink.top() - span.bottom(), span.top() - text.ink.bottom()});
            const qreal room = std::hypot(across, down) - pen / 2;
            if (room < least.pixels)
                least = {text.text, room};
        }
    return least;
}

// Laid out once: the sheet never changes, and fitting its texts measures each.
SizeTablePicture::SizeTablePicture(SizeSheet sheet, QWidget* parent)
    : QWidget(parent), content(std::move(sheet)), layout(std::make_unique<SheetLayout>(LayOut(content))) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

SizeTablePicture::~SizeTablePicture() = default;

void SizeTablePicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    // Laid out on the design size, scaled evenly and centred: vector all the way.
    const QSizeF design = content.design;
    const qreal scale = std::min(width() / design.width(), height() / design.height());
    painter.translate((width() - design.width() * scale) / 2, (height() - design.height() * scale) / 2);
    painter.scale(scale, scale);

    for (const auto& [box, colour] : layout->fills)
        painter.fillRect(box, colour);
    for (const auto& [line, pen] : layout->rules) {
        painter.setPen(QPen(LineColour, pen));
        painter.drawLine(line);
    }
    painter.setPen(LineColour);
    for (const SheetText& text : layout->texts) {
        painter.setFont(text.font);
        painter.drawText(text.origin, text.text);
    }
}

TubeTableWindow::TubeTableWindow(TubeTable kind, QWidget* mainWindow)
    : tableKind(kind), heldWindow(mainWindow) {
    setAttribute(Qt::WA_DeleteOnClose);
    toolkit::WindowLifetime::Track(this);
}

TubeTableWindow::~TubeTableWindow() {
    onTableWindowDestroying();
}

QPushButton* TubeTableWindow::returnButton(const QRect& geometry) {
    auto* button = Named(new QPushButton(U("返回(&E)"), this), "退出");
    button->setGeometry(geometry);
    connect(button, &QPushButton::clicked, this, &TubeTableWindow::onTableReturnClicked);
    return button;
}

void TubeTableWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (event->isAccepted())
        onTableWindowDestroying();
}

void TubeTableWindow::onTableReturnClicked() {
    onTableWindowDestroying();
    close();
}

// Gives the main window back as it was left: its fields, list and width untouched.
void TubeTableWindow::onTableWindowDestroying() {
    QWidget* window = heldWindow;
    heldWindow = nullptr;
    if (!window || toolkit::WindowLifetime::Ending(window))
        return;
    toolkit::ShowInFront(window);
}

namespace {

// A label whose lines stand where their leading blanks point: under the text
// of the line above that they continue. Its text keeps the blanks.
class AlignedNote : public QLabel {
  public:
    AlignedNote(const QString& text, QWidget* parent) : QLabel(text, parent) { placeLines(); }

  protected:
    void changeEvent(QEvent* event) override {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::FontChange)
            placeLines();
    }

    // The lines centred up and down, each from its indent.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(palette().color(foregroundRole()));
        const QFontMetricsF metrics(font());
        const QRectF area = contentsRect();
        const qreal height = metrics.lineSpacing() * static_cast<qreal>(lines.size() - 1) + metrics.height();
        qreal baseline = area.top() + metrics.ascent() + (area.height() - height) / 2;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            painter.drawText(QPointF(area.left() + indents[static_cast<std::size_t>(i)], baseline), lines[i]);
            baseline += metrics.lineSpacing();
        }
    }

  private:
    // The text never changes; the indents follow the font.
    void placeLines() {
        const QStringList written = text().split(u'\n');
        indents = LineIndents(written, QFontMetricsF(font()));
        lines.clear();
        for (const QString& line : written)
            lines.append(line.trimmed());
    }

    QStringList lines;
    std::vector<qreal> indents;
};

} // namespace

RoundTubeTableWindow::RoundTubeTableWindow(QWidget* mainWindow)
    : TubeTableWindow(TubeTable::Round, mainWindow) {
    setObjectName(QStringLiteral("RoundTubeTableWindow"));
    setWindowTitle(U("圆钢管通用规格表"));
    setFixedSize(TableWindowWidth, 520);

    page1 = Named(new SizeTablePicture(RoundTubeSheet(0), this), "第一页");
    page2 = Named(new SizeTablePicture(RoundTubeSheet(1), this), "第二页");
    page3 = Named(new SizeTablePicture(RoundTubeSheet(2), this), "第三页");
    for (QWidget* page : {page1, page2, page3})
        page->setGeometry(QRect(QPoint(), RoundPictureSize));
    page2->hide();
    page3->hide();

    auto* note = Named(new AlignedNote(U("通常长度：热轧管3-12.5m；\n"
                                         "          焊接管：30mm≤D≤70mm时为3-10m；\n"
                                         "                  D>70mm时为4-10m。"),
                                       this),
                       "长度说明");
    note->setGeometry(6, 452, 304, 64);

    previousButton = Named(new QPushButton(U("上一页"), this), "上一页");
    previousButton->setGeometry(314, 456, 68, 27);
    previousButton->setEnabled(false);
    nextButton = Named(new QPushButton(U("下一页"), this), "下一页");
    nextButton->setGeometry(384, 456, 68, 27);
    returnButton(QRect(384, 487, 68, 27));
    connect(previousButton, &QPushButton::clicked, this, &RoundTubeTableWindow::onPreviousPageClicked);
    connect(nextButton, &QPushButton::clicked, this, &RoundTubeTableWindow::onNextPageClicked);
}

void RoundTubeTableWindow::onNextPageClicked() {
    if (!page1->isHidden()) {
        page1->hide();
        page2->show();
        page3->hide();
        previousButton->setEnabled(true);
        return;
    }
    page1->hide();
    page2->hide();
    page3->show();
    previousButton->setEnabled(true);
    nextButton->setEnabled(false);
}

void RoundTubeTableWindow::onPreviousPageClicked() {
    if (!page3->isHidden()) {
        page1->hide();
        page2->show();
        page3->hide();
        nextButton->setEnabled(true);
        previousButton->setEnabled(true);
        return;
    }
    page1->show();
    page2->hide();
    page3->hide();
    previousButton->setEnabled(false);
    nextButton->setEnabled(true);
}

RectTubeTableWindow::RectTubeTableWindow(QWidget* mainWindow) : TubeTableWindow(TubeTable::Rect, mainWindow) {
    setObjectName(QStringLiteral("RectTubeTableWindow"));
    setWindowTitle(U("矩形管通用规格表"));
    setFixedSize(TableWindowWidth, 486);
    Named(new SizeTablePicture(RectTubeSheet(), this), "规格表")
        ->setGeometry(QRect(QPoint(), RectPictureSize));
    returnButton(QRect(370, 452, 76, 28));
}

TubeTableWindow* OpenTubeTable(TubeTable kind, QWidget* mainWindow) {
    if (openTable && openTable->kind() == kind) {
        openTable->show();
        openTable->raise();
        openTable->activateWindow();
        mainWindow->hide();
        return openTable;
    }
    if (openTable) {
        // Replaced by the other table: the main window goes on to the new one.
        openTable->heldWindow = nullptr;
        openTable->close();
    }
    TubeTableWindow* table = kind == TubeTable::Round
                                 ? static_cast<TubeTableWindow*>(new RoundTubeTableWindow(mainWindow))
                                 : new RectTubeTableWindow(mainWindow);
    openTable = table;
    const QScreen* screen = mainWindow->screen();
    const QPoint corner = mainWindow->frameGeometry().topLeft();
    table->move(screen ? OnArea(corner, FrameSizeLike(mainWindow, table->size()), screen->availableGeometry())
                       : corner);
    table->show();
    table->raise();
    table->activateWindow();
    mainWindow->hide();
    return table;
}

TubeTableWindow* OpenedTubeTable() {
    return openTable;
}

TubeTableWindow* TableStandingInFor(const QWidget* mainWindow) {
    return openTable && mainWindow && openTable->heldWindow == mainWindow ? openTable.data() : nullptr;
}

} // namespace qv
