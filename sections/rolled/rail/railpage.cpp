#include "sections/rolled/rail/railpage.h"

namespace qv {

RailPage::RailPage(PageHost& host, QWidget* parent) : SectionPage(host, parent) {}

} // namespace qv
