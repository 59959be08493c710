// Two-level catalogues of hot-rolled sections: a series list whose groups
// open a list of sizes. Every value is a stored text, shown as stored.
#pragma once

#include "sections/family.h"

#include <span>
#include <string_view>
#include <vector>

namespace qv {

enum class SeriesItemKind { Single, Group };
enum class CatalogueEdition { Edition98, Edition05 };

std::string_view EditionSuffix(CatalogueEdition edition);   // "(98版)", "(05版)"
std::string_view EditionStandard(CatalogueEdition edition); // the standard the page's tooltip names

struct SectionRow {
    std::string_view designation;
    std::string_view h;
    std::string_view b;
    std::string_view tw;
    std::string_view t;
    std::string_view r;
    std::string_view area;
    std::string_view unitWeight;
};

// One line of a stored table, in series order: a single or the first size of
// a group under the series item's text, further sizes of that group below it.
enum class LineKind { Single, Group, Size };
// Short names for the kind column of the stored tables.
namespace lines {
inline constexpr LineKind Single = LineKind::Single;
inline constexpr LineKind Group = LineKind::Group;
inline constexpr LineKind Size = LineKind::Size;
} // namespace lines

struct CatalogueLine {
    std::string_view item;
    LineKind kind;
    SectionRow row;
};

struct SeriesItem {
    std::string_view itemText;
    SeriesItemKind kind;
    std::span<const SectionRow> rows; // a single's one row, or a group's sizes in list order
};

class SeriesCatalogue {
  public:
    SeriesCatalogue(SectionFamily family, CatalogueEdition edition, std::span<const CatalogueLine> lines);
    // The items view the catalogue's own rows.
    SeriesCatalogue(const SeriesCatalogue&) = delete;
    SeriesCatalogue& operator=(const SeriesCatalogue&) = delete;

    SectionFamily family() const { return family_; }
    CatalogueEdition edition() const { return edition_; }
    const std::vector<SeriesItem>& items() const { return items_; }
    // The group size of this exact designation, whichever group offers it.
    const SectionRow* findSize(std::string_view designation) const;

  private:
    SectionFamily family_;
    CatalogueEdition edition_;
    std::vector<SectionRow> rows_;
    std::vector<SeriesItem> items_;
};

} // namespace qv
