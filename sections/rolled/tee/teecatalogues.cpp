#include "sections/rolled/tee/teecatalogues.h"

namespace qv {

const SeriesCatalogue& TeeCatalogue(CatalogueEdition edition) {
    static const SeriesCatalogue edition98(SectionFamily::Tee, CatalogueEdition::Edition98,
                                           std::span(Tee98Lines, Tee98LineCount));
    static const SeriesCatalogue edition05(SectionFamily::Tee, CatalogueEdition::Edition05,
                                           std::span(Tee05Lines, Tee05LineCount));
    return edition == CatalogueEdition::Edition98 ? edition98 : edition05;
}

} // namespace qv
