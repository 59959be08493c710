#include "sections/rolled/angle/anglecatalogues.h"

#include "eval/gbk.h"

namespace qv {

std::string AngleSpec(std::string_view item, std::size_t) {
    return "L" + GbkMid(item, 3, 12);
}

const ListCatalogue& AngleCatalogue(AngleTable table) {
    static const ListCatalogue equal =
        ListCatalogue::FromRows(SectionFamily::Angle, std::span(EqualAngleRows, EqualAngleRowCount),
                                std::array{&EqualAngleRow::r, &EqualAngleRow::r1, &EqualAngleRow::z0,
                                           &EqualAngleRow::area, &EqualAngleRow::unitWeight},
                                AngleSpec);
    static const ListCatalogue unequal = ListCatalogue::FromRows(
        SectionFamily::Angle, std::span(UnequalAngleRows, UnequalAngleRowCount),
        std::array{&UnequalAngleRow::r, &UnequalAngleRow::r1, &UnequalAngleRow::zx, &UnequalAngleRow::zy,
                   &UnequalAngleRow::area, &UnequalAngleRow::unitWeight},
        AngleSpec);
    return table == AngleTable::Equal ? equal : unequal;
}

} // namespace qv
