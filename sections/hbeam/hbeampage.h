// The H page: two hot-rolled catalogues and a user-defined section on an inner tab.
#pragma once

#include "sections/sectionpage.h"

class QComboBox;
class QLineEdit;
class QRadioButton;
class QTabWidget;

namespace qv {

class SeriesPicker;

namespace toolkit {
class LengthEdit;
class Picture;
} // namespace toolkit

class HBeamPage : public SectionPage {
    Q_OBJECT
  public:
    explicit HBeamPage(PageHost& host, QWidget* parent = nullptr);

    bool usesDensity() const override;
    QWidget* focusField() const override;
    void onDensityChanged() override;
    std::optional<MaterialRule> materialRule() const override;

  private:
    QWidget* buildUserPage();

    void onHBeamTabChanged();
    void onCatalogueLengthCommitted();
    void onUserHDimensionChanged();
    void onUserHRadiusChanged();
    void onUserHModeClicked(bool symmetric);
    void onUserLengthCommitted();
    void recomputeUserSection();
    RolledTabPage currentInnerPage() const;

    QTabWidget* innerTab;
    SeriesPicker* edition98;
    SeriesPicker* edition05;

    // The field set the catalogue pages share.
    QLineEdit* height;
    QLineEdit* width;
    QLineEdit* web;
    QLineEdit* flange;
    QLineEdit* radius;
    QLineEdit* spec;
    QLineEdit* area;
    QLineEdit* unitWeight;
    QLineEdit* length;
    QLineEdit* weight;

    // The user-defined section.
    QRadioButton* symmetric;
    QRadioButton* unequal;
    toolkit::Picture* symmetricDrawing;
    toolkit::Picture* unequalDrawing;
    QLineEdit* userHeight;
    QLineEdit* userWidth;
    QLineEdit* userWidth1;
    QLineEdit* userWeb;
    QLineEdit* userFlange;
    QLineEdit* userFlange1;
    QLineEdit* userRadius;
    QLineEdit* userHiddenArea;
    QLineEdit* userSpec;
    QLineEdit* userArea;
    QLineEdit* userUnitWeight;
    QLineEdit* userLength;
    QLineEdit* userWeight;
};

} // namespace qv
