#include "app/tubetables.h"

#include "app/auxwindows.h"
#include "app/tubetable_data.h"
#include "toolkit/lifetime.h"
#include "toolkit/widgets.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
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

// Draws the text in the cell, shrinking the font as far as the cell needs.
void CellText(QPainter& painter, const QRectF& cell, const QString& text, QFont font) {
    const qreal room = cell.width() - 6;
    const qreal wide = QFontMetricsF(font).horizontalAdvance(text);
    if (wide > room && wide > 0)
        font.setPixelSize(std::max(6, static_cast<int>(font.pixelSize() * room / wide)));
    painter.setFont(font);
    painter.drawText(cell, Qt::AlignCenter, text);
}

QFont PixelFont(int pixels, bool bold = false) {
    QFont font;
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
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

    SizeSheet::Block block{{U("外径D"), U("无缝钢管壁厚t"), U("焊接钢管壁厚t")}, {2, 3, 3}, {}};
    for (const RoundTubeSize& size : sizes.subspan(first, count))
        block.rows.push_back({Q(size.diameter), Q(size.seamless), Q(size.welded)});
    return {U(Titles[page]), U("单位：mm"), {block}, U("注：“—”表示本表未列此规格。"), QSize(450, 450)};
}

SizeSheet RectTubeSheet() {
    SizeSheet::Block square{{U("方形管 B"), U("壁厚t")}, {2, 5}, {}};
    for (const HollowSectionSize& size : SquareTubeSizes())
        square.rows.push_back({Q(size.sides), Q(size.walls)});
    SizeSheet::Block rect{{U("矩形管 H×B"), U("壁厚t")}, {2, 4}, {}};
    for (const HollowSectionSize& size : RectTubeSizes())
        rect.rows.push_back({Q(size.sides), Q(size.walls)});
    return {U("矩形管通用规格表"),
            U("单位：mm"),
            {square, rect},
            U("注：冷弯成型，B为方形管边长，H、B为矩形管长短边。"),
            QSize(450, 430)};
}

SizeTablePicture::SizeTablePicture(SizeSheet sheet, QWidget* parent)
    : QWidget(parent), content(std::move(sheet)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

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

    const qreal margin = 10;
    const qreal tableWidth = design.width() - 2 * margin;
    painter.setPen(LineColour);
    painter.setFont(PixelFont(17, true));
    painter.drawText(QRectF(margin, 6, tableWidth, 24), Qt::AlignCenter, content.title);
    painter.setFont(PixelFont(11));
    painter.drawText(QRectF(margin, 30, tableWidth, 16), Qt::AlignRight | Qt::AlignVCenter, content.unit);

    std::size_t rows = 0;
    int units = 0;
    for (const SizeSheet::Block& block : content.blocks) {
        rows = std::max(rows, block.rows.size());
        units += std::accumulate(block.widths.begin(), block.widths.end(), 0);
    }
    const qreal top = 48;
    const qreal headerHeight = 26;
    const qreal footHeight = content.footnote.isEmpty() ? 0 : 20;
    const qreal bottom = design.height() - 6 - footHeight;
    const qreal rowHeight = rows ? (bottom - top - headerHeight) / static_cast<qreal>(rows) : 0;
    const qreal unit = units ? tableWidth / units : 0;
    const QFont headerFont = PixelFont(12, true);
    const QFont cellFont = PixelFont(std::min(13, static_cast<int>(rowHeight * 0.68)));
    const qreal tableBottom = top + headerHeight + rowHeight * static_cast<qreal>(rows);

    qreal x = margin;
    for (const SizeSheet::Block& block : content.blocks) {
        const qreal blockLeft = x;
        for (std::size_t c = 0; c < block.headers.size(); ++c) {
            const qreal w = unit * block.widths[c];
            const QRectF header(x, top, w, headerHeight);
            painter.fillRect(header, HeaderFill);
            CellText(painter, header, block.headers[c], headerFont);
            for (std::size_t r = 0; r < block.rows.size(); ++r) {
                const QRectF cell(x, top + headerHeight + rowHeight * static_cast<qreal>(r), w, rowHeight);
                CellText(painter, cell, block.rows[r][c], cellFont);
            }
            x += w;
            if (c + 1 < block.headers.size()) {
                painter.setPen(QPen(LineColour, 0.6));
                painter.drawLine(QPointF(x, top), QPointF(x, tableBottom));
            }
        }
        painter.setPen(QPen(LineColour, 0.6));
        for (std::size_t r = 0; r < rows; ++r) {
            const qreal y = top + headerHeight + rowHeight * static_cast<qreal>(r);
            painter.drawLine(QPointF(blockLeft, y), QPointF(x, y));
        }
        painter.setPen(QPen(LineColour, 1.4));
        painter.drawRect(QRectF(blockLeft, top, x - blockLeft, tableBottom - top));
    }

    if (!content.footnote.isEmpty()) {
        painter.setPen(LineColour);
        CellText(painter, QRectF(margin, bottom + 2, tableWidth, footHeight - 2), content.footnote,
                 PixelFont(11));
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
    window->show();
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
    window->activateWindow();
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

} // namespace qv
