#include "sections/rolled/tee/teepage.h"

namespace qv {

TeePage::TeePage(PageHost& host, QWidget* parent) : SectionPage(host, parent) {}

} // namespace qv
