// Chequered plate weights per square metre of the three rib patterns, by thickness.
#include "sections/builtup/chequered/chequeredcatalogue.h"

namespace qv {

// clang-format off
const std::array<ChequeredTableLine, ChequeredRowCount> ChequeredTable{{
    //        round bean     lentil         diamond
    // item   rib    kg/m2   rib    kg/m2   rib    kg/m2
    {"t=2.5", "2.5", "21.1", "2.5", "21.3", "1",   "21.6"},
    {"t=3",   "2.5", "24.3", "2.5", "24.4", "1",   "25.6"},
    {"t=3.5", "2.5", "28.3", "2.5", "28.4", "1",   "29.5"},
    {"t=4",   "2.5", "32.3", "2.5", "32.4", "1",   "33.4"},
    {"t=4.5", "2.5", "36.2", "2.5", "36.4", "1",   "37.3"},
    {"t=5",   "2.5", "40.2", "2.5", "40.5", "1.5", "42.3"},
    {"t=5.5", "2.5", "44.1", "2.5", "44.3", "1.5", "46.2"},
    {"t=6",   "2.5", "48.1", "2.5", "48.4", "1.5", "50.1"},
    {"t=7",   "2.5", "52.4", "2.5", "52.6", "2",   "59"},
    {"t=8",   "2.5", "56.2", "2.5", "56.4", "2",   "66.8"},
}};
// clang-format on

} // namespace qv
