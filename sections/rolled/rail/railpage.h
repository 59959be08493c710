// The rail page: light, heavy and crane rails in one list; the weight follows
// every new weight per metre at once.
#pragma once

#include "sections/sectionpage.h"

class QLineEdit;

namespace qv {

class CatalogueList;

class RailPage : public SectionPage {
    Q_OBJECT
  public:
    explicit RailPage(PageHost& host, QWidget* parent = nullptr);

    bool usesDensity() const override { return false; }
    QWidget* focusField() const override;
    std::optional<MaterialRule> materialRule() const override;

  private:
    void onRailSelected();
    void onRailUnitWeightChanged();
    void onLengthCommitted();

    CatalogueList* rails;
    QLineEdit* railHeight;
    QLineEdit* headWidth;
    QLineEdit* baseWidth;
    QLineEdit* webThickness;
    QLineEdit* unitWeight;
    QLineEdit* spec;
    QLineEdit* length;
    QLineEdit* weight;
};

} // namespace qv
