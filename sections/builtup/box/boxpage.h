// The box section page: two webs between two flanges.
#pragma once

#include "sections/builtup/computedpage.h"

namespace qv {

class BoxPage : public ComputedPage {
    Q_OBJECT
  public:
    explicit BoxPage(PageHost& host, QWidget* parent = nullptr);

  protected:
    const ComputedMode* currentMode() const override { return &mode; }

  private:
    ComputedMode mode;
};

} // namespace qv
