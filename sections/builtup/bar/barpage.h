// The round bar page: a solid bar of one diameter.
#pragma once

#include "sections/builtup/computedpage.h"

namespace qv {

class BarPage : public ComputedPage {
    Q_OBJECT
  public:
    explicit BarPage(PageHost& host, QWidget* parent = nullptr);

  protected:
    const ComputedMode* currentMode() const override { return &mode; }

  private:
    ComputedMode mode;
};

} // namespace qv
