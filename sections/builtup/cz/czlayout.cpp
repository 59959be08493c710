#include "sections/builtup/cz/czlayout.h"

#include "toolkit/widgets.h"

#include <QGroupBox>

#include <utility>

namespace qv {

using namespace computed;

CzControls BuildCzPage(QWidget* page, const CzNames& names) {
    CzControls c{};
    Drawing(page, names.drawing, names.drawingResource, QRect(4, 6, 200, 166));

    auto* inputs = new QGroupBox(toolkit::U(names.inputCaption), page);
    inputs->setGeometry(210, 2, 278, 172);
    Caption(inputs, "单位：(mm)", 190, 20, 80);
    // The wall thickness is captioned as a flange on both pages.
    const std::pair<const char*, const char*> dimensions[] = {{"高度(h)：", names.height},
                                                              {"宽度(b)：", names.width},
                                                              {"折角(c)：", names.lip},
                                                              {"翼缘(t)：", names.wall}};
    int y = 20;
    for (const auto& [caption, name] : dimensions) {
        Caption(inputs, caption, 10, y, 74);
        c.inputs.append(Input(inputs, name, 86, y, 90));
        y += 24;
    }
    Caption(inputs, "横截面积(c㎡)：", 10, 118, 104);
    c.area = Output(inputs, names.area, 116, 118, 120);
    Caption(inputs, "单位重量(Kg/m)：", 10, 142, 104);
    c.unitWeight = Output(inputs, names.unitWeight, 116, 142, 120);

    auto* results = new QGroupBox(toolkit::U(names.resultCaption), page);
    results->setGeometry(4, 178, 484, 80);
    Caption(results, "计算长度   ：", 10, 20, 96);
    c.length = LengthInput(results, names.length, 108, 20, 90);
    Caption(results, "(m)", 202, 20, 30);
    Caption(results, "重量统计(Kg)：", 250, 20, 96);
    c.weight = Output(results, names.weight, 348, 20, 128);
    Caption(results, "箱型截面规格：", 10, 48, 96);
    c.spec = Output(results, names.spec, 108, 48, 360);
    c.hiddenArea = Hidden(results, names.hiddenArea);
    return c;
}

} // namespace qv
