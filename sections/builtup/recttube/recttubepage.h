// The rectangular tube page: outside height and width, one wall thickness.
#pragma once

#include "sections/builtup/computedpage.h"

namespace qv {

class RectTubePage : public ComputedPage {
    Q_OBJECT
  public:
    explicit RectTubePage(PageHost& host, QWidget* parent = nullptr);

    // Its double click opens the size table, which is the main window's business.
    toolkit::Picture* drawing() const { return picture; }

  protected:
    const ComputedMode* currentMode() const override { return &mode; }

  private:
    ComputedMode mode;
    toolkit::Picture* picture;
};

} // namespace qv
