#include "sections/builtup/cz/zsectionpage.h"

#include "sections/builtup/cz/czlayout.h"
#include "sections/builtup/cz/czprofile.h"

#include <QLineEdit>

namespace qv {

ZSectionPage::ZSectionPage(PageHost& host, QWidget* parent) : ComputedPage(host, parent) {
    const CzControls c = BuildCzPage(this, {"Z图", ":/drawings/zsection.svg", "输入截面参数：", "高度Z",
                                            "宽度Z", "折角Z", "壁厚Z", "截面积Z", "单重Z", "Z型截面重量计算",
                                            "长度Z", "型材规格Z", "重量Z", "截面积Z型钢"});
    // It looks like an output but takes typing; nothing reads what is typed there.
    c.weight->setReadOnly(false);
    mode = {&ZSectionProfile, c.inputs};
    attach({c.inputs.front(), c.hiddenArea, c.area, c.unitWeight, c.spec, c.length, c.weight}, c.inputs);
}

} // namespace qv
