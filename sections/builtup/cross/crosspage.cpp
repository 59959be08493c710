#include "sections/builtup/cross/crosspage.h"

#include "sections/builtup/cross/crossprofile.h"
#include "toolkit/widgets.h"

#include <QGroupBox>
#include <QRadioButton>

namespace qv {

using namespace computed;

CrossPage::CrossPage(PageHost& host, QWidget* parent) : ComputedPage(host, parent) {
    symmetric = Named(new QRadioButton(toolkit::U("对称型"), this), "对称十字型");
    symmetric->setGeometry(12, 4, 84, 20);
    symmetric->setChecked(true);
    unequal = Named(new QRadioButton(toolkit::U("不对称型"), this), "不对称十字型");
    unequal->setGeometry(100, 4, 96, 20);
    symmetricDrawing = Drawing(this, "对称十", ":/drawings/cross-symmetric.svg", QRect(4, 28, 196, 164));
    unequalDrawing = Drawing(this, "不对称十", ":/drawings/cross-unequal.svg", QRect(4, 28, 196, 164));
    unequalDrawing->hide();

    auto* inputs = new QGroupBox(toolkit::U("输入截面参数："), this);
    inputs->setGeometry(204, 2, 284, 190);
    Caption(inputs, "高度 (h)：", 6, 20, 70);
    QLineEdit* height = Input(inputs, "高度S", 76, 20, 58);
    Caption(inputs, "宽度 (b)：", 142, 20, 70);
    QLineEdit* width = Input(inputs, "宽度S", 214, 20, 58);
    Caption(inputs, "高度(h1)：", 6, 44, 70);
    QLineEdit* height1 = Input(inputs, "高度S1", 76, 44, 58);
    Caption(inputs, "宽度(b1)：", 142, 44, 70);
    QLineEdit* width1 = Input(inputs, "宽度S1", 214, 44, 58);
    Caption(inputs, "腹板(tw)：", 6, 68, 70);
    QLineEdit* web = Input(inputs, "腹板S", 76, 68, 58);
    Caption(inputs, "翼缘 (t)：", 142, 68, 70);
    QLineEdit* flange = Input(inputs, "翼缘S", 214, 68, 58);
    Caption(inputs, "腹板(tw1)：", 6, 92, 70);
    QLineEdit* web1 = Input(inputs, "腹板S1", 76, 92, 58);
    Caption(inputs, "翼缘(t1)：", 142, 92, 70);
    QLineEdit* flange1 = Input(inputs, "翼缘S1", 214, 92, 58);
    Caption(inputs, "横截面积(c㎡)：", 6, 118, 104);
    QLineEdit* area = Output(inputs, "截面积S", 110, 118, 86);
    Caption(inputs, "单位：(mm)", 198, 118, 80);
    Caption(inputs, "单位重量(Kg/m)：", 6, 142, 104);
    QLineEdit* unitWeight = Output(inputs, "单重S", 110, 142, 100);
    Caption(inputs, "计算长度   ：", 6, 166, 104);
    toolkit::LengthEdit* length = LengthInput(inputs, "长度S", 110, 166, 80);
    Caption(inputs, "(m)", 194, 166, 30);
    QLineEdit* hiddenArea = Hidden(inputs, "十字形截面积");

    auto* results = new QGroupBox(toolkit::U("十字形截面重量计算"), this);
    results->setGeometry(4, 196, 484, 62);
    Caption(results, "规格：", 10, 24, 44);
    QLineEdit* spec = Output(results, "型材规格S", 56, 24, 230);
    Caption(results, "重量统计(Kg)：", 296, 24, 92);
    QLineEdit* weight = Output(results, "重量S", 390, 24, 86);

    secondArm = {height1, width1, web1, flange1};
    for (QLineEdit* box : secondArm)
        toolkit::SetInputEnabled(box, false);
    clearedByModeClick = {height,  height1, width,      width1, web,  web1,  flange,
                          flange1, area,    unitWeight, length, spec, weight};
    symmetricMode = {&SymmetricCrossProfile, {height, width, web, flange}};
    unequalMode = {&UnequalCrossProfile, {height, height1, width, width1, web, web1, flange, flange1}};
    attach({height, hiddenArea, area, unitWeight, spec, length, weight}, unequalMode.inputs);

    connect(symmetric, &QRadioButton::clicked, this, &CrossPage::onCrossSymmetricClicked);
    connect(unequal, &QRadioButton::clicked, this, &CrossPage::onCrossAsymmetricClicked);
}

const ComputedMode* CrossPage::currentMode() const {
    if (symmetric->isChecked())
        return &symmetricMode;
    if (unequal->isChecked())
        return &unequalMode;
    return nullptr;
}

void CrossPage::onCrossSymmetricClicked() {
    startMode(false);
}

void CrossPage::onCrossAsymmetricClicked() {
    startMode(true);
}

// A mode click always starts the page afresh, also when the mode stays.
void CrossPage::startMode(bool unequalChosen) {
    symmetricDrawing->setVisible(!unequalChosen);
    unequalDrawing->setVisible(unequalChosen);
    for (QLineEdit* box : secondArm)
        toolkit::SetInputEnabled(box, unequalChosen);
    // Each emptied input recomputes in the new mode; the outputs are emptied after them.
    for (QLineEdit* box : clearedByModeClick)
        box->clear();
    computedFields().firstInput->setFocus();
}

} // namespace qv
