#include "sections/builtup/chequered/chequeredcatalogue.h"

namespace qv {

ChequeredRow ChequeredRowAt(ChequeredPattern pattern, std::size_t index) {
    const ChequeredTableLine& line = ChequeredTable.at(index);
    switch (pattern) {
    case ChequeredPattern::RoundBean:
        return {line.designation, line.roundBeanRib, line.roundBeanWeight};
    case ChequeredPattern::Lentil:
        return {line.designation, line.lentilRib, line.lentilWeight};
    case ChequeredPattern::Diamond:
        break;
    }
    return {line.designation, line.diamondRib, line.diamondWeight};
}

std::string_view ChequeredSpecSuffix(ChequeredPattern pattern) {
    switch (pattern) {
    case ChequeredPattern::RoundBean:
        return "(圆豆花纹钢板)";
    case ChequeredPattern::Lentil:
        return "(扁豆花纹钢板)";
    case ChequeredPattern::Diamond:
        break;
    }
    return "(菱形花纹钢板)";
}

} // namespace qv
