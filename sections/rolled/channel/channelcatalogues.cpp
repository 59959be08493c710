#include "sections/rolled/channel/channelcatalogues.h"

namespace qv {

namespace {

constexpr std::array<std::string_view ChannelRow::*, 9> WriteOrder = {
    &ChannelRow::h,  &ChannelRow::b,  &ChannelRow::tw,   &ChannelRow::t,         &ChannelRow::r,
    &ChannelRow::r1, &ChannelRow::z0, &ChannelRow::area, &ChannelRow::unitWeight};

} // namespace

const ListCatalogue& ChannelCatalogue(ChannelTable table) {
    static const ListCatalogue normal =
        ListCatalogue::FromRows(SectionFamily::Channel, std::span(NormalChannelRows, NormalChannelRowCount),
                                WriteOrder, ItemTextSpec);
    static const ListCatalogue light = ListCatalogue::FromRows(
        SectionFamily::Channel, std::span(LightChannelRows, LightChannelRowCount), WriteOrder, LightSpec);
    return table == ChannelTable::Normal ? normal : light;
}

} // namespace qv
