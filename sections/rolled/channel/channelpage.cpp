#include "sections/rolled/channel/channelpage.h"

namespace qv {

ChannelPage::ChannelPage(PageHost& host, QWidget* parent) : SectionPage(host, parent) {}

} // namespace qv
