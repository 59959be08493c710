// The help and About windows, opened beside the main window from its menu.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

namespace qv {

// Where a window of the given frame size goes beside the anchor's frame,
// wholly on the screen area and over none of the windows already taken there:
// right of the anchor, left, below, above (then likewise beside a taken
// window). The anchor first counts with its full width, so that an unfolding
// main window covers nothing; where that leaves no room, with its present
// width. With no room at all: on the side with more room, kept on the area.
QPoint BesidePosition(const QRect& anchorFrame, int anchorFullWidth, const QSize& frameSize,
                      const QRect& area, const QList<QRect>& taken = {});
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
