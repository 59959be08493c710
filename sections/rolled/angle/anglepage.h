// The angle page: hot-rolled equal and unequal angles, a radio pair choosing the
// table, its drawing and its centroid boxes.
#pragma once

#include "sections/sectionpage.h"

class QLineEdit;
class QRadioButton;

namespace qv {

class CatalogueList;

namespace toolkit {
class Picture;
}

class AnglePage : public SectionPage {
    Q_OBJECT
  public:
    explicit AnglePage(PageHost& host, QWidget* parent = nullptr);

    bool usesDensity() const override { return false; }
    QWidget* focusField() const override;
    std::optional<MaterialRule> materialRule() const override;

  private:
    void onEqualAngleSelected();
    void onUnequalAngleSelected();
    void onEqualAngleClicked();
    void onUnequalAngleClicked();
    void onLengthCommitted();
    void switchTable(bool equalTable);

    QRadioButton* equalRadio;
    QRadioButton* unequalRadio;
    CatalogueList* equalList;
    CatalogueList* unequalList;
    toolkit::Picture* equalDrawing;
    toolkit::Picture* unequalDrawing;

    QLineEdit* radius;
    QLineEdit* toeRadius;
    QLineEdit* area;
    QLineEdit* unitWeight;
    QLineEdit* centroid;  // Z0
    QLineEdit* centroidX; // ZX
    QLineEdit* centroidY; // ZY
    QLineEdit* spec;
    QLineEdit* length;
    QLineEdit* weight;
};

} // namespace qv
