#include "sections/rolled/ibeam/ibeamcatalogues.h"

namespace qv {

namespace {

constexpr std::array<std::string_view IBeamRow::*, 8> WriteOrder = {
    &IBeamRow::h, &IBeamRow::b,  &IBeamRow::tw,   &IBeamRow::t,
    &IBeamRow::r, &IBeamRow::r1, &IBeamRow::area, &IBeamRow::unitWeight};

} // namespace

const ListCatalogue& IBeamCatalogue(IBeamTable table) {
    static const ListCatalogue normal = ListCatalogue::FromRows(
        SectionFamily::IBeam, std::span(NormalIBeamRows, NormalIBeamRowCount), WriteOrder, ItemTextSpec);
    static const ListCatalogue light = ListCatalogue::FromRows(
        SectionFamily::IBeam, std::span(LightIBeamRows, LightIBeamRowCount), WriteOrder, LightSpec);
    return table == IBeamTable::Normal ? normal : light;
}

} // namespace qv
