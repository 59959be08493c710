#include "sections/builtup/plate/platepage.h"

#include "eval/numtext.h"
#include "sections/builtup/plate/plateformulas.h"
#include "sections/pagelayout.h"
#include "toolkit/widgets.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace qv {

using toolkit::U;

using namespace layout;

namespace {

// A unit such as "(mm )" with its small raised power over the blank.
} // namespace

PlatePage::PlatePage(PageHost& host, QWidget* parent) : SectionPage(host, parent) {
    auto* inputs = new QGroupBox(U("钢板计算参数："), this);
    inputs->setGeometry(4, 2, 322, 150);
    Caption(inputs, "板厚：", 12, 20, 44);
    thickness = Named(new toolkit::SelectAllLineEdit(inputs), "普板厚");
    thickness->setGeometry(68, 20, 90, 20);
    toolkit::MakeInput(thickness);

    lengthWidthMode = Named(new QRadioButton(U("长×宽输入模式    ："), inputs), "普板长宽模式");
    lengthWidthMode->setGeometry(12, 46, 150, 20);
    lengthWidthMode->setChecked(true);
    Caption(inputs, "(mm)", 166, 46, 40);
    Caption(inputs, "长度：", 28, 72, 40);
    auto* lengthInput = LengthInput(inputs, "普板长", 68, 72, 90);
    Caption(inputs, "宽度：", 170, 72, 40);
    auto* widthInput = LengthInput(inputs, "普板宽", 210, 72, 90);

    areaMode = Named(new QRadioButton(U("面积输入模式     ："), inputs), "普板面积模式");
    areaMode->setGeometry(12, 98, 150, 20);
    UnitWithPower(inputs, "(mm )", "(mm", "2", 166, 98);
    Caption(inputs, "面积：", 28, 124, 40);
    auto* areaInput = LengthInput(inputs, "普板面积", 68, 124, 140);
    toolkit::SetInputEnabled(areaInput, false);

    auto* results = new QGroupBox(U("普通钢板重量计算"), this);
    results->setGeometry(4, 156, 322, 100);
    Caption(results, "钢板规格：", 12, 22, 104);
    spec = Output(results, "型材规格普板", 116, 22, 190);
    Caption(results, "单位重量(Kg/㎡)：", 12, 48, 104);
    unitWeight = Output(results, "单重普板", 116, 48, 100);
    Caption(results, "重量统计(Kg)：", 12, 74, 104);
    weight = Output(results, "普板重量", 116, 74, 120);

    plateLength = lengthInput;
    plateWidth = widthInput;
    plateArea = areaInput;
    connect(thickness, &QLineEdit::textChanged, this, &PlatePage::onPlateThicknessChanged);
    for (toolkit::LengthEdit* box : {lengthInput, widthInput, areaInput})
        connect(box, &toolkit::LengthEdit::commitRequested, this, &PlatePage::onPlateSizeCommitted);
    connect(lengthWidthMode, &QRadioButton::clicked, this, &PlatePage::onPlateLengthWidthModeClicked);
    connect(areaMode, &QRadioButton::clicked, this, &PlatePage::onPlateAreaModeClicked);
}

QWidget* PlatePage::focusField() const {
    return thickness;
}

void PlatePage::onPlateThicknessChanged() {
    spec->setText(U("t=") + thickness->text());
    const double t = FieldNumber(thickness);
    unitWeight->setText(Number(PlateUnitWeight(t, density()), 2));
    // The sizes are read, never rewritten, and only when the mode's sizes are complete.
    if (!plateLength->text().isEmpty() && !plateWidth->text().isEmpty() && lengthWidthMode->isChecked())
        weight->setText(
            Number(PlateWeight(EvaluateField(plateLength), EvaluateField(plateWidth), t, density()), 3));
    if (!plateArea->text().isEmpty() && areaMode->isChecked())
        weight->setText(Number(PlateAreaWeight(EvaluateField(plateArea), t, density()), 3));
}

void PlatePage::onPlateSizeCommitted() {
    // With one of length and width empty neither is rewritten and the weight stays.
    if (!plateLength->text().isEmpty() && !plateWidth->text().isEmpty() && lengthWidthMode->isChecked()) {
        const double l = CommitLength(plateLength).value_or(0);
        const double w = CommitLength(plateWidth).value_or(0);
        weight->setText(Number(PlateWeight(l, w, FieldNumber(thickness), density()), 3));
    }
    if (!plateArea->text().isEmpty() && areaMode->isChecked()) {
        const double a = CommitLength(plateArea).value_or(0);
        weight->setText(Number(PlateAreaWeight(a, FieldNumber(thickness), density()), 3));
    }
}

void PlatePage::switchMode(bool lengthWidth) {
    toolkit::SetInputEnabled(plateLength, lengthWidth);
    toolkit::SetInputEnabled(plateWidth, lengthWidth);
    toolkit::SetInputEnabled(plateArea, !lengthWidth);
    // The thickness goes first: what its recompute writes is emptied after it.
    for (QLineEdit* box : {thickness, plateLength, plateWidth, plateArea, spec, unitWeight, weight})
        box->clear();
    thickness->setFocus();
}

void PlatePage::onPlateLengthWidthModeClicked() {
    switchMode(true);
}

void PlatePage::onPlateAreaModeClicked() {
    switchMode(false);
}

// Unlike the thickness recompute, an incomplete size here weighs 0.
void PlatePage::onDensityChanged() {
    double l = 0;
    double w = 0;
    if (!plateLength->text().isEmpty()) {
        l = EvaluateField(plateLength);
        w = EvaluateField(plateWidth);
    }
    const double a = plateArea->text().isEmpty() ? 0.0 : EvaluateField(plateArea);
    const double t = FieldNumber(thickness);
    const double rho = density();
    unitWeight->setText(Number(PlateUnitWeight(t, rho), 2));
    if (lengthWidthMode->isChecked())
        weight->setText(Number(PlateWeight(l, w, t, rho), 3));
    if (areaMode->isChecked())
        weight->setText(Number(PlateAreaWeight(a, t, rho), 3));
}

std::optional<MaterialRule> PlatePage::materialRule() const {
    MaterialRule rule;
    if (lengthWidthMode->isChecked()) {
        rule.factorTexts = {thickness->text(), plateLength->text(), plateWidth->text()};
        rule.size = SizeForm::PlateLengthWidth;
        rule.sizeTexts = {plateLength->text(), plateWidth->text()};
    } else if (areaMode->isChecked()) {
        rule.factorTexts = {thickness->text(), plateArea->text()};
        rule.size = SizeForm::PlateArea;
        rule.sizeTexts = {plateArea->text()};
    } else {
        return std::nullopt;
    }
    rule.spec = spec->text();
    rule.weight = weight->text();
    rule.remark = true;
    return rule;
}

} // namespace qv
