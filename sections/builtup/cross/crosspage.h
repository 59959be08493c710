#pragma once

#include "sections/sectionpage.h"

namespace qv {

class CrossPage : public SectionPage {
    Q_OBJECT
  public:
    explicit CrossPage(PageHost& host, QWidget* parent = nullptr);

    bool usesDensity() const override { return true; }
    QWidget* focusField() const override { return nullptr; }
};

} // namespace qv
