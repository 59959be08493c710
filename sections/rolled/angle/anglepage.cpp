#include "sections/rolled/angle/anglepage.h"

namespace qv {

AnglePage::AnglePage(PageHost& host, QWidget* parent) : SectionPage(host, parent) {}

} // namespace qv
