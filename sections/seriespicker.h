// The series and size lists of one catalogue edition on the H and T pages,
// and the field set they fill.
#pragma once

#include "sections/catalogue.h"

#include <QObject>

class QComboBox;
class QLineEdit;
class QWidget;

namespace qv {

// The result fields an edition writes; both editions of a page share one set.
struct CatalogueFields {
    QLineEdit* spec;
    QLineEdit* h;
    QLineEdit* b;
    QLineEdit* tw;
    QLineEdit* t;
    QLineEdit* r;
    QLineEdit* area;
    QLineEdit* unitWeight;
    QLineEdit* length;
    QLineEdit* weight;
};

// Control names of an edition page; a null name leaves the control unnamed.
struct EditionPageNames {
    const char* group;
    const char* seriesLabel;
    const char* sizeLabel;
    const char* series;
    const char* sizes;
};

class SeriesPicker : public QObject {
    Q_OBJECT
  public:
    SeriesPicker(const SeriesCatalogue& catalogue, const CatalogueFields& fields, QObject* parent);

    // The edition's page of the inner tab: the selection group with both lists.
    QWidget* buildPage(const EditionPageNames& names);
    // After an inner tab switch the series list shows nothing; the size list stays as it is.
    void detach();
    // The edition's last box in the tab order.
    QComboBox* sizeList() const { return sizes; }

    void onSeriesSelected();
    void onSizeSelected();

  private:
    void showRow(const SectionRow& row, const QString& shown);

    const SeriesCatalogue& catalogue;
    CatalogueFields fields;
    QComboBox* series = nullptr;
    QComboBox* sizes = nullptr;
};

} // namespace qv
