#include "sections/builtup/cz/zsectionpage.h"

namespace qv {

ZSectionPage::ZSectionPage(PageHost& host, QWidget* parent) : SectionPage(host, parent) {}

} // namespace qv
