// Renders the summary table onto a printer, page after page.
#pragma once

class QPrinter;
class QTableWidget;

namespace qv {

void RenderSummaryTable(const QTableWidget& table, QPrinter& printer);

} // namespace qv
