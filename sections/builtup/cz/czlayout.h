// The C and Z pages share one layout; only names, captions and editable outputs differ.
#pragma once

#include "sections/builtup/computedpage.h"

namespace qv {

struct CzNames {
    const char* drawing;
    const char* drawingResource;
    const char* inputCaption;
    const char* height;
    const char* width;
    const char* lip;
    const char* wall;
    const char* area;
    const char* unitWeight;
    const char* resultCaption;
    const char* length;
    const char* spec;
    const char* weight;
    const char* hiddenArea;
};

struct CzControls {
    QList<QLineEdit*> inputs;
    QLineEdit* hiddenArea;
    QLineEdit* area;
    QLineEdit* unitWeight;
    QLineEdit* spec;
    toolkit::LengthEdit* length;
    QLineEdit* weight;
};

CzControls BuildCzPage(QWidget* page, const CzNames& names);

} // namespace qv
