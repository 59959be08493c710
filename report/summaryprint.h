// The summary table on paper: the grid scaled to the printable width, the title
// on the first page, the header row on top of every page and the page number
// under it; the print preview records the same pages.
#pragma once

#include <utility>
#include <vector>

class QPrinter;
class QTableWidget;

namespace qv {

// The page set-up a printout starts from (A4 portrait, 15 mm margins); the
// print dialog may change it.
void PrepareSummaryPrinter(QPrinter& printer);

// Paints the table on the printer's pages as its page layout gives them.
void RenderSummaryTable(const QTableWidget& table, QPrinter& printer);

// The body rows (the lines and the total) each page holds, as [first, last)
// indexes into rowHeights, whose rows are title, header, lines, total. The
// title stands on the first page only, the header on every page; the total
// never starts a page without a line.
std::vector<std::pair<int, int>> PaginateSummary(const std::vector<double>& rowHeights, double pageHeight);

} // namespace qv
