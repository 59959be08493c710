#include "sections/hbeam/hbeamcatalogues.h"

namespace qv {

const SeriesCatalogue& HBeamCatalogue(CatalogueEdition edition) {
    static const SeriesCatalogue edition98(SectionFamily::HBeam, CatalogueEdition::Edition98,
                                           std::span(HBeam98Lines, HBeam98LineCount));
    static const SeriesCatalogue edition05(SectionFamily::HBeam, CatalogueEdition::Edition05,
                                           std::span(HBeam05Lines, HBeam05LineCount));
    return edition == CatalogueEdition::Edition98 ? edition98 : edition05;
}

} // namespace qv
