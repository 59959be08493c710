// The I-beam page: normal and light hot-rolled I-beams, a radio pair choosing the table.
#pragma once

#include "sections/sectionpage.h"

class QLineEdit;
class QRadioButton;

namespace qv {

class CatalogueList;

class IBeamPage : public SectionPage {
    Q_OBJECT
  public:
    explicit IBeamPage(PageHost& host, QWidget* parent = nullptr);

    bool usesDensity() const override { return false; }
    QWidget* focusField() const override;
    std::optional<MaterialRule> materialRule() const override;

  private:
    void onNormalIBeamSelected();
    void onLightIBeamSelected();
    void onNormalIBeamClicked();
    void onLightIBeamClicked();
    void onLengthCommitted();
    void pick(const CatalogueList* list);
    void switchTable(bool normalTable);

    QRadioButton* normalRadio;
    QRadioButton* lightRadio;
    CatalogueList* normalList;
    CatalogueList* lightList;

    QLineEdit* height;
    QLineEdit* width;
    QLineEdit* web;
    QLineEdit* flange;
    QLineEdit* radius;
    QLineEdit* toeRadius;
    QLineEdit* spec;
    QLineEdit* area;
    QLineEdit* unitWeight;
    QLineEdit* length;
    QLineEdit* weight;
};

} // namespace qv
