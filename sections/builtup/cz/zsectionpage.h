// The lipped Z section page.
#pragma once

#include "sections/builtup/computedpage.h"

namespace qv {

class ZSectionPage : public ComputedPage {
    Q_OBJECT
  public:
    explicit ZSectionPage(PageHost& host, QWidget* parent = nullptr);

  protected:
    const ComputedMode* currentMode() const override { return &mode; }

  private:
    ComputedMode mode;
};

} // namespace qv
