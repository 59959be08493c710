// The plain plate page: a typed thickness, sized by length x width or by area.
#pragma once

#include "sections/sectionpage.h"

class QLineEdit;
class QRadioButton;

namespace qv {

class PlatePage : public SectionPage {
    Q_OBJECT
  public:
    explicit PlatePage(PageHost& host, QWidget* parent = nullptr);

    bool usesDensity() const override { return true; }
    QWidget* focusField() const override;
    void onDensityChanged() override;
    std::optional<MaterialRule> materialRule() const override;

  private:
    void onPlateThicknessChanged();
    void onPlateSizeCommitted();
    void onPlateLengthWidthModeClicked();
    void onPlateAreaModeClicked();
    void switchMode(bool lengthWidth);

    QLineEdit* thickness;
    QRadioButton* lengthWidthMode;
    QLineEdit* plateLength;
    QLineEdit* plateWidth;
    QRadioButton* areaMode;
    QLineEdit* plateArea;
    QLineEdit* spec;
    QLineEdit* unitWeight;
    QLineEdit* weight;
};

} // namespace qv
