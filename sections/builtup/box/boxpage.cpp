#include "sections/builtup/box/boxpage.h"

#include "sections/builtup/box/boxprofile.h"
#include "toolkit/widgets.h"

#include <QGroupBox>

namespace qv {

using namespace computed;

BoxPage::BoxPage(PageHost& host, QWidget* parent) : ComputedPage(host, parent) {
    Drawing(this, "箱型图", ":/drawings/box.svg", QRect(4, 6, 200, 166));

    auto* inputs = new QGroupBox(toolkit::U("输入截面参数："), this);
    inputs->setGeometry(210, 2, 278, 172);
    Caption(inputs, "单位：(mm)", 190, 20, 80);
    Caption(inputs, "高度 (h)：", 10, 20, 74);
    QLineEdit* height = Input(inputs, "高度X", 86, 20, 90);
    Caption(inputs, "宽度(b)：", 10, 44, 74);
    QLineEdit* width = Input(inputs, "宽度X", 86, 44, 90);
    Caption(inputs, "腹板(tw)：", 10, 68, 74);
    QLineEdit* web = Input(inputs, "腹板X", 86, 68, 90);
    Caption(inputs, "翼缘(t)：", 10, 92, 74);
    QLineEdit* flange = Input(inputs, "翼缘X", 86, 92, 90);
    Caption(inputs, "横截面积：", 10, 118, 74);
    QLineEdit* area = Output(inputs, "截面积X", 86, 118, 90);
    Caption(inputs, "c㎡", 180, 118, 40);
    Caption(inputs, "单位重量：", 10, 142, 74);
    QLineEdit* unitWeight = Output(inputs, "单重X", 86, 142, 90);
    Caption(inputs, "Kg/m", 180, 142, 40);
    QLineEdit* hiddenArea = Hidden(inputs, "箱型截面积");

    auto* results = new QGroupBox(toolkit::U("箱型截面重量计算"), this);
    results->setGeometry(4, 178, 484, 80);
    Caption(results, "计算长度   ：", 10, 20, 96);
    toolkit::LengthEdit* length = LengthInput(results, "长度X", 108, 20, 90);
    Caption(results, "(m)", 202, 20, 30);
    Caption(results, "重量统计(Kg)：", 250, 20, 96);
    QLineEdit* weight = Output(results, "重量X", 348, 20, 120);
    Caption(results, "箱型截面规格：", 10, 48, 96);
    QLineEdit* spec = Output(results, "型材规格X", 108, 48, 360);

    mode = {&BoxProfile, {height, width, web, flange}};
    attach({height, hiddenArea, area, unitWeight, spec, length, weight}, mode.inputs);
}

} // namespace qv
