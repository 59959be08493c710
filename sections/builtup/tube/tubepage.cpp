#include "sections/builtup/tube/tubepage.h"

namespace qv {

TubePage::TubePage(PageHost& host, QWidget* parent) : SectionPage(host, parent) {}

} // namespace qv
