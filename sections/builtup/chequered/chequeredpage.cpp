#include "sections/builtup/chequered/chequeredpage.h"

namespace qv {

ChequeredPage::ChequeredPage(PageHost& host, QWidget* parent) : SectionPage(host, parent) {}

} // namespace qv
