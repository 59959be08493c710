// What the single-list catalogue pages (I-beams, channels, angles, rails) share
// on the widget side: the list box of a ListCatalogue, the writing of a pick,
// the field builders of their layouts and their material-list rule.
#pragma once

#include "sections/pagelayout.h"

#include "sections/listcatalogue.h"
#include "sections/sectionpage.h"

#include <QListWidget>

#include <initializer_list>

class QLabel;
class QLineEdit;

namespace qv {

namespace toolkit {
class LengthEdit;
}

// The list box of one catalogue: its items are the designations in table order,
// none selected at start. itemPicked reports a pick by the user, also of the
// item already highlighted; the program itself never changes the selection.
class CatalogueList : public QListWidget {
    Q_OBJECT
  public:
    CatalogueList(const ListCatalogue& catalogue, QWidget* parent);
    const ListCatalogue& catalogue() const { return source; }
    // The highlighted item, -1 for none.
    int pickedRow() const;

  signals:
    void itemPicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // A list box keeps its highlighted item: nothing the user does clears it.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;

  private:
    const ListCatalogue& source;
    QListWidgetItem* pressedOnPicked = nullptr;
};

// The pick rule: the spec text first, then the row's fields into their boxes
// in order. Nothing else is written.
void WritePick(const CatalogueList& list, QLineEdit* spec, std::initializer_list<QLineEdit*> targets);

// Layout pieces: every control carries its name as objectName and accessible name.
namespace listpage {

using layout::Named;

constexpr int RowHeight = 18;

QLineEdit* Output(QWidget* parent, const char* name, int x, int y, int w, int h = RowHeight);
toolkit::LengthEdit* LengthInput(QWidget* parent, const char* name, int x, int y, int w);
QLabel* Caption(QWidget* parent, const char* text, int x, int y, int w, int h = RowHeight);
CatalogueList* List(QWidget* parent, const ListCatalogue& catalogue, const char* name, int x, int y, int w,
                    int h);

// A column of captioned outputs, one row a step below the other.
struct OutputRow {
    const char* caption;
    const char* name;
    QLineEdit** box;
};
struct OutputColumn {
    int captionX, captionWidth, boxX, boxWidth, step, height = RowHeight;
};
// Lays the rows out from y down; returns where a row after the last would stand.
int OutputRows(QWidget* parent, std::initializer_list<OutputRow> rows, int y, const OutputColumn& column);

// The weight group of the I-beam and channel pages, one quantity a row but
// area and weight per metre side by side, so that no unit crowds a caption.
struct WeightGroupNames {
    const char* title;
    const char* specCaption;
    const char* spec;
    const char* area;
    const char* unitWeight;
    const char* length;
    const char* weight;
};
// The page's fields that the group's boxes become.
struct WeightGroupBoxes {
    QLineEdit*& spec;
    QLineEdit*& area;
    QLineEdit*& unitWeight;
    QLineEdit*& length;
    QLineEdit*& weight;
};
// Returns the length box, whose commit the page handles.
toolkit::LengthEdit* BuildWeightGroup(QWidget* parent, const WeightGroupNames& names, const QRect& geometry,
                                      const WeightGroupBoxes& boxes);

} // namespace listpage

// The add rule of a catalogue page: the spec's byte length times the length, no remark.
MaterialRule CatalogueMaterialRule(const QLineEdit* spec, const QLineEdit* length, const QLineEdit* weight);

} // namespace qv
