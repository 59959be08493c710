#include "sections/builtup/cz/csectionpage.h"

namespace qv {

CSectionPage::CSectionPage(PageHost& host, QWidget* parent) : SectionPage(host, parent) {}

} // namespace qv
