// The lipped C section page.
#pragma once

#include "sections/builtup/computedpage.h"

namespace qv {

class CSectionPage : public ComputedPage {
    Q_OBJECT
  public:
    explicit CSectionPage(PageHost& host, QWidget* parent = nullptr);

  protected:
    const ComputedMode* currentMode() const override { return &mode; }

  private:
    ComputedMode mode;
};

} // namespace qv
