#include "report/reportpanel.h"

#include "eval/expression.h"
#include "eval/gbk.h"
#include "eval/numtext.h"
#include "report/sort.h"
#include "report/summaryprint.h"
#include "sections/materialtable.h"
#include "toolkit/widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <ranges>

namespace qv {

using toolkit::Named;
using toolkit::U;

QString ListModeCaption() {
    return QStringLiteral("Quarvel") + QString(78, QLatin1Char(' ')) + U("材料统计清单");
}
QString TableModeCaption() {
    return QStringLiteral("Quarvel") + QString(78, QLatin1Char(' ')) + U("材料汇总报表");
}
QString ClosedTableCaption() {
    return QStringLiteral("Morlith 3.0") + QString(76, QLatin1Char(' ')) + U("材料统计清单");
}

namespace {

constexpr int ListColumns = 4;

QPushButton* Button(QWidget* parent, const char* name, const char* caption, int x, int y, int w) {
    auto* button = Named(new QPushButton(U(caption), parent), name);
    button->setGeometry(x, y, w, 26);
    return button;
}

// Every line as high as one with Chinese text beside its check box, whatever
// its own text: even lines, and a height the view knows without measuring
// each of them.
class EvenLineDelegate : public toolkit::OneLineItemDelegate {
  public:
    using OneLineItemDelegate::OneLineItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = OneLineItemDelegate::sizeHint(option, index);
        QStyleOptionViewItem tallest = option;
        initStyleOption(&tallest, index);
        tallest.text = U("型材规格㎡");
        tallest.features |= QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasCheckIndicator;
        const QWidget* view = option.widget;
        const QStyle* style = view ? view->style() : QApplication::style();
        size.setHeight(
            std::max(size.height(),
                     style->sizeFromContents(QStyle::CT_ItemViewItem, &tallest, QSize(), view).height()));
        return size;
    }
};

// The grid keeps the keyboard focus for scrolling, but draws no cell as the current one.
class SummaryCellDelegate : public toolkit::OneLineItemDelegate {
  public:
    using OneLineItemDelegate::OneLineItemDelegate;

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        OneLineItemDelegate::initStyleOption(option, index);
        option->state &= ~QStyle::State_HasFocus;
    }
};

QTableWidgetItem* Cell(QTableWidget* table, int row, int column) {
    QTableWidgetItem* item = table->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        table->setItem(row, column, item);
    }
    return item;
}

void SetCell(QTableWidget* table, int row, int column, const QString& text) {
    Cell(table, row, column)->setText(text);
}

// A cell complete with its text, font and alignment before it goes into the
// grid, so the grid hears of it once.
void PutCell(QTableWidget* table, int row, int column, const QString& text, const QFont* font,
             Qt::Alignment alignment = {}) {
    auto* item = new QTableWidgetItem(text);
    if (font)
        item->setFont(*font);
    if (alignment)
        item->setTextAlignment(alignment | Qt::AlignVCenter);
    table->setItem(row, column, item);
}

} // namespace

ReportPanel::ReportPanel(RuleSource currentRule, MaterialSource currentMaterial, QWidget* parent)
    : QWidget(parent), currentRule(std::move(currentRule)), currentMaterial(std::move(currentMaterial)) {
    list = Named(new QTreeWidget(this), "报表框");
    list->setGeometry(2, 4, 504, 290);
    list->setColumnCount(ListColumns);
    list->setHeaderLabels({U("型材规格"), U("计算尺寸"), U("材料重量(Kg)"), U("备注信息")});
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setItemDelegate(new EvenLineDelegate(list));
    list->header()->setStretchLastSection(false);
    list->setColumnWidth(0, 160);
    list->setColumnWidth(1, 120);
    list->setColumnWidth(2, 110);
    list->setColumnWidth(3, 110);
    for (int c = 0; c < ListColumns; ++c)
        list->headerItem()->setToolTip(c, list->headerItem()->text(c));

    selectAll = Named(new QCheckBox(U("选择全部"), this), "选择全部");
    selectAll->setGeometry(6, 318, 90, 24);
    addButton = Button(this, "添加汇总", "添加汇总项(&A)", 112, 317, 126);
    buildButton = Button(this, "全部汇总", "全部汇总(&G)", 246, 317, 120);
    deleteButton = Button(this, "删除选中", "删除选中项(&D)", 374, 317, 126);

    table = Named(new QTableWidget(2, ListColumns, this), "汇总表");
    table->setGeometry(2, 4, 504, 264);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(28); // the height of every line row
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every cell on one line, elided with its whole text in the tooltip; a
    // printable table, whose cells are not picked: nothing is drawn selected.
    table->setItemDelegate(new SummaryCellDelegate(table));
    table->setSelectionMode(QAbstractItemView::NoSelection);
    titleLabel = Named(new QLabel(U("设置表格标题："), this), "设置标题");
    titleLabel->setGeometry(6, 274, 100, 24);
    title = Named(new toolkit::SelectAllLineEdit(this), "表格标题");
    title->setGeometry(108, 274, 220, 24);
    title->setText(U("材料汇总报表"));
    mergeButton = Button(this, "合并相同", "合并相同材料", 2, 317, 96);
    excelButton = Button(this, "到Excel", "转换Excel", 103, 317, 96);
    printButton = Button(this, "打印钮", "打印(&P)", 204, 317, 96);
    previewButton = Button(this, "打印预览", "打印预览(&V)", 305, 317, 96);
    closeButton = Button(this, "关闭表格", "关闭汇总表(&C)", 406, 317, 100);
    setListMode(true);

    connectAction(addButton, &ReportPanel::onAddToMaterialListClicked);
    connect(list, &QTreeWidget::itemChanged, this, &ReportPanel::onMaterialListCheckChanged);
    // Lines put in, taken out or moved from outside the panel: its index of them is void.
    QAbstractItemModel* model = list->model();
    const auto changedFromOutside = [this] {
        if (!arranging)
            lines.valid = false;
    };
    connect(model, &QAbstractItemModel::rowsInserted, this, changedFromOutside);
    connect(model, &QAbstractItemModel::rowsRemoved, this, changedFromOutside);
    connect(model, &QAbstractItemModel::rowsMoved, this, changedFromOutside);
    connect(model, &QAbstractItemModel::layoutChanged, this, changedFromOutside);
    connect(model, &QAbstractItemModel::modelReset, this, changedFromOutside);
    connectAction(selectAll, &ReportPanel::onSelectAllClicked);
    connectAction(deleteButton, &ReportPanel::onDeleteCheckedClicked);
    connectAction(buildButton, &ReportPanel::onBuildSummaryClicked);
    connect(title, &QLineEdit::textChanged, this, &ReportPanel::onTableTitleChanged);
    connectAction(printButton, &ReportPanel::onPrintClicked);
    connectAction(previewButton, &ReportPanel::onPrintPreviewClicked);
    connectAction(closeButton, &ReportPanel::onCloseSummaryClicked);
    connectAction(mergeButton, &ReportPanel::onMergeSameClicked);
    connectAction(excelButton, &ReportPanel::onToExcelClicked);
}

// The list goes after the panel's own members: it must not report to them then.
ReportPanel::~ReportPanel() {
    list->model()->disconnect(this);
    list->disconnect(this);
}

// A mnemonic clicks its button a moment after the key, and a mode switch or a
// table window hiding the main window may come between: a click acts only on a
// button that is shown, in a shown window, and enabled when it lands. The key
// leaves the focus in the input it was pressed in, so that input's edit is
// committed first, as a mouse click on the button would have it.
// The click may also land while another action waits in its message or
// dialog. The actions run one at a time: it acts when that one is done, if
// its button is still shown then, so a table is never built from a list that
// a refused add has yet to sort, nor closed under its own print.
void ReportPanel::connectAction(QAbstractButton* button, Action handler) {
    connect(button, &QAbstractButton::clicked, this, [this, button, handler] {
        if (!button->isVisible() || !button->isEnabled())
            return;
        pendingClicks.emplace_back(button, handler);
        if (acting)
            return;
        const QScopedValueRollback<bool> running(acting, true);
        while (!pendingClicks.empty()) {
            const auto [next, act] = pendingClicks.front();
            pendingClicks.pop_front();
            if (next->isVisible() && next->isEnabled()) {
                toolkit::CommitPendingEdit(window());
                (this->*act)();
            }
        }
    });
}

void ReportPanel::setListMode(bool listMode) {
    for (QWidget* w : std::initializer_list<QWidget*>{list, addButton, buildButton, deleteButton, selectAll})
        w->setVisible(listMode);
    for (QWidget* w : std::initializer_list<QWidget*>{table, mergeButton, excelButton, printButton,
                                                      previewButton, closeButton, titleLabel, title})
        w->setVisible(!listMode);
}

void ReportPanel::onAddToMaterialListClicked() {
    selectAll->setChecked(false);
    std::optional<QStringList> added;
    if (const std::optional<MaterialRule> rule = currentRule()) {
        bool valid;
        if (rule->textTest) {
            valid = !rule->textTest->isEmpty() && *rule->textTest != QStringLiteral("0");
        } else {
            double product =
                rule->specLengthFactor ? static_cast<double>(GbkByteLength(rule->spec.toStdString())) : 1.0;
            for (const QString& factor : rule->factorTexts)
                product *= TextToNumber(factor.toStdString());
            // A product that is not a number (an overflowing factor times 0) is no valid piece either.
            valid = std::abs(product) > RealTolerance;
        }
        // The total reads the weight as a plain number: the line takes only one it counts as shown.
        const QString weight = rule->weight.trimmed();
        if (!weight.isEmpty()) {
            const std::optional<double> value = ReadNumber(weight.toStdString());
            valid = valid && value && std::isfinite(*value);
        }
        if (!valid) {
            if (!toolkit::ShowMessage(window(), U("参数不完整或不正确，请核实！"), U("参数错误")))
                return; // the window went while the message was open
        } else {
            std::vector<double> sizes;
            for (const QString& text : rule->sizeTexts) {
                double value = 0;
                std::string expression = text.toStdString();
                std::string error;
                EvaluateExpression(expression, value, error);
                sizes.push_back(value);
            }
            QString size;
            switch (rule->size) {
            case SizeForm::Length:
                size = QString::fromStdString(FormatRounded(sizes.at(0), 2)) + QStringLiteral("m");
                break;
            case SizeForm::PlateLengthWidth:
                size =
                    QString::fromStdString(FormatRounded(sizes.at(0) * sizes.at(1) / 1000000, 2)) + U("㎡");
                break;
            case SizeForm::PlateArea:
                size = QString::fromStdString(FormatRounded(sizes.at(0) / 1000000, 2)) + U("㎡");
                break;
            case SizeForm::None:
                break;
            }
            QString remark;
            const int material = currentMaterial();
            if (rule->remark && material >= 1 && material < static_cast<int>(MaterialCount)) {
                const std::string_view name = MaterialTable()[static_cast<std::size_t>(material)].name;
                remark = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
            }
            added = QStringList{rule->spec, size, weight, remark};
        }
    }
    insertSorted(added);
}

// The base item keeps four empty columns, so that the view counts them.
MaterialLine::MaterialLine(const QStringList& texts)
    : QTreeWidgetItem(QStringList(ListColumns, QString()), Type),
      key(Utf8ToGbk(texts.value(0).toStdString())) {
    for (int c = 0; c < ListColumns; ++c)
        this->texts[static_cast<std::size_t>(c)] = texts.value(c);
    setFlags(flags() | Qt::ItemIsUserCheckable);
}

QVariant MaterialLine::data(int column, int role) const {
    if (column >= 0 && column < ListColumns && (role == Qt::DisplayRole || role == Qt::EditRole))
        return texts[static_cast<std::size_t>(column)];
    if (column == 0 && role == Qt::CheckStateRole)
        return static_cast<int>(tick ? Qt::Checked : Qt::Unchecked);
    return QTreeWidgetItem::data(column, role);
}

// A text or tick written from outside the panel: a new spec text may break the
// order the panel keeps, a tick changes its count.
void MaterialLine::setData(int column, int role, const QVariant& value) {
    const bool counted = index && treeWidget();
    if (column >= 0 && column < ListColumns && (role == Qt::DisplayRole || role == Qt::EditRole)) {
        QString& text = texts[static_cast<std::size_t>(column)];
        if (text == value.toString())
            return;
        text = value.toString();
        if (column == 0) {
            key = Utf8ToGbk(text.toStdString());
            if (counted)
                index->valid = false;
        }
    } else if (column == 0 && role == Qt::CheckStateRole) {
        const bool now = value.toInt() == Qt::Checked;
        if (tick == now)
            return;
        tick = now;
        if (counted)
            index->ticked += now ? 1 : -1;
    } else {
        QTreeWidgetItem::setData(column, role, value);
        return;
    }
    emitDataChanged();
}

bool MaterialLine::operator<(const QTreeWidgetItem& other) const {
    if (other.type() != Type)
        return QTreeWidgetItem::operator<(other);
    return place < static_cast<const MaterialLine&>(other).place;
}

namespace {

bool Ticked(const QTreeWidgetItem* item) {
    if (item->type() == MaterialLine::Type)
        return static_cast<const MaterialLine*>(item)->ticked();
    return item->checkState(0) == Qt::Checked;
}

// Where the current line, the selected cells and the scrolled view stand, by
// position: the sort moves texts only, so these stay where they are.
struct Positions {
    int currentRow = -1;
    int currentColumn = 0;
    std::vector<std::pair<int, int>> cells;
    int scrolled = 0;

    static Positions Of(const QTreeWidget* list) {
        const QItemSelectionModel* selection = list->selectionModel();
        Positions at;
        at.scrolled = list->verticalScrollBar()->value();
        if (const QModelIndex current = selection->currentIndex(); current.isValid()) {
            at.currentRow = current.row();
            at.currentColumn = current.column();
        }
        for (const QModelIndex& index : selection->selectedIndexes())
            at.cells.emplace_back(index.row(), index.column());
        return at;
    }
    bool reachesTo(int row) const {
        return currentRow >= row ||
               std::any_of(cells.begin(), cells.end(), [row](const auto& cell) { return cell.first >= row; });
    }
    void restore(QTreeWidget* list) const {
        QItemSelectionModel* selection = list->selectionModel();
        const QAbstractItemModel* model = list->model();
        QItemSelection selected;
        for (const auto& [row, column] : cells)
            selected.select(model->index(row, column), model->index(row, column));
        selection->select(selected, QItemSelectionModel::ClearAndSelect);
        selection->setCurrentIndex(currentRow >= 0 ? model->index(currentRow, currentColumn) : QModelIndex(),
                                   QItemSelectionModel::NoUpdate);
        list->verticalScrollBar()->setValue(scrolled); // a new current line scrolls the view to it
    }
};

} // namespace

// The line at an index, as the panel's own kind: a line put into the list
// from outside is replaced by one with its texts and tick.
MaterialLine* ReportPanel::line(int index) {
    QTreeWidgetItem* item = list->topLevelItem(index);
    if (item->type() == MaterialLine::Type)
        return static_cast<MaterialLine*>(item);
    QStringList texts;
    for (int c = 0; c < ListColumns; ++c)
        texts.append(item->text(c));
    auto* own = new MaterialLine(texts);
    own->tick = item->checkState(0) == Qt::Checked;
    delete list->takeTopLevelItem(index);
    list->insertTopLevelItem(index, own);
    return own;
}

// Only while the index is valid, when every line is the panel's own.
MaterialLine* ReportPanel::lineAt(int row) const {
    return static_cast<MaterialLine*>(list->topLevelItem(row));
}

// The rows [first, end) of the lines whose spec key is the given one.
std::pair<int, int> ReportPanel::run(const std::string& key) const {
    const auto rows = std::views::iota(0, list->topLevelItemCount());
    const auto found = std::ranges::equal_range(
        rows, std::string_view(key),
        [](std::string_view a, std::string_view b) { return CompareGbkBytes(a, b) < 0; },
        [this](int row) { return std::string_view(lineAt(row)->key); });
    return {static_cast<int>(found.begin() - rows.begin()), static_cast<int>(found.end() - rows.begin())};
}

// Lines whose texts or ticks the panel wrote itself are shown anew in one
// step, not line by line; they are no check changes for the list's handlers.
void ReportPanel::showChanged(int first, int last, bool texts) {
    if (first > last)
        return;
    QAbstractItemModel* model = list->model();
    const QSignalBlocker quiet(list);
    if (texts)
        emit model->dataChanged(model->index(first, 0), model->index(last, ListColumns - 1),
                                {Qt::DisplayRole, Qt::EditRole});
    else
        emit model->dataChanged(model->index(first, 0), model->index(last, 0), {Qt::CheckStateRole});
}

void ReportPanel::reindex() {
    lines = LineIndex{};
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        MaterialLine* each = line(i);
        each->index = &lines;
        if (i > 0 && lineAt(i - 1)->key == each->key)
            lines.repeated.insert(each->key);
        lines.ticked += each->tick ? 1 : 0;
    }
    lines.valid = true;
}

// The list's rule is: append the line, then sort the whole list by spec text,
// moving texts only: check boxes, the current line and the selection stay at
// their positions. The list was so sorted after the last add, so every run of
// equal spec texts is reversed and the new line goes first among those equal
// to it: one binary search and one insert, and the lines of the runs trade
// their texts. No pending events run in here, so no other handler can change
// the list between its reading and its moving.
void ReportPanel::insertSorted(const std::optional<QStringList>& added) {
    auto* line = added ? new MaterialLine(*added) : nullptr;
    const QScopedValueRollback<bool> own(arranging, true);
    const QSignalBlocker quiet(list); // ticks written here are no check changes
    if (!lines.valid) {
        sortWholeList(line);
        return;
    }
    const int old = list->topLevelItemCount();
    if (line) {
        const int at = run(line->key).first;
        const Positions before = Positions::Of(list);
        list->insertTopLevelItem(at, line);
        line->index = &lines;
        if (at < old && lineAt(at + 1)->key == line->key)
            lines.repeated.insert(line->key);
        // The lines from there on moved down one with their ticks: the ticks go back to their positions.
        if (lines.ticked > 0) {
            int first = old + 1;
            int last = -1;
            for (int k = at; k <= old; ++k) {
                MaterialLine* here = lineAt(k);
                const bool wanted = k < old && lineAt(k + 1)->tick;
                if (here->tick != wanted) {
                    here->tick = wanted;
                    first = std::min(first, k);
                    last = k;
                }
            }
            showChanged(first, last, false);
        }
        if (before.reachesTo(at))
            before.restore(list);
    }
    for (const std::string& key : lines.repeated) {
        auto [first, end] = run(key);
        if (line && key == line->key)
            ++first;
        if (end - first < 2)
            continue;
        for (int i = first, j = end - 1; i < j; ++i, --j)
            std::swap(lineAt(i)->texts, lineAt(j)->texts);
        showChanged(first, end - 1, true);
    }
}

// The same rule for a list that lines from outside have changed: the whole
// order is worked out, the lines move, and the ticks and the selection are put
// back at their positions.
void ReportPanel::sortWholeList(MaterialLine* added) {
    const int old = list->topLevelItemCount();
    const int n = old + (added ? 1 : 0);
    if (n < 2) {
        if (added)
            list->addTopLevelItem(added);
        reindex();
        return;
    }
    std::vector<MaterialLine*> all;
    std::vector<std::string_view> keys;
    std::vector<bool> ticks;
    all.reserve(static_cast<std::size_t>(n));
    keys.reserve(static_cast<std::size_t>(n));
    ticks.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < old; ++i) {
        all.push_back(this->line(i));
        keys.emplace_back(all.back()->sortKey());
        ticks.push_back(all.back()->ticked());
    }
    if (added) {
        all.push_back(added);
        keys.emplace_back(added->sortKey());
        ticks.push_back(false); // the box of the line appended at the end
    }
    const std::vector<int> order = TextSortOrder(keys, true);
    const int at = added ? static_cast<int>(std::find(order.begin(), order.end(), old) - order.begin()) : n;
    bool moves = false;
    for (int k = 0; k < n; ++k) {
        const int from = order[static_cast<std::size_t>(k)];
        all[static_cast<std::size_t>(from)]->place = k;
        if (from != old) // where the old lines stand once the new one is in
            moves = moves || (from < at ? from : from + 1) != k;
    }

    const Positions before = Positions::Of(list);
    if (added)
        list->insertTopLevelItem(at, added);
    if (moves)
        list->model()->sort(0, Qt::AscendingOrder);

    int first = n;
    int last = -1;
    for (int k = 0; k < n; ++k) {
        MaterialLine* here = all[static_cast<std::size_t>(order[static_cast<std::size_t>(k)])];
        if (here->tick != ticks[static_cast<std::size_t>(k)]) {
            here->tick = ticks[static_cast<std::size_t>(k)];
            first = std::min(first, k);
            last = k;
        }
    }
    showChanged(first, last, false);
    if (before.currentRow >= 0 || !before.cells.empty())
        before.restore(list);
    reindex();
}

void ReportPanel::onMaterialListCheckChanged() {
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        if (!Ticked(list->topLevelItem(i))) {
            selectAll->setChecked(false);
            return;
        }
        selectAll->setChecked(true);
    }
}

// Each line takes the tick in itself and the view hears of all of them at once.
void ReportPanel::setAllChecks(bool checked) {
    const int n = list->topLevelItemCount();
    int first = n;
    int last = -1;
    for (int i = 0; i < n; ++i) {
        QTreeWidgetItem* each = list->topLevelItem(i);
        if (Ticked(each) == checked)
            continue;
        if (each->type() == MaterialLine::Type) {
            static_cast<MaterialLine*>(each)->tick = checked;
        } else {
            const QSignalBlocker quiet(list);
            each->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
        }
        first = std::min(first, i);
        last = i;
    }
    lines.ticked = checked ? n : 0;
    showChanged(first, last, false);
}

void ReportPanel::onSelectAllClicked() {
    if (selectAll->isChecked())
        setAllChecks(true);
    if (!selectAll->isChecked())
        setAllChecks(false);
}

// In one pass: the lines that stay are taken out and put back together. The
// current line and the selection end as deleting the ticked lines one by one
// from the last leaves them: a current line that goes passes to the first
// line after it that stays, or else to the last one before it, and that line
// alone is selected.
void ReportPanel::onDeleteCheckedClicked() {
    const int n = list->topLevelItemCount();
    std::vector<int> placeAfter(static_cast<std::size_t>(n), -1); // -1: the line goes
    int kept = 0;
    for (int i = 0; i < n; ++i)
        if (!Ticked(list->topLevelItem(i)))
            placeAfter[static_cast<std::size_t>(i)] = kept++;
    if (kept == n)
        return;
    const auto after = [&placeAfter](int row) { return placeAfter[static_cast<std::size_t>(row)]; };
    const Positions before = Positions::Of(list);
    Positions left;
    int passesTo = -1;
    if (before.currentRow >= 0 && after(before.currentRow) < 0) {
        for (int i = before.currentRow + 1; i < n && passesTo < 0; ++i)
            passesTo = after(i);
        for (int i = before.currentRow - 1; i >= 0 && passesTo < 0; --i)
            passesTo = after(i);
    } else {
        left.currentRow = before.currentRow >= 0 ? after(before.currentRow) : -1;
        left.currentColumn = before.currentColumn;
        for (const auto& [row, column] : before.cells)
            if (after(row) >= 0)
                left.cells.emplace_back(after(row), column);
    }
    left.scrolled = before.scrolled;
    {
        const QScopedValueRollback<bool> own(arranging, true);
        QList<QTreeWidgetItem*> staying;
        staying.reserve(kept);
        const QList<QTreeWidgetItem*> all = list->invisibleRootItem()->takeChildren();
        for (int i = 0; i < n; ++i) {
            QTreeWidgetItem* each = all[i];
            if (after(i) >= 0) {
                staying.append(each);
                continue;
            }
            delete each;
        }
        list->addTopLevelItems(staying);
        if (lines.valid)
            std::erase_if(lines.repeated, [this](const std::string& key) {
                const auto [first, end] = run(key);
                return end - first < 2;
            });
    }
    lines.ticked = 0;
    if (passesTo >= 0) {
        list->verticalScrollBar()->setValue(left.scrolled);
        list->setCurrentIndex(list->model()->index(passesTo, before.currentColumn));
    } else {
        left.restore(list);
    }
}

void ReportPanel::onBuildSummaryClicked() {
    if (list->topLevelItemCount() == 0) {
        (void)toolkit::ShowMessage(window(), U("无材料可汇总！"), U("错误信息"));
        return;
    }
    fillSummaryTable(); // while hidden: the grid lays its cells out once, when it shows
    setListMode(false);
    window()->setWindowTitle(TableModeCaption());
    table->setFocus(); // the pressed button has just been hidden
}

// Title, header, one row per line and the total. The rows are made at once at
// the grid's default height, which is that of the line rows.
void ReportPanel::fillSummaryTable() {
    const int n = list->topLevelItemCount();
    table->setColumnCount(ListColumns);
    table->setRowCount(n + 3);
    table->setSpan(0, 0, 1, ListColumns);

    QFont titleFont;
    titleFont.setPointSize(20);
    titleFont.setBold(true);
    QFont headerFont;
    headerFont.setPointSize(16);
    headerFont.setBold(true);
    QFont bold;
    bold.setBold(true);
    const char* header[] = {"型材规格", "计算尺寸", "材料重量(Kg)", "备注信息"};
    for (int c = 0; c < ListColumns; ++c) {
        PutCell(table, 0, c, c == 0 ? title->text() : QString(), &titleFont, Qt::AlignHCenter);
        PutCell(table, 1, c, U(header[c]), &headerFont, Qt::AlignHCenter);
    }
    table->setRowHeight(0, 40);
    table->setRowHeight(1, 32);
    const int widths[] = {140, 114, 110, 120};
    for (int c = 0; c < ListColumns; ++c)
        table->setColumnWidth(c, widths[c]);

    const Qt::Alignment lineAlignment[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignRight, Qt::AlignLeft};
    double total = 0;
    {
        // The grid hears of the line rows at once, not cell by cell.
        const QSignalBlocker quiet(table->model());
        for (int i = 0; i < n; ++i) {
            const QTreeWidgetItem* line = list->topLevelItem(i);
            for (int c = 0; c < ListColumns; ++c)
                PutCell(table, i + 2, c, line->text(c), nullptr, lineAlignment[c]);
            total = RoundToDecimals(total + TextToNumber(line->text(2).toStdString()), 2);
        }
    }
    if (n > 0)
        emit table->model()->dataChanged(table->model()->index(2, 0),
                                         table->model()->index(n + 1, ListColumns - 1));
    total = RoundToDecimals(total, 2); // the total row's own weight cell, still empty, adds 0
    PutCell(table, n + 2, 0, U("总    计："), &bold);
    PutCell(table, n + 2, 1, QString(), &bold, Qt::AlignRight);
    PutCell(table, n + 2, 2, QString::fromStdString(NumberToText(total)), &bold, Qt::AlignRight);
}

void ReportPanel::onTableTitleChanged() {
    SetCell(table, 0, 0, title->text());
}

void ReportPanel::onPrintClicked() {
    QPrinter printer(QPrinter::HighResolution);
    PrepareSummaryPrinter(printer); // the dialog shows this page set-up and may change it
    if (toolkit::RunModal(window(), new QPrintDialog(&printer, window())))
        RenderSummaryTable(*table, printer);
}

void ReportPanel::onPrintPreviewClicked() {
    QPrinter printer(QPrinter::HighResolution);
    PrepareSummaryPrinter(printer);
    toolkit::RunModal(window(), NewSummaryPreview(*table, printer, window()));
}

void ReportPanel::onCloseSummaryClicked() {
    setListMode(true);
    list->setFocus();
    window()->setWindowTitle(ClosedTableCaption());
    title->setText(U("材料汇总报表"));
    table->setRowCount(2);
    table->setColumnCount(ListColumns);
    table->clearSpans();
    table->clearContents();
}

} // namespace qv
