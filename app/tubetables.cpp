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

// One text of a sheet in its box, with the font it is drawn in.
struct SheetText {
    QRectF box;
    QString text;
    QFont font;
    Qt::Alignment align = Qt::AlignCenter;
};

// The font shrunk as far as the box needs for the text to fit its width.
QFont Fitted(const QRectF& box, const QString& text, QFont font) {
    const qreal room = box.width() - 4;
    const qreal wide = QFontMetricsF(font).horizontalAdvance(text);
    if (wide > room && wide > 0)
        font.setPixelSize(std::max(6, static_cast<int>(font.pixelSize() * room / wide)));
    return font;
}

// Where everything of a sheet goes on its design size: texts, cell fills and rules.
struct SheetLayout {
    std::vector<SheetText> texts;
    std::vector<std::pair<QRectF, QColor>> fills;
    std::vector<std::pair<QLineF, qreal>> rules; // line and pen width
};

namespace {

SheetLayout LayOut(const SizeSheet& sheet) {
    SheetLayout layout;
    auto text = [&](const QRectF& box, const QString& line, const QFont& font,
                    Qt::Alignment align = Qt::AlignCenter) {
        layout.texts.push_back({box, line, Fitted(box, line, font), align});
    };

    const QSizeF design = sheet.design;
    const qreal margin = 10;
    const qreal tableWidth = design.width() - 2 * margin;
    text(QRectF(margin, 4, tableWidth, 26), sheet.title, PixelFont(17, true));
    text(QRectF(margin, 4, tableWidth, 26), sheet.unit, PixelFont(11), Qt::AlignRight | Qt::AlignVCenter);

    std::size_t rows = 0;
    int units = 0;
    for (const SizeSheet::Block& block : sheet.blocks) {
        rows = std::max(rows, block.rows.size());
        units += std::accumulate(block.widths.begin(), block.widths.end(), 0);
    }
    const QStringList notes = sheet.footnote.isEmpty() ? QStringList() : sheet.footnote.split(u'\n');
    const qreal noteHeight = 15;
    const qreal top = 32;
    const qreal headerHeight = 22;
    const qreal bottom = design.height() - 4 - noteHeight * static_cast<qreal>(notes.size());
    const qreal rowHeight = rows ? (bottom - top - headerHeight) / static_cast<qreal>(rows) : 0;
    const qreal unit = units ? tableWidth / units : 0;
    const QFont headerFont = PixelFont(12, true);
    const int cellPixels = std::min(13, static_cast<int>(rowHeight * 0.72));
    const qreal tableBottom = top + headerHeight + rowHeight * static_cast<qreal>(rows);
    auto rowTop = [&](std::size_t r) { return top + headerHeight + rowHeight * static_cast<qreal>(r); };

    qreal x = margin;
    for (const SizeSheet::Block& block : sheet.blocks) {
        const qreal blockLeft = x;
        const qreal blockWidth = unit * std::accumulate(block.widths.begin(), block.widths.end(), 0);
        for (std::size_t c = 0; c < block.headers.size(); ++c) {
            const qreal w = unit * block.widths[c];
            const QRectF header(x, top, w, headerHeight);
            layout.fills.push_back({header, HeaderFill});
            text(header, block.headers[c], headerFont);
            for (std::size_t r = 0; r < block.rows.size(); ++r) {
                if (block.rows[r].size() == 1)
                    continue;
                text(QRectF(x, rowTop(r), w, rowHeight), block.rows[r][c], PixelFont(cellPixels));
            }
            x += w;
            if (c + 1 < block.headers.size()) {
                // Column rules stop at captions, which run across the block.
                qreal from = top;
                for (std::size_t r = 0; r <= block.rows.size(); ++r) {
                    if (r == block.rows.size() || block.rows[r].size() == 1) {
                        layout.rules.push_back({QLineF(x, from, x, rowTop(r)), 0.6});
                        from = rowTop(r + 1);
                    }
                }
            }
        }
        for (std::size_t r = 0; r < block.rows.size(); ++r) {
            if (block.rows[r].size() != 1)
                continue;
            const QRectF caption(blockLeft, rowTop(r), blockWidth, rowHeight);
            layout.fills.push_back({caption, CaptionFill});
            text(caption, block.rows[r].front(), PixelFont(cellPixels, true));
        }
        for (std::size_t r = 0; r < rows; ++r)
            layout.rules.push_back({QLineF(blockLeft, rowTop(r), x, rowTop(r)), 0.6});
        const QRectF frame(blockLeft, top, x - blockLeft, tableBottom - top);
        for (const QLineF& side :
             {QLineF(frame.topLeft(), frame.topRight()), QLineF(frame.topRight(), frame.bottomRight()),
              QLineF(frame.bottomRight(), frame.bottomLeft()), QLineF(frame.bottomLeft(), frame.topLeft())})
            layout.rules.push_back({side, 1.4});
    }

    for (qsizetype i = 0; i < notes.size(); ++i)
        text(QRectF(margin, bottom + 2 + noteHeight * static_cast<qreal>(i), tableWidth, noteHeight),
             notes[i], PixelFont(11), Qt::AlignLeft | Qt::AlignVCenter);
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
            QSize(450, 450)};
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
                    QSize(450, 430)};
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
        painter.drawText(text.box, static_cast<int>(text.align), text.text);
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

RoundTubeTableWindow::RoundTubeTableWindow(QWidget* mainWindow)
    : TubeTableWindow(TubeTable::Round, mainWindow) {
    setObjectName(QStringLiteral("RoundTubeTableWindow"));
    setWindowTitle(U("圆钢管通用规格表"));
    setFixedSize(457, 520);

    page1 = Named(new SizeTablePicture(RoundTubeSheet(0), this), "第一页");
    page2 = Named(new SizeTablePicture(RoundTubeSheet(1), this), "第二页");
    page3 = Named(new SizeTablePicture(RoundTubeSheet(2), this), "第三页");
    for (QWidget* page : {page1, page2, page3})
        page->setGeometry(0, 0, 450, 450);
    page2->hide();
    page3->hide();

    auto* note = Named(new QLabel(U("通常长度：热轧管3-12.5m；\n"
                                    "          焊接管：30mm≤D≤70mm时为3-10m；\n"
                                    "                  D>70mm时为4-10m。"),
                                  this),
                       "长度说明");
    note->setTextFormat(Qt::PlainText);
    note->setGeometry(6, 452, 304, 64);
    note->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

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
    setFixedSize(457, 486);
    Named(new SizeTablePicture(RectTubeSheet(), this), "规格表")->setGeometry(0, 0, 450, 430);
    returnButton(QRect(370, 448, 76, 28));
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
