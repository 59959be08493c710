#include "sections/builtup/bar/barpage.h"

namespace qv {

BarPage::BarPage(PageHost& host, QWidget* parent) : SectionPage(host, parent) {}

} // namespace qv
