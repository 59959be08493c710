// The two hot-rolled T catalogues.
#pragma once

#include "sections/catalogue.h"

#include <cstddef>

namespace qv {

extern const CatalogueLine Tee98Lines[];
extern const std::size_t Tee98LineCount;
extern const CatalogueLine Tee05Lines[];
extern const std::size_t Tee05LineCount;

const SeriesCatalogue& TeeCatalogue(CatalogueEdition edition);

} // namespace qv
