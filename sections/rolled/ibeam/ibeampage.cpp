#include "sections/rolled/ibeam/ibeampage.h"

namespace qv {

IBeamPage::IBeamPage(PageHost& host, QWidget* parent) : SectionPage(host, parent) {}

} // namespace qv
