#include "sections/seriespicker.h"

#include "sections/pagelayout.h"
#include "toolkit/widgets.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

namespace qv {

using namespace layout;

namespace {

// Rows an open list shows; a longer list scrolls.
constexpr int ListRows = 20;

template <typename T>
T* NamedIf(T* widget, const char* name) {
    return name ? Named(widget, name) : widget;
}

} // namespace

SeriesPicker::SeriesPicker(const SeriesCatalogue& catalogue, const CatalogueFields& fields, QObject* parent)
    : QObject(parent), catalogue(catalogue), fields(fields) {}

QWidget* SeriesPicker::buildPage(const EditionPageNames& names) {
    auto* page = new QWidget;
    auto* box = NamedIf(new QGroupBox(toolkit::U("选择规格："), page), names.group);
    box->setGeometry(2, 0, 184, 80);
    NamedIf(Caption(box, "主干选项：", 6, 20, 62), names.seriesLabel);
    NamedIf(Caption(box, "分支选项：", 6, 50, 62), names.sizeLabel);

    // Wide enough for the longest designation, "HN 1000*300".
    series = Named(new QComboBox(box), names.series);
    series->setGeometry(68, 20, 112, 22);
    for (const SeriesItem& item : catalogue.items())
        series->addItem(Text(item.itemText));
    series->setCurrentIndex(-1);
    toolkit::SetWhiteBackground(series, true);
    toolkit::ListUnderBox(series, ListRows);

    sizes = Named(new QComboBox(box), names.sizes);
    sizes->setGeometry(68, 50, 112, 22);
    toolkit::ListUnderBox(sizes, ListRows);
    toolkit::SetInputEnabled(sizes, false);

    connect(series, &QComboBox::activated, this, &SeriesPicker::onSeriesSelected);
    connect(sizes, &QComboBox::activated, this, &SeriesPicker::onSizeSelected);
    return page;
}

void SeriesPicker::detach() {
    series->setCurrentIndex(-1);
}

void SeriesPicker::showRow(const SectionRow& row, const QString& shown) {
    fields.spec->setText(shown + Text(EditionSuffix(catalogue.edition())));
    fields.h->setText(Text(row.h));
    fields.b->setText(Text(row.b));
    fields.tw->setText(Text(row.tw));
    fields.t->setText(Text(row.t));
    fields.r->setText(Text(row.r));
    fields.area->setText(Text(row.area));
    fields.unitWeight->setText(Text(row.unitWeight));
    fields.length->clear();
    fields.weight->clear();
}

void SeriesPicker::onSeriesSelected() {
    const auto& items = catalogue.items();
    const int index = series->currentIndex();
    if (index < 0 || index >= static_cast<int>(items.size()))
        return;
    const SeriesItem& item = items[static_cast<std::size_t>(index)];
    if (item.kind == SeriesItemKind::Single) {
        const QString shown = series->currentText();
        sizes->clear();
        toolkit::SetInputEnabled(sizes, false);
        showRow(item.rows.front(), shown);
        return;
    }
    fields.spec->clear();
    toolkit::SetInputEnabled(sizes, true);
    sizes->clear();
    // Filled in one insertion: the box measures its whole list on every insertion.
    QStringList designations;
    for (const SectionRow& size : item.rows)
        designations.append(Text(size.designation));
    sizes->addItems(designations);
    sizes->setCurrentIndex(-1);
    for (QLineEdit* box : {fields.h, fields.b, fields.tw, fields.t, fields.r, fields.area, fields.unitWeight,
                           fields.length, fields.weight})
        box->clear();
}

void SeriesPicker::onSizeSelected() {
    const QString shown = sizes->currentText();
    if (const SectionRow* row = catalogue.findSize(shown.toStdString()))
        showRow(*row, shown);
}

} // namespace qv
