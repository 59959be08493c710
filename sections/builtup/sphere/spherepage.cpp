#include "sections/builtup/sphere/spherepage.h"

namespace qv {

SpherePage::SpherePage(PageHost& host, QWidget* parent) : SectionPage(host, parent) {}

} // namespace qv
