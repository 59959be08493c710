// The channel page: normal and light hot-rolled channels, a radio pair choosing the table.
#pragma once

#include "sections/sectionpage.h"

class QLineEdit;
class QRadioButton;

namespace qv {

class CatalogueList;

class ChannelPage : public SectionPage {
    Q_OBJECT
  public:
    explicit ChannelPage(PageHost& host, QWidget* parent = nullptr);

    bool usesDensity() const override { return false; }
    QWidget* focusField() const override;
    std::optional<MaterialRule> materialRule() const override;

  private:
    void onNormalChannelSelected();
    void onLightChannelSelected();
    void onNormalChannelClicked();
    void onLightChannelClicked();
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
    QLineEdit* centroid;
    QLineEdit* spec;
    QLineEdit* area;
    QLineEdit* unitWeight;
    QLineEdit* length;
    QLineEdit* weight;
};

} // namespace qv
