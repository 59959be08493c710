// The summary table on paper: the same type on any paper, title on the first
// page, the header row on top of every page and the page number under it,
// texts broken only where a reader expects; the print preview records the
// same pages, and a PDF file reads back the printed text.
#pragma once

#include <QString>

#include <utility>
#include <vector>

class QPrinter;
class QPrintPreviewDialog;
class QTableWidget;
class QWidget;

namespace qv {

// The page set-up a printout starts from (A4 portrait, 15 mm margins); the
// print dialog may change it.
void PrepareSummaryPrinter(QPrinter& printer);

// Paints the table on the printer's pages as its page layout gives them. A PDF
// file that it writes gets its text layer mended afterwards (see pdftextlayer.h).
void RenderSummaryTable(const QTableWidget& table, QPrinter& printer);

// The print preview of the table on the printer, sized to the screen it opens
// on and zoomed so that its lines read at least as large as the grid's.
QPrintPreviewDialog* NewSummaryPreview(const QTableWidget& table, QPrinter& printer, QWidget* parent);

// The body rows (the lines and the total) each page holds, as [first, last)
// indexes into rowHeights, whose rows are title, header, lines, total. The
// title stands on the first page only, the header on every page; the total
// never starts a page without a line.
std::vector<std::pair<int, int>> PaginateSummary(const std::vector<double>& rowHeights, double pageHeight);

// Where a text may break between lines: positions p (0 < p < size) at which a
// line may end before text[p]. A spec breaks after "*", after a blank, before
// "(", between a Chinese and a Latin run and between Chinese characters,
// never inside a run of digits, letters and decimal points.
std::vector<qsizetype> SummaryBreaks(const QString& text);

// The widths of columns that share total in the proportions given, each at
// least its minimum as far as total allows; when the minimums add up to more,
// the columns that need more than their share divide what the others leave.
std::vector<double> ShareColumns(const std::vector<double>& proportions, const std::vector<double>& minimums,
                                 double total);

} // namespace qv
