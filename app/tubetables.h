// The size tables of round and rectangular steel tubes, opened from the tube
// drawings in place of the main window.
#pragma once

#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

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
