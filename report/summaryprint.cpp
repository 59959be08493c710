#include "report/summaryprint.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QTableWidget>

namespace qv {

namespace {

// Grid pixels to device units: the printout keeps the grid's proportions.
struct Scale {
    double factor;
    double operator()(double pixels) const { return pixels * factor; }
};

void DrawCell(QPainter& painter, const QTableWidget& table, const Scale& scale, int row, int column,
              const QRectF& box) {
    painter.drawRect(box);
    const QTableWidgetItem* item = table.item(row, column);
    if (!item || item->text().isEmpty())
        return;
    // The font keeps its size relative to the cell as the grid shows it.
    QFont font = item->font();
    const double screenPixels = font.pointSizeF() * table.logicalDpiY() / 72.0;
    int pixels = qMax(1, qRound(scale(screenPixels)));
    font.setPixelSize(pixels);
    const QRectF inner = box.adjusted(scale(3), 0, -scale(3), 0);
    // A text wider than its cell is set smaller rather than cut: paper shows it all.
    const double textWidth = QFontMetricsF(font, painter.device()).horizontalAdvance(item->text());
    if (textWidth > inner.width()) {
        pixels = qMax(1, static_cast<int>(pixels * inner.width() / textWidth));
        font.setPixelSize(pixels);
    }
    painter.setFont(font);
    const int alignment =
        item->textAlignment() ? item->textAlignment() : int(Qt::AlignLeft | Qt::AlignVCenter);
    painter.drawText(inner, Qt::Alignment(alignment) | Qt::AlignVCenter | Qt::TextSingleLine, item->text());
}

} // namespace

void RenderSummaryTable(const QTableWidget& table, QPrinter& printer) {
    QPainter painter(&printer);
    if (!painter.isActive())
        return;
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    double gridWidth = 0;
    for (int c = 0; c < table.columnCount(); ++c)
        gridWidth += table.columnWidth(c);
    if (gridWidth <= 0)
        return;
    const Scale scale{page.width() / gridWidth};
    painter.setPen(QPen(Qt::black, scale(1.0)));

    double y = 0;
    for (int row = 0; row < table.rowCount(); ++row) {
        const double height = scale(table.rowHeight(row));
        if (y + height > page.height() && y > 0) {
            printer.newPage();
            y = 0;
        }
        double x = 0;
        for (int column = 0; column < table.columnCount(); ++column) {
            const int span = table.columnSpan(row, column);
            double width = 0;
            for (int c = column; c < column + span && c < table.columnCount(); ++c)
                width += scale(table.columnWidth(c));
            DrawCell(painter, table, scale, row, column, QRectF(x, y, width, height));
            x += width;
            column += span - 1;
        }
        y += height;
    }
}

} // namespace qv
