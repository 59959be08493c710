#include "sections/builtup/box/boxpage.h"

namespace qv {

BoxPage::BoxPage(PageHost& host, QWidget* parent) : SectionPage(host, parent) {}

} // namespace qv
