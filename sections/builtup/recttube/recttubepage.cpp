#include "sections/builtup/recttube/recttubepage.h"

#include "sections/builtup/recttube/recttubeprofile.h"
#include "toolkit/widgets.h"

#include <QGroupBox>

namespace qv {

using namespace computed;

RectTubePage::RectTubePage(PageHost& host, QWidget* parent) : ComputedPage(host, parent) {
    picture = Drawing(this, "矩形管", ":/drawings/recttube.svg", QRect(4, 6, 200, 166));
    DoubleClickNote(picture);

    auto* inputs = new QGroupBox(toolkit::U("输入截面参数："), this);
    inputs->setGeometry(210, 2, 278, 172);
    Caption(inputs, "单位：(mm)", 190, 20, 80);
    Caption(inputs, "高度b1：", 10, 20, 104);
    QLineEdit* height = Input(inputs, "矩形高", 116, 20, 70);
    Caption(inputs, "宽度b2：", 10, 46, 104);
    QLineEdit* width = Input(inputs, "矩形宽", 116, 46, 70);
    Caption(inputs, "厚度 t：", 10, 72, 104);
    QLineEdit* wall = Input(inputs, "矩形厚", 116, 72, 70);
    Caption(inputs, "横截面积(c㎡)：", 10, 98, 104);
    QLineEdit* area = Output(inputs, "矩形面积", 116, 98, 110);
    Caption(inputs, "单位重量(Kg/m)：", 10, 124, 104);
    QLineEdit* unitWeight = Output(inputs, "矩形单重", 116, 124, 110);
    QLineEdit* hiddenArea = Hidden(inputs, "矩形管截面积");

    auto* results = new QGroupBox(toolkit::U("矩形截面重量计算"), this);
    results->setGeometry(4, 178, 484, 80);
    Caption(results, "计算长度   ：", 10, 20, 96);
    toolkit::LengthEdit* length = LengthInput(results, "矩形长度", 108, 20, 90);
    Caption(results, "(m)", 202, 20, 30);
    Caption(results, "重量统计(Kg)：", 250, 20, 96);
    QLineEdit* weight = Output(results, "矩形重量", 348, 20, 128);
    Caption(results, "矩形管规格：", 10, 48, 96);
    QLineEdit* spec = Output(results, "型材规格矩形", 108, 48, 360);

    mode = {&RectTubeProfile, {height, width, wall}};
    attach({height, hiddenArea, area, unitWeight, spec, length, weight}, mode.inputs);
}

} // namespace qv
