#include "report/sort.h"

#include "eval/gbk.h"
#include "eval/numtext.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numeric>
#include <vector>

namespace qv {

namespace {

struct Entry {
    std::string key;
    int index;
};

// Repeated selection of the smallest (or largest) key, where an equal key replaces the best so
// far, gives the keys in order and equal keys last first: a sort by key and then by line from
// the last gives the same. Numbers within RealTolerance of the smallest of their group count as
// equal.
std::vector<int> ValueOrder(const std::vector<Entry>& entries, bool ascending, bool numeric) {
    const std::size_t n = entries.size();
    std::vector<double> values;
    values.reserve(n);
    for (const Entry& entry : entries)
        values.push_back(numeric ? TextToNumber(entry.key) : TextToDateTime(entry.key));
    std::vector<std::size_t> byValue(n);
    std::iota(byValue.begin(), byValue.end(), std::size_t{0});
    std::stable_sort(byValue.begin(), byValue.end(),
                     [&values](std::size_t a, std::size_t b) { return values[a] < values[b]; });
    std::vector<std::size_t> group(n);
    std::size_t current = 0;
    for (std::size_t k = 0; k < n; ++k) {
        const double here = values[byValue[k]];
        const double first = values[byValue[current]];
        if (k > 0 && (numeric ? here - first > RealTolerance : here != first))
            current = k;
        group[byValue[k]] = current;
    }
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&group, ascending](std::size_t a, std::size_t b) {
        if (group[a] != group[b])
            return ascending ? group[a] < group[b] : group[a] > group[b];
        return a > b;
    });
    std::vector<int> indices;
    indices.reserve(n);
    for (const std::size_t k : order)
        indices.push_back(entries[k].index);
    return indices;
}

// Text keys order strictly, so the same selection is a sort. The entries are in line order.
std::vector<int> TextOrder(std::vector<Entry> entries, bool ascending, bool caseSensitive) {
    std::vector<std::string_view> keys;
    keys.reserve(entries.size());
    for (Entry& entry : entries) {
        entry.key = Utf8ToGbk(caseSensitive ? entry.key : AsciiUpper(entry.key));
        keys.emplace_back(entry.key);
    }
    return TextSortOrder(keys, ascending);
}

// Exactly so many digits: no sign, no blank.
bool ReadInt(const std::string& text, std::size_t& pos, std::size_t digits, int& value) {
    if (pos + digits > text.size())
        return false;
    value = 0;
    for (std::size_t i = pos; i < pos + digits; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + (text[i] - '0');
    }
    pos += digits;
    return true;
}

} // namespace

std::vector<int> TextSortOrder(const std::vector<std::string_view>& keys, bool ascending) {
    const auto before = [ascending](std::string_view a, std::string_view b) {
        const int c = CompareGbkBytes(a, b);
        return ascending ? c < 0 : c > 0;
    };
    const int n = static_cast<int>(keys.size());
    const auto key = [&keys](int i) { return keys[static_cast<std::size_t>(i)]; };
    std::vector<int> order;
    order.reserve(keys.size());
    const int last = n - 1;
    bool prefixInOrder = true;
    for (int i = 0; i + 1 < last && prefixInOrder; ++i)
        prefixInOrder = !before(key(i + 1), key(i));
    if (!prefixInOrder) {
        order.resize(keys.size());
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(), [&](int a, int b) {
            if (before(key(a), key(b)))
                return true;
            return !before(key(b), key(a)) && a > b;
        });
        return order;
    }
    // Each run of equal keys comes out reversed, and the last line goes first
    // among the keys that are not before its own.
    bool placed = n == 0;
    for (int start = 0; start < last;) {
        int end = start + 1;
        while (end < last && CompareGbkBytes(key(end), key(start)) == 0)
            ++end;
        if (!placed && !before(key(start), key(last))) {
            order.push_back(last);
            placed = true;
        }
        for (int i = end - 1; i >= start; --i)
            order.push_back(i);
        start = end;
    }
    if (!placed)
        order.push_back(last);
    return order;
}

double TextToDateTime(const std::string& text) {
    // Accepts YYYY-MM-DD or YYYY/MM/DD, optionally followed by HH:MM or HH:MM:SS.
    std::size_t pos = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!ReadInt(text, pos, 4, year) || pos >= text.size() || (text[pos] != '-' && text[pos] != '/'))
        return 0;
    const char separator = text[pos++];
    if (!ReadInt(text, pos, 2, month) || pos >= text.size() || text[pos++] != separator ||
        !ReadInt(text, pos, 2, day))
        return 0;
    if (pos < text.size()) {
        if (text[pos++] != ' ' || !ReadInt(text, pos, 2, hour) || pos >= text.size() || text[pos++] != ':' ||
            !ReadInt(text, pos, 2, minute))
            return 0;
        if (pos < text.size() && (text[pos++] != ':' || !ReadInt(text, pos, 2, second) || pos != text.size()))
            return 0;
    }
    const std::chrono::year_month_day date{std::chrono::year(year),
                                           std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    if (!date.ok() || hour > 23 || minute > 59 || second > 59)
        return 0;
    return ((((year * 13.0 + month) * 32 + day) * 24 + hour) * 60 + minute) * 60 + second;
}

std::string SortListByColumn(SortableTable& table, int column, bool ascending, bool caseSensitive, int kind) {
    if (!table.isReportView())
        return "列表框不是报表视图";
    const int n = table.rowCount();
    const int m = table.columnCount();
    if (column < 0 || column > m - 1)
        return "错误的列索引";
    if (kind != 10 && kind != 3 && kind != 6 && kind != 8)
        return "排序类型不对";
    if (kind == 3)
        kind = 6;
    if (n == 0)
        return "排序完成";

    std::vector<std::vector<std::string>> copy(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < m; ++j)
            copy[static_cast<std::size_t>(i)].push_back(table.text(i, j));
    std::vector<Entry> entries;
    entries.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        entries.push_back({table.text(i, column), i});

    const std::vector<int> order = kind == 10 ? TextOrder(std::move(entries), ascending, caseSensitive)
                                              : ValueOrder(entries, ascending, kind == 6);
    for (int k = 0; k < n; ++k)
        for (int j = 0; j < m; ++j)
            table.setText(k, j,
                          copy[static_cast<std::size_t>(order[static_cast<std::size_t>(k)])]
                              [static_cast<std::size_t>(j)]);
    return "排序完成";
}

} // namespace qv
