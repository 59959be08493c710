#include "sections/builtup/cz/csectionpage.h"

#include "sections/builtup/cz/czlayout.h"
#include "sections/builtup/cz/czprofile.h"

#include <QLineEdit>

namespace qv {

CSectionPage::CSectionPage(PageHost& host, QWidget* parent) : ComputedPage(host, parent) {
    const CzControls c = BuildCzPage(this, {"C图", ":/drawings/csection.svg", "", "高度CC", "宽度CC",
                                            "折角CC", "壁厚CC", "截面积CC", "单重CC", "C型截面重量计算",
                                            "长度CC", "型材规格CC", "重量CC", "截面积C型钢"});
    // Both look like outputs but take typing; nothing reads what is typed there.
    c.spec->setReadOnly(false);
    c.weight->setReadOnly(false);
    mode = {&CSectionProfile, c.inputs};
    attach({c.inputs.front(), c.hiddenArea, c.area, c.unitWeight, c.spec, c.length, c.weight}, c.inputs);
}

} // namespace qv
