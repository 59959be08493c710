#include "sections/builtup/plate/platepage.h"

namespace qv {

PlatePage::PlatePage(PageHost& host, QWidget* parent) : SectionPage(host, parent) {}

} // namespace qv
