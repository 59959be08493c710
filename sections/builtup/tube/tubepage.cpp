#include "sections/builtup/tube/tubepage.h"

#include "sections/builtup/tube/tubeprofile.h"
#include "toolkit/widgets.h"

#include <QGroupBox>

namespace qv {

using namespace computed;

TubePage::TubePage(PageHost& host, QWidget* parent) : ComputedPage(host, parent) {
    picture = Drawing(this, "圆管", ":/drawings/tube.svg", QRect(4, 6, 200, 166));
    DoubleClickNote(picture);

    auto* inputs = new QGroupBox(toolkit::U("输入截面参数："), this);
    inputs->setGeometry(210, 2, 278, 172);
    Caption(inputs, "单位：(mm)", 190, 20, 80);
    Caption(inputs, "直径(D)：", 10, 20, 96);
    QLineEdit* diameter = Input(inputs, "圆管D", 108, 20, 76);
    Caption(inputs, "壁厚(t)：", 10, 46, 96);
    QLineEdit* wall = Input(inputs, "圆管T", 108, 46, 76);
    Caption(inputs, "截面积(c㎡)：", 10, 72, 96);
    QLineEdit* area = Output(inputs, "圆管面积", 108, 72, 110);
    Caption(inputs, "单重(Kg/m)：", 10, 98, 96);
    QLineEdit* unitWeight = Output(inputs, "圆管单重", 108, 98, 110);
    Caption(inputs, "计算长度   ：", 10, 124, 96);
    toolkit::LengthEdit* length = LengthInput(inputs, "圆管长度", 108, 124, 76);
    Caption(inputs, "(m)", 188, 124, 30);
    QLineEdit* hiddenArea = Hidden(inputs, "圆管截面积");

    auto* results = new QGroupBox(toolkit::U("圆钢重量计算"), this);
    results->setGeometry(4, 178, 484, 80);
    Caption(results, "圆管规格：", 10, 20, 96);
    QLineEdit* spec = Output(results, "型材规格Y", 108, 20, 360);
    Caption(results, "重量统计(Kg)：", 10, 48, 96);
    QLineEdit* weight = Output(results, "圆管重量", 108, 48, 160);

    mode = {&TubeProfile, {diameter, wall}};
    attach({diameter, hiddenArea, area, unitWeight, spec, length, weight}, mode.inputs);
}

} // namespace qv
