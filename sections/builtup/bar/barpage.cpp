#include "sections/builtup/bar/barpage.h"

#include "sections/builtup/bar/barprofile.h"
#include "toolkit/widgets.h"

#include <QGroupBox>

namespace qv {

using namespace computed;

BarPage::BarPage(PageHost& host, QWidget* parent) : ComputedPage(host, parent) {
    Drawing(this, "圆钢", ":/drawings/bar.svg", QRect(4, 6, 200, 166));

    auto* inputs = new QGroupBox(toolkit::U("输入截面参数："), this);
    inputs->setGeometry(210, 2, 278, 172);
    Caption(inputs, "单位：(mm)", 190, 20, 80);
    Caption(inputs, "直径(D)：", 10, 20, 96);
    QLineEdit* diameter = Input(inputs, "圆钢D", 108, 20, 76);
    Caption(inputs, "截面积(c㎡)：", 10, 46, 96);
    QLineEdit* area = Output(inputs, "圆钢面积", 108, 46, 110);
    Caption(inputs, "单重(Kg/m)：", 10, 72, 96);
    QLineEdit* unitWeight = Output(inputs, "圆钢单重", 108, 72, 110);
    Caption(inputs, "计算长度   ：", 10, 98, 96);
    toolkit::LengthEdit* length = LengthInput(inputs, "圆钢长度", 108, 98, 76);
    Caption(inputs, "(m)", 188, 98, 30);
    QLineEdit* hiddenArea = Hidden(inputs, "圆钢截面积");

    // The result captions are those of the round tube page.
    auto* results = new QGroupBox(toolkit::U("圆钢重量计算"), this);
    results->setGeometry(4, 178, 484, 80);
    Caption(results, "圆管规格：", 10, 20, 96);
    QLineEdit* spec = Output(results, "型材规格G", 108, 20, 360);
    Caption(results, "重量统计(Kg)：", 10, 48, 96);
    QLineEdit* weight = Output(results, "圆钢重量", 108, 48, 160);

    mode = {&BarProfile, {diameter}};
    attach({diameter, hiddenArea, area, unitWeight, spec, length, weight}, mode.inputs);
}

} // namespace qv
