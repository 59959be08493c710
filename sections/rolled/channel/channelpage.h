#pragma once

#include "sections/sectionpage.h"

namespace qv {

class ChannelPage : public SectionPage {
    Q_OBJECT
  public:
    explicit ChannelPage(PageHost& host, QWidget* parent = nullptr);

    bool usesDensity() const override { return false; }
    QWidget* focusField() const override { return nullptr; }
};

} // namespace qv
