#include "sections/builtup/cross/crosspage.h"

namespace qv {

CrossPage::CrossPage(PageHost& host, QWidget* parent) : SectionPage(host, parent) {}

} // namespace qv
