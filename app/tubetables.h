// The size tables of round and rectangular steel tubes, opened from the tube
// drawings in place of the main window.
#pragma once

#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

class QFontMetricsF;
class QPushButton;

namespace qv {

// A table drawn from data: title, unit, blocks of columns side by side and a
// footnote, laid out on a design size and scaled to the widget.
struct SizeSheet {
    struct Block {
        std::vector<QString> headers;
        std::vector<int> widths;                // relative column widths
        std::vector<std::vector<QString>> rows; // a row of one text is a caption across the block
    };
    QString title;
    QString unit;
    std::vector<Block> blocks;
    QString footnote; // lines separated by '\n'
    QSize design;
};

SizeSheet RoundTubeSheet(int page); // pages 0 to 2
SizeSheet RectTubeSheet();
// The smallest text of the sheet at its design size, in pixels, after each
// text has shrunk to fit its box.
int SmallestTextPixels(const SizeSheet& sheet);
// The text of the sheet that comes nearest a rule, and the room, in pixels at
// the design size, between its ink and the edge of that rule.
struct TextClearance {
    QString text;
    qreal pixels;
};
TextClearance LeastRuleClearance(const SizeSheet& sheet);
// How far a table's frame reaches below the last cell that holds a text: 0
// when the frame holds no empty row.
qreal FrameReachBelowText(const SizeSheet& sheet);

// Where each line of a note starts, from its left edge. The notes indent a
// line with blanks that count the character cells of the line above (a
// Chinese character takes two, as in GBK): such a line starts under the text
// those cells hold, whatever the font; blanks beyond that text are blanks.
std::vector<qreal> LineIndents(const QStringList& lines, const QFontMetricsF& metrics);

struct SheetLayout;

class SizeTablePicture : public QWidget {
    Q_OBJECT
  public:
    SizeTablePicture(SizeSheet sheet, QWidget* parent = nullptr);
    ~SizeTablePicture() override;
    const SizeSheet& sheet() const { return content; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    SizeSheet content;
    std::unique_ptr<const SheetLayout> layout;
};

enum class TubeTable { Round, Rect };

// A table window stands in for the main window: the main window hides while
// the table is open and comes back as it was when the table is left.
class TubeTableWindow : public QWidget {
    Q_OBJECT
  public:
    ~TubeTableWindow() override;
    TubeTable kind() const { return tableKind; }

  protected:
    TubeTableWindow(TubeTable kind, QWidget* mainWindow);
    QPushButton* returnButton(const QRect& geometry);
    void closeEvent(QCloseEvent* event) override;

  private:
    friend TubeTableWindow* OpenTubeTable(TubeTable kind, QWidget* mainWindow);
    friend TubeTableWindow* TableStandingInFor(const QWidget* mainWindow);
    void onTableReturnClicked();
    void onTableWindowDestroying();

    TubeTable tableKind;
    QPointer<QWidget> heldWindow;
};

class RoundTubeTableWindow : public TubeTableWindow {
    Q_OBJECT
  public:
    explicit RoundTubeTableWindow(QWidget* mainWindow);

  private:
    void onNextPageClicked();
    void onPreviousPageClicked();

    QWidget* page1;
    QWidget* page2;
    QWidget* page3;
    QPushButton* previousButton;
    QPushButton* nextButton;
};

class RectTubeTableWindow : public TubeTableWindow {
    Q_OBJECT
  public:
    explicit RectTubeTableWindow(QWidget* mainWindow);
};

// Opens the table over the main window and hides that; only one table window
// is open at a time: the same table is raised, another one replaces it.
TubeTableWindow* OpenTubeTable(TubeTable kind, QWidget* mainWindow);
TubeTableWindow* OpenedTubeTable();
// The open table that stands in for the main window, or null.
TubeTableWindow* TableStandingInFor(const QWidget* mainWindow);

} // namespace qv
