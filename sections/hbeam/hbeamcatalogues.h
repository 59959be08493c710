// The two hot-rolled H catalogues.
#pragma once

#include "sections/catalogue.h"

#include <cstddef>

namespace qv {

extern const CatalogueLine HBeam98Lines[];
extern const std::size_t HBeam98LineCount;
extern const CatalogueLine HBeam05Lines[];
extern const std::size_t HBeam05LineCount;

const SeriesCatalogue& HBeamCatalogue(CatalogueEdition edition);

} // namespace qv
