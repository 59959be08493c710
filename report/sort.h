// Reorders the lines of a report list by the texts of one column.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qv {

// What the sort needs of a list: its kind, its size and its cell texts (UTF-8).
class SortableTable {
  public:
    virtual ~SortableTable() = default;
    virtual bool isReportView() const = 0;
    virtual int rowCount() const = 0;
    virtual int columnCount() const = 0;
    virtual std::string text(int row, int column) const = 0;
    virtual void setText(int row, int column, const std::string& text) = 0;
};

enum class SortKind { Integer = 3, Number = 6, DateTime = 8, Text = 10 };

// The order is that of repeated selection of the smallest (or largest) key
// where an equal key replaces the best so far: equal keys come out in the
// reverse of their order before. Only texts move; per-line state such as a
// check box stays with its position. Returns the result text.
std::string SortListByColumn(SortableTable& table, int column, bool ascending = true,
                             bool caseSensitive = false, int kind = static_cast<int>(SortKind::Text));

// The order SortListByColumn gives text keys (already in GBK bytes): by key,
// and among equal keys the later line first. Linear when every line but the
// last is in that order already, as a list sorted after each append is.
std::vector<int> TextSortOrder(const std::vector<std::string_view>& gbkKeys, bool ascending);

// A date and time text as a number that orders like it; 0 when it is none.
double TextToDateTime(const std::string& text);

} // namespace qv
