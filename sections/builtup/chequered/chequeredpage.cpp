#include "sections/builtup/chequered/chequeredpage.h"

#include "eval/numtext.h"
#include "sections/pagelayout.h"
#include "toolkit/widgets.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

namespace qv {

using toolkit::U;

using namespace layout;

ChequeredPage::ChequeredPage(PageHost& host, QWidget* parent) : SectionPage(host, parent) {
    auto* inputs = new QGroupBox(U("花纹钢板计算参数："), this);
    inputs->setGeometry(4, 2, 484, 156);

    patternTab = Named(new QTabWidget(inputs), "花纹钢板夹");
    patternTab->setGeometry(6, 20, 292, 128);
    toolkit::MakeInnerTabs(patternTab);
    patternTab->addTab(
        buildPatternPage(patterns[0], ChequeredPattern::RoundBean, "圆豆板表", "圆豆高", "圆豆单重"),
        U("圆豆型花纹钢板"));
    patternTab->addTab(
        buildPatternPage(patterns[1], ChequeredPattern::Lentil, "扁豆板表", "扁豆高", "扁豆单重"),
        U("扁豆型花纹钢板"));
    patternTab->addTab(
        buildPatternPage(patterns[2], ChequeredPattern::Diamond, "菱形板表", "菱形高", "菱形单重"),
        U("菱形花纹钢板"));

    lengthWidthMode = Named(new QRadioButton(U("长×宽输入模式    ："), inputs), "花纹长宽模式");
    lengthWidthMode->setGeometry(304, 20, 138, 20);
    lengthWidthMode->setChecked(true);
    Caption(inputs, "(mm)", 442, 20, 40);
    Caption(inputs, "长度：", 318, 44, 40);
    auto* lengthInput = LengthInput(inputs, "花纹长", 358, 44, 118);
    Caption(inputs, "宽度：", 318, 68, 40);
    auto* widthInput = LengthInput(inputs, "花纹宽", 358, 68, 118);
    areaMode = Named(new QRadioButton(U("面积输入模式     ："), inputs), "花纹面积模式");
    areaMode->setGeometry(304, 98, 138, 20);
    UnitWithPower(inputs, "(mm )", "(mm", "2", 442, 98);
    Caption(inputs, "面积：", 318, 122, 40);
    auto* areaInput = LengthInput(inputs, "花纹面积", 358, 122, 118);
    toolkit::SetInputEnabled(areaInput, false);

    auto* results = new QGroupBox(U("花纹钢板重量计算"), this);
    results->setGeometry(4, 162, 484, 94);
    Caption(results, "花纹钢板规格：", 12, 26, 104);
    spec = Output(results, "型材规格花纹", 116, 26, 250);
    Caption(results, "重量统计(Kg)：", 12, 58, 104);
    weight = Output(results, "花纹重量", 116, 58, 130);

    plateLength = lengthInput;
    plateWidth = widthInput;
    plateArea = areaInput;
    for (toolkit::LengthEdit* box : {lengthInput, widthInput, areaInput})
        connect(box, &toolkit::LengthEdit::commitRequested, this, &ChequeredPage::onChequeredSizeCommitted);
    connect(patternTab, &QTabWidget::currentChanged, this, &ChequeredPage::onChequeredPatternChanged);
    connect(lengthWidthMode, &QRadioButton::clicked, this, &ChequeredPage::onChequeredLengthWidthModeClicked);
    connect(areaMode, &QRadioButton::clicked, this, &ChequeredPage::onChequeredAreaModeClicked);
}

QWidget* ChequeredPage::buildPatternPage(PatternControls& controls, ChequeredPattern pattern,
                                         const char* comboName, const char* ribName,
                                         const char* unitWeightName) {
    auto* page = new QWidget;
    controls.pattern = pattern;
    Caption(page, "板厚：", 12, 10, 84);
    controls.thickness = Named(new QComboBox(page), comboName);
    controls.thickness->setGeometry(98, 9, 110, 22);
    for (std::size_t i = 0; i < ChequeredRowCount; ++i)
        controls.thickness->addItem(Text(ChequeredRowAt(pattern, i).designation));
    controls.thickness->setCurrentIndex(-1);
    toolkit::SetWhiteBackground(controls.thickness, true);
    Caption(page, "纹高(mm)：", 12, 40, 84);
    controls.ribHeight = Output(page, ribName, 98, 40, 110);
    Caption(page, "单重(Kg/㎡)：", 12, 66, 84);
    controls.unitWeight = Output(page, unitWeightName, 98, 66, 110);

    connect(controls.thickness, &QComboBox::activated, this,
            [this, &controls] { onChequeredThicknessSelected(controls); });
    connect(controls.unitWeight, &QLineEdit::textChanged, this,
            [this, &controls] { onChequeredUnitWeightChanged(controls); });
    return page;
}

QWidget* ChequeredPage::focusField() const {
    return lengthWidthMode->isChecked() ? plateLength : plateArea;
}

void ChequeredPage::onChequeredThicknessSelected(const PatternControls& controls) {
    const int index = controls.thickness->currentIndex();
    if (index < 0 || index >= static_cast<int>(ChequeredRowCount))
        return;
    spec->setText(controls.thickness->currentText() + Text(ChequeredSpecSuffix(controls.pattern)));
    const ChequeredRow row = ChequeredRowAt(controls.pattern, static_cast<std::size_t>(index));
    controls.ribHeight->setText(Text(row.ribHeight));
    // The write recomputes the weight through the box's own handler.
    controls.unitWeight->setText(Text(row.unitWeight));
}

// Whenever a thickness is picked the sizes hold committed numbers: the pick
// took the focus from the size box, whose commit ran first.
void ChequeredPage::onChequeredUnitWeightChanged(const PatternControls& controls) {
    const double w = FieldNumber(controls.unitWeight);
    if (lengthWidthMode->isChecked()) {
        if (!plateLength->text().isEmpty() && !plateWidth->text().isEmpty())
            weight->setText(Number(ChequeredWeight(w, FieldNumber(plateLength), FieldNumber(plateWidth)), 3));
    } else if (!plateArea->text().isEmpty()) {
        weight->setText(Number(ChequeredAreaWeight(w, FieldNumber(plateArea)), 3));
    }
}

void ChequeredPage::onChequeredSizeCommitted() {
    // The commit takes the weight per square metre as a 32-bit float.
    const QLineEdit* unit = patterns.at(static_cast<std::size_t>(patternTab->currentIndex())).unitWeight;
    const double w = static_cast<float>(FieldNumber(unit));
    if (!plateLength->text().isEmpty() && !plateWidth->text().isEmpty() && lengthWidthMode->isChecked()) {
        const double l = CommitLength(plateLength).value_or(0);
        const double b = CommitLength(plateWidth).value_or(0);
        weight->setText(Number(ChequeredWeight(w, l, b), 3));
    }
    if (!plateArea->text().isEmpty() && areaMode->isChecked()) {
        const double a = CommitLength(plateArea).value_or(0);
        weight->setText(Number(ChequeredAreaWeight(w, a), 3));
    }
}

void ChequeredPage::onChequeredPatternChanged() {
    for (const PatternControls& controls : patterns)
        controls.thickness->setCurrentIndex(-1);
    // Setting the radios from here runs no click handler, so the fields are set here too.
    lengthWidthMode->setChecked(true);
    areaMode->setChecked(false);
    spec->clear();
    for (QLineEdit* box : {plateLength, plateWidth}) {
        box->clear();
        toolkit::SetInputEnabled(box, true);
    }
    plateArea->clear();
    toolkit::SetInputEnabled(plateArea, false);
    weight->clear();
    // Each cleared unit weight runs its handler, which finds the sizes empty.
    for (const PatternControls& controls : patterns) {
        controls.ribHeight->clear();
        controls.unitWeight->clear();
    }
    plateLength->setFocus();
}

// The mode switches keep thickness, rib height, unit weight and spec.
void ChequeredPage::onChequeredLengthWidthModeClicked() {
    toolkit::SetInputEnabled(plateLength, true);
    plateLength->clear();
    plateLength->setFocus();
    toolkit::SetInputEnabled(plateWidth, true);
    plateWidth->clear();
    toolkit::SetInputEnabled(plateArea, false);
    plateArea->clear();
    weight->clear();
}

void ChequeredPage::onChequeredAreaModeClicked() {
    for (QLineEdit* box : {plateLength, plateWidth}) {
        toolkit::SetInputEnabled(box, false);
        box->clear();
    }
    toolkit::SetInputEnabled(plateArea, true);
    plateArea->clear();
    plateArea->setFocus();
    weight->clear();
}

std::optional<MaterialRule> ChequeredPage::materialRule() const {
    MaterialRule rule;
    rule.specLengthFactor = true;
    if (lengthWidthMode->isChecked()) {
        rule.factorTexts = {plateLength->text(), plateWidth->text()};
        rule.size = SizeForm::PlateLengthWidth;
        rule.sizeTexts = {plateLength->text(), plateWidth->text()};
    } else if (areaMode->isChecked()) {
        rule.factorTexts = {plateArea->text()};
        rule.size = SizeForm::PlateArea;
        rule.sizeTexts = {plateArea->text()};
    } else {
        return std::nullopt;
    }
    rule.spec = spec->text();
    rule.weight = weight->text();
    return rule;
}

} // namespace qv
