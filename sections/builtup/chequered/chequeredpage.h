// The chequered plate page: three rib patterns on an inner tab, stored weights per square metre.
#pragma once

#include "sections/builtup/chequered/chequeredcatalogue.h"
#include "sections/sectionpage.h"

#include <array>

class QComboBox;
class QLineEdit;
class QRadioButton;
class QTabWidget;

namespace qv {

class ChequeredPage : public SectionPage {
    Q_OBJECT
  public:
    explicit ChequeredPage(PageHost& host, QWidget* parent = nullptr);

    bool usesDensity() const override { return false; }
    QWidget* focusField() const override;
    std::optional<MaterialRule> materialRule() const override;

  private:
    struct PatternControls {
        ChequeredPattern pattern;
        QComboBox* thickness;
        QLineEdit* ribHeight;
        QLineEdit* unitWeight;
    };

    QWidget* buildPatternPage(PatternControls& controls, ChequeredPattern pattern, const char* comboName,
                              const char* ribName, const char* unitWeightName);
    void onChequeredThicknessSelected(const PatternControls& controls);
    void onChequeredUnitWeightChanged(const PatternControls& controls);
    void onChequeredSizeCommitted();
    void onChequeredPatternChanged();
    void onChequeredLengthWidthModeClicked();
    void onChequeredAreaModeClicked();

    QTabWidget* patternTab;
    std::array<PatternControls, ChequeredPatternCount> patterns{};
    QRadioButton* lengthWidthMode;
    QLineEdit* plateLength;
    QLineEdit* plateWidth;
    QRadioButton* areaMode;
    QLineEdit* plateArea;
    QLineEdit* spec;
    QLineEdit* weight;
};

} // namespace qv
