// Light, heavy and crane rails: 14 designations.
#include "sections/rolled/rail/railcatalogue.h"

#include <iterator>

namespace qv {

// clang-format off
const RailRow RailRows[] = {
    // Item, railHeight, headWidth, baseWidth, webThickness, unitWeight
    {"轻型5Kg/m",  "50",   "22",  "44",  "4.5",  "5.03"},
    {"轻型8Kg/m",  "65",   "25",  "54",  "7",    "8.42"},
    {"轻型11Kg/m", "80.5", "32",  "66",  "7",    "11.2"},
    {"轻型15Kg/m", "91",   "37",  "76",  "7",    "14.72"},
    {"轻型18Kg/m", "90",   "40",  "80",  "10",   "18.06"},
    {"轻型24Kg/m", "107",  "51",  "92",  "10.9", "24.95"},
    {"重型33Kg/m", "120",  "60",  "110", "12.5", "33.29"},
    {"重型38Kg/m", "134",  "68",  "114", "13",   "38.73"},
    {"重型43Kg/m", "140",  "70",  "114", "14.5", "44.65"},
    {"重型50Kg/m", "152",  "70",  "132", "15.5", "51.51"},
    {"QU70",       "120",  "70",  "120", "28",   "52.8"},
    {"QU80",       "130",  "80",  "130", "32",   "63.69"},
    {"QU100",      "150",  "100", "150", "38",   "88.96"},
    {"QU120",      "170",  "120", "170", "44",   "118.1"},
};
// clang-format on
const std::size_t RailRowCount = std::size(RailRows);

} // namespace qv
