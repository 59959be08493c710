#include "report/reportpanel.h"

#include "eval/expression.h"
#include "eval/gbk.h"
#include "eval/numtext.h"
#include "report/sort.h"
#include "report/summaryprint.h"
#include "sections/materialtable.h"
#include "toolkit/widgets.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTreeWidget>

#include <cmath>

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

// The list view as the sort sees it.
class ListTable : public SortableTable {
  public:
    explicit ListTable(QTreeWidget* list) : list(list) {}
    bool isReportView() const override { return true; }
    int rowCount() const override { return list->topLevelItemCount(); }
    int columnCount() const override { return list->columnCount(); }
    std::string text(int row, int column) const override {
        return list->topLevelItem(row)->text(column).toStdString();
    }
    void setText(int row, int column, const std::string& text) override {
        list->topLevelItem(row)->setText(column, QString::fromStdString(text));
    }

  private:
    QTreeWidget* list;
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

// Applies a format to every cell of a rectangle, as the grid's range operations do.
template <typename F>
void ForCells(QTableWidget* table, int row1, int column1, int row2, int column2, F format) {
    for (int r = row1; r <= row2; ++r)
        for (int c = column1; c <= column2; ++c)
            format(Cell(table, r, c));
}

void SetFont(QTableWidget* table, int row1, int column1, int row2, int column2, int size, bool bold) {
    ForCells(table, row1, column1, row2, column2, [&](QTableWidgetItem* item) {
        QFont font = item->font();
        if (size > 0)
            font.setPointSize(size);
        font.setBold(bold);
        item->setFont(font);
    });
}

void SetAlignment(QTableWidget* table, int row1, int column1, int row2, int column2,
                  Qt::Alignment alignment) {
    ForCells(table, row1, column1, row2, column2,
             [&](QTableWidgetItem* item) { item->setTextAlignment(alignment | Qt::AlignVCenter); });
}

} // namespace

ReportPanel::ReportPanel(RuleSource currentRule, MaterialSource currentMaterial, QWidget* parent)
    : QWidget(parent), currentRule(std::move(currentRule)), currentMaterial(std::move(currentMaterial)) {
    list = Named(new QTreeWidget(this), "报表框");
    list->setGeometry(2, 4, 504, 290);
    list->setColumnCount(ListColumns);
    list->setHeaderLabels({U("型材规格"), U("计算尺寸"), U("材料重量(Kg)"), U("备注信息")});
    list->setRootIsDecorated(false);
    list->setColumnWidth(0, 160);
    list->setColumnWidth(1, 120);
    list->setColumnWidth(2, 110);
    list->setColumnWidth(3, 110);

    selectAll = Named(new QCheckBox(U("选择全部"), this), "选择全部");
    selectAll->setGeometry(6, 318, 90, 24);
    addButton = Button(this, "添加汇总", "添加汇总项(&A)", 112, 317, 126);
    buildButton = Button(this, "全部汇总", "全部汇总(&G)", 246, 317, 120);
    deleteButton = Button(this, "删除选中", "删除选中项(&D)", 374, 317, 126);

    table = Named(new QTableWidget(2, ListColumns, this), "汇总表");
    table->setGeometry(2, 4, 504, 264);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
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

    connect(addButton, &QPushButton::clicked, this, &ReportPanel::onAddToMaterialListClicked);
    connect(list, &QTreeWidget::itemChanged, this, &ReportPanel::onMaterialListCheckChanged);
    connect(selectAll, &QCheckBox::clicked, this, &ReportPanel::onSelectAllClicked);
    connect(deleteButton, &QPushButton::clicked, this, &ReportPanel::onDeleteCheckedClicked);
    connect(buildButton, &QPushButton::clicked, this, &ReportPanel::onBuildSummaryClicked);
    connect(title, &QLineEdit::textChanged, this, &ReportPanel::onTableTitleChanged);
    connect(printButton, &QPushButton::clicked, this, &ReportPanel::onPrintClicked);
    connect(previewButton, &QPushButton::clicked, this, &ReportPanel::onPrintPreviewClicked);
    connect(closeButton, &QPushButton::clicked, this, &ReportPanel::onCloseSummaryClicked);
    connect(mergeButton, &QPushButton::clicked, this, &ReportPanel::onMergeSameClicked);
    connect(excelButton, &QPushButton::clicked, this, &ReportPanel::onToExcelClicked);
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
            const QSignalBlocker quiet(list); // texts written here are no check changes
            auto* line = new QTreeWidgetItem(list);
            line->setFlags(line->flags() | Qt::ItemIsUserCheckable);
            line->setCheckState(0, Qt::Unchecked);
            line->setText(0, rule->spec);
            line->setText(1, size);
            line->setText(2, rule->weight);
            line->setText(3, remark);
        }
    }
    if (list->topLevelItemCount() > 1)
        sortList();
}

void ReportPanel::sortList() {
    const QSignalBlocker quiet(list);
    ListTable view(list);
    SortListByColumn(view, 0, true, true, static_cast<int>(SortKind::Text));
}

void ReportPanel::onMaterialListCheckChanged() {
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        if (list->topLevelItem(i)->checkState(0) != Qt::Checked) {
            selectAll->setChecked(false);
            return;
        }
        selectAll->setChecked(true);
    }
}

void ReportPanel::setAllChecks(bool checked) {
    const QSignalBlocker quiet(list);
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        list->topLevelItem(i)->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}

void ReportPanel::onSelectAllClicked() {
    if (selectAll->isChecked())
        setAllChecks(true);
    if (!selectAll->isChecked())
        setAllChecks(false);
}

void ReportPanel::onDeleteCheckedClicked() {
    const int n = list->topLevelItemCount();
    for (int i = n - 1; i >= 0; --i)
        if (list->topLevelItem(i)->checkState(0) == Qt::Checked)
            delete list->takeTopLevelItem(i);
}

void ReportPanel::onBuildSummaryClicked() {
    const int n = list->topLevelItemCount();
    if (n == 0) {
        (void)toolkit::ShowMessage(window(), U("无材料可汇总！"), U("错误信息"));
        return;
    }
    setListMode(false);
    window()->setWindowTitle(TableModeCaption());

    table->setColumnCount(ListColumns);
    table->setSpan(0, 0, 1, ListColumns);
    SetCell(table, 0, 0, title->text());
    const char* header[] = {"型材规格", "计算尺寸", "材料重量(Kg)", "备注信息"};
    for (int c = 0; c < ListColumns; ++c)
        SetCell(table, 1, c, U(header[c]));
    SetAlignment(table, 0, 0, 1, 3, Qt::AlignHCenter);
    SetFont(table, 0, 0, 0, 3, 20, true);
    table->setRowHeight(0, 40);
    SetFont(table, 1, 0, 1, 3, 16, true);
    table->setRowHeight(1, 32);
    const int widths[] = {140, 114, 110, 120};
    for (int c = 0; c < ListColumns; ++c)
        table->setColumnWidth(c, widths[c]);

    for (int i = 0; i < n; ++i) {
        table->insertRow(i + 2);
        table->setRowHeight(i + 2, 28);
        const QTreeWidgetItem* line = list->topLevelItem(i);
        for (int c = 0; c < ListColumns; ++c)
            SetCell(table, i + 2, c, line->text(c));
    }
    table->insertRow(n + 2);
    table->setRowHeight(n + 2, 28);
    SetCell(table, n + 2, 0, U("总    计："));
    double total = 0;
    for (int r = 2; r <= n + 2; ++r) {
        const QTableWidgetItem* weight = table->item(r, 2);
        total =
            RoundToDecimals(total + TextToNumber(weight ? weight->text().toStdString() : std::string()), 2);
    }
    SetCell(table, n + 2, 2, QString::fromStdString(NumberToText(total)));

    SetFont(table, n + 2, 0, n + 2, 2, 0, true);
    SetAlignment(table, 2, 0, n + 1, 0, Qt::AlignLeft);
    SetAlignment(table, 2, 1, n + 2, 2, Qt::AlignRight);
    SetAlignment(table, 2, 3, n + 1, 3, Qt::AlignLeft);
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
    auto* preview = new QPrintPreviewDialog(&printer, window());
    connect(preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* target) { RenderSummaryTable(*table, *target); });
    toolkit::RunModal(window(), preview);
}

void ReportPanel::onCloseSummaryClicked() {
    setListMode(true);
    window()->setWindowTitle(ClosedTableCaption());
    title->setText(U("材料汇总报表"));
    table->setRowCount(2);
    table->setColumnCount(ListColumns);
    table->clearSpans();
    table->clearContents();
}

} // namespace qv
