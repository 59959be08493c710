// The round tube page: outside diameter and wall thickness.
#pragma once

#include "sections/builtup/computedpage.h"

namespace qv {

class TubePage : public ComputedPage {
    Q_OBJECT
  public:
    explicit TubePage(PageHost& host, QWidget* parent = nullptr);

    // Its double click opens the size table, which is the main window's business.
    toolkit::Picture* drawing() const { return picture; }

  protected:
    const ComputedMode* currentMode() const override { return &mode; }

  private:
    ComputedMode mode;
    toolkit::Picture* picture;
};

} // namespace qv
