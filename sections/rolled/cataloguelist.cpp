#include "sections/rolled/cataloguelist.h"

#include "toolkit/widgets.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace qv {

CatalogueList::CatalogueList(const ListCatalogue& catalogue, QWidget* parent)
    : QListWidget(parent), source(catalogue) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    for (std::string_view item : catalogue.items())
        addItem(layout::Text(item));
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (pickedRow() >= 0)
            emit itemPicked();
    });
}

int CatalogueList::pickedRow() const {
    // The selection, not the current row: a key press selects before it moves the current row.
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.front());
}

void CatalogueList::mousePressEvent(QMouseEvent* event) {
    QListWidgetItem* hit = itemAt(event->position().toPoint());
    pressedOnPicked = event->button() == Qt::LeftButton && hit && hit->isSelected() ? hit : nullptr;
    QListWidget::mousePressEvent(event);
}

void CatalogueList::mouseReleaseEvent(QMouseEvent* event) {
    QListWidget::mouseReleaseEvent(event);
    QListWidgetItem* pressed = pressedOnPicked;
    pressedOnPicked = nullptr;
    // A click on the highlighted item changes no selection; it is a pick all the same.
    if (pressed && itemAt(event->position().toPoint()) == pressed && pressed->isSelected())
        emit itemPicked();
}

QItemSelectionModel::SelectionFlags CatalogueList::selectionCommand(const QModelIndex& index,
                                                                    const QEvent* event) const {
    const QItemSelectionModel::SelectionFlags flags = QListWidget::selectionCommand(index, event);
    // Ctrl+click would take the highlight off the picked item.
    if (flags & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
        return index.isValid() ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate;
    return flags;
}

void WritePick(const CatalogueList& list, QLineEdit* spec, std::initializer_list<QLineEdit*> targets) {
    const std::optional<ListPick> picked = list.catalogue().pick(list.pickedRow());
    if (!picked || picked->fields.size() != targets.size())
        return;
    spec->setText(QString::fromStdString(picked->spec));
    std::size_t i = 0;
    for (QLineEdit* box : targets)
        box->setText(layout::Text(picked->fields[i++]));
}

namespace listpage {

QLineEdit* Output(QWidget* parent, const char* name, int x, int y, int w, int h) {
    return layout::Output(parent, name, x, y, w, h);
}

toolkit::LengthEdit* LengthInput(QWidget* parent, const char* name, int x, int y, int w) {
    return layout::LengthInput(parent, name, x, y, w, RowHeight + 2);
}

QLabel* Caption(QWidget* parent, const char* text, int x, int y, int w, int h) {
    return layout::Caption(parent, text, x, y, w, h);
}

int OutputRows(QWidget* parent, std::initializer_list<OutputRow> rows, int y, const OutputColumn& column) {
    for (const OutputRow& row : rows) {
        Caption(parent, row.caption, column.captionX, y, column.captionWidth, column.height);
        *row.box = Output(parent, row.name, column.boxX, y, column.boxWidth, column.height);
        y += column.step;
    }
    return y;
}

CatalogueList* List(QWidget* parent, const ListCatalogue& catalogue, const char* name, int x, int y, int w,
                    int h) {
    auto* list = Named(new CatalogueList(catalogue, parent), name);
    list->setGeometry(x, y, w, h);
    return list;
}

toolkit::LengthEdit* BuildWeightGroup(QWidget* parent, const WeightGroupNames& names, const QRect& geometry,
                                      const WeightGroupBoxes& boxes) {
    auto* group = new QGroupBox(toolkit::U(names.title), parent);
    group->setGeometry(geometry);
    Caption(group, names.specCaption, 8, 16, 88);
    boxes.spec = Output(group, names.spec, 96, 16, 150);
    Caption(group, "横截面积(c㎡)：", 8, 36, 88);
    boxes.area = Output(group, names.area, 96, 36, 56);
    Caption(group, "单位重量(Kg/m)：", 160, 36, 102);
    boxes.unitWeight = Output(group, names.unitWeight, 262, 36, 46);
    Caption(group, "计算长度   ：", 8, 56, 88);
    toolkit::LengthEdit* length = LengthInput(group, names.length, 96, 55, 70);
    boxes.length = length;
    Caption(group, "(m)", 168, 56, 24);
    Caption(group, "重量统计(Kg)：", 8, 76, 88);
    boxes.weight = Output(group, names.weight, 96, 76, 130);
    return length;
}

} // namespace listpage

MaterialRule CatalogueMaterialRule(const QLineEdit* spec, const QLineEdit* length, const QLineEdit* weight) {
    MaterialRule rule;
    rule.specLengthFactor = true;
    rule.factorTexts = {length->text()};
    rule.spec = spec->text();
    rule.size = SizeForm::Length;
    rule.sizeTexts = {length->text()};
    rule.weight = weight->text();
    return rule;
}

} // namespace qv
