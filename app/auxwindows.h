// The help and About windows, opened beside the main window from its menu.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

namespace qv {

// Where a window of the given frame size goes beside the anchor's frame: to
// its right if it fits on the screen area, else to its left, else on the side
// with more room; always kept on the area, top aligned with the anchor.
QPoint BesidePosition(const QRect& anchorFrame, const QSize& frameSize, const QRect& area);
// A top-left corner moved just enough for the frame to lie on the area.
QPoint OnArea(QPoint topLeft, const QSize& frameSize, const QRect& area);
// The frame size a window of the given client size will have, judged by the anchor's frame.
QSize FrameSizeLike(const QWidget* anchor, const QSize& clientSize);

QString HelpText();
QString AboutText();

class HelpWindow : public QWidget {
    Q_OBJECT
  public:
    // Opens the help window beside the anchor, or raises the one already open.
    static HelpWindow* Load(QWidget* anchor);
    static HelpWindow* Instance();

  private:
    HelpWindow();
    void onHelpOkClicked();
};

class AboutWindow : public QWidget {
    Q_OBJECT
  public:
    static AboutWindow* Load(QWidget* anchor);
    static AboutWindow* Instance();

  private:
    AboutWindow();
    void onAboutOkClicked();
};

} // namespace qv
