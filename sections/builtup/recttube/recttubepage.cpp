#include "sections/builtup/recttube/recttubepage.h"

namespace qv {

RectTubePage::RectTubePage(PageHost& host, QWidget* parent) : SectionPage(host, parent) {}

} // namespace qv
