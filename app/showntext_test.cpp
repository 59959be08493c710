// What the window shows of its texts: every output from its first character
// at the largest inputs, with the whole text in its tooltip when it is cut;
// list and grid cells on one line; Chinese in its Simplified Chinese forms.
#include "app/mainwindow_fixture.h"
#include "app/pagewalk_testing.h"

#include "eval/numtext.h"
#include "sections/family.h"
#include "sections/materialtable.h"
#include "toolkit/widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QTableWidget>
#include <QTextLayout>
#include <QToolTip>
#include <QTreeWidget>

#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace qv::test {
namespace {

using toolkit::U;

// The largest value a dimension or length box is meant to take; a wall that
// may not exceed its radius takes half of it.
const char* const LargestInput = "99999.9";
const char* const HalfLargestInput = "49999.9";

// Where the first character of a box's text stands, relative to the left
// edge of the box's text room: negative when it is scrolled out.
int FirstCharacterOffset(QLineEdit* box) {
    (void)box->grab(); // a paint places the text
    // The caret's rectangle reaches evenly beyond the caret on both sides.
    const QRect caret = box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int start = caret.x() + caret.width() / 2 -
                      box->fontMetrics().horizontalAdvance(box->text().left(box->cursorPosition()));
    return start - TextRoom(box).left();
}

class OutputWalk : public FaultLog {
  public:
    OutputWalk(MainWindow* window, MessageCatcher& messages) : window(window), messages(messages) {}

    // Every read-only box of the window: its text from the first character,
    // and the whole text in its tooltip when the box is too narrow for it.
    void check(const std::string& state) {
        for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
            if (!box->isVisible() || box->text().isEmpty() || toolkit::HasWhiteBackground(box))
                continue;
            const std::string name = box->objectName().toStdString();
            const int offset = FirstCharacterOffset(box);
            if (offset < -1) // a pixel for rounding
                fault(state, name + " \"" + box->text().toStdString() + "\" starts " +
                                 std::to_string(-offset) + " px left of its box");
            if (box->fontMetrics().horizontalAdvance(box->text()) > box->width()) {
                const QLabel* tip = HoverToolTip(box);
                if (!tip || tip->text() != box->text())
                    fault(state, name + " \"" + box->text().toStdString() +
                                     "\" is cut and its tooltip shows \"" +
                                     (tip ? tip->text().toStdString() : std::string()) + "\"");
            }
        }
    }

    // The inputs of the page a user can type into now.
    static std::vector<QLineEdit*> Inputs(QWidget* page) {
        std::vector<QLineEdit*> inputs;
        for (QLineEdit* box : page->findChildren<QLineEdit*>())
            if (box->isVisible() && box->isEnabled() && !box->isReadOnly() &&
                toolkit::HasWhiteBackground(box))
                inputs.push_back(box);
        return inputs;
    }

    // Types the largest value into every input of the page, in the order of
    // the page (the wall after its diameter), but half of it into the one
    // given, and commits the lengths. A value the page refuses with a message
    // is typed again at half.
    void fillLargest(QWidget* page, const QLineEdit* half) {
        std::set<const QLineEdit*> halved{half};
        for (int attempt = 0; attempt < 4; ++attempt) {
            bool refused = false;
            // Typing into one box may enable the next (the wall once the diameter is there).
            for (std::size_t i = 0; !refused; ++i) {
                const std::vector<QLineEdit*> inputs = Inputs(page);
                if (i >= inputs.size())
                    break;
                QLineEdit* box = inputs[i];
                const std::size_t before = messages.messages().size();
                Type(box, U(halved.count(box) ? HalfLargestInput : LargestInput));
                if (qobject_cast<toolkit::LengthEdit*>(box))
                    PressEnter(box);
                if (messages.messages().size() != before) {
                    halved.insert(box);
                    refused = true;
                }
            }
            if (!refused)
                return;
        }
    }

    // The largest values, and each dimension in turn at half: a wall of half
    // the size, not the largest, gives a tube or box its largest area.
    void checkLargest(QWidget* page, const std::string& state) {
        fillLargest(page, nullptr);
        check(state);
        for (QLineEdit* box : Inputs(page)) {
            if (qobject_cast<toolkit::LengthEdit*>(box))
                continue; // the longest length gives the heaviest piece
            fillLargest(page, box);
            check(state + ", " + box->objectName().toStdString() + " " + HalfLargestInput);
        }
    }

    // The heaviest material where the page weighs with the density.
    void pickDensest() {
        auto* materials = window->findChild<QComboBox*>(U("密度框"));
        if (!materials || !materials->isVisible())
            return;
        int densest = 0;
        for (std::size_t i = 0; i < MaterialTable().size(); ++i)
            if (TextToNumber(std::string(MaterialTable()[i].density)) >
                TextToNumber(std::string(MaterialTable()[static_cast<std::size_t>(densest)].density)))
                densest = static_cast<int>(i);
        Pick(materials, densest);
    }

    // Each catalogue row the page's combos and lists lead to, with the
    // largest inputs typed after the pick; a page without them once.
    void walkRows(QWidget* page, const std::string& state) {
        std::vector<std::function<bool(int, std::string&)>> choosers; // picks item i; false past the end
        for (QComboBox* combo : page->findChildren<QComboBox*>())
            choosers.emplace_back([combo](int i, std::string& picked) {
                if (!combo->isVisible() || !combo->isEnabled() || i >= combo->count())
                    return false;
                Pick(combo, i);
                picked = combo->itemText(i).toStdString();
                return true;
            });
        for (QListWidget* list : page->findChildren<QListWidget*>())
            choosers.emplace_back([list](int i, std::string& picked) {
                if (!list->isVisible() || !list->isEnabled() || i >= list->count())
                    return false;
                Pick(list, i);
                picked = list->item(i)->text().toStdString();
                return true;
            });
        walkFrom(page, choosers, 0, state);
    }

  private:
    void walkFrom(QWidget* page, const std::vector<std::function<bool(int, std::string&)>>& choosers,
                  std::size_t next, const std::string& state) {
        if (next == choosers.size()) {
            checkLargest(page, state);
            return;
        }
        std::string picked;
        if (!choosers[next](0, picked)) {
            walkFrom(page, choosers, next + 1, state);
            return;
        }
        for (int i = 1;; ++i) {
            walkFrom(page, choosers, next + 1, state + ", " + picked);
            if (!choosers[next](i, picked))
                return;
        }
    }

    MainWindow* window;
    MessageCatcher& messages;
};

TEST_F(MainWindowTest, EveryOutputShowsItsFirstCharacterAtTheLargestInputs) {
    MessageCatcher messages;
    OutputWalk walk(window, messages);
    // Each mode of a page, the one it opens in and each radio's, with the heaviest material.
    WalkPages(window, [&](QWidget* page, const std::string& state) {
        walk.pickDensest();
        walk.walkRows(page, state);
        ForEachRadioMode(page, state, [&](const std::string& mode) {
            walk.pickDensest();
            walk.walkRows(page, mode);
        });
    });
    ExpectNoFaults(walk.faults());
}

// The material list and the summary grid with lines longer than their columns.
class ReportCellsTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        unfold();
        auto* strip = find<toolkit::PageStrip>("主选择夹");
        SwitchTab(strip, static_cast<int>(SectionFamily::Cross));
        Click(find<QRadioButton>("不对称十字型"));
        Pick(find<QComboBox>("密度框"), 10); // a long remark: 不锈钢(1Cr18Ni9)
        for (const auto& [name, value] : {std::pair{"高度S", "600"},
                                          {"高度S1", "500"},
                                          {"宽度S", "400"},
                                          {"宽度S1", "300"},
                                          {"腹板S", "16"},
                                          {"腹板S1", "14"},
                                          {"翼缘S", "20"},
                                          {"翼缘S1", "18"},
                                          {"长度S", LargestInput}})
            TypeText(window, name, U(value));
        add();
        SwitchTab(strip, static_cast<int>(SectionFamily::HBeam));
        QComboBox* series = find<QComboBox>("主框H98");
        Pick(series, series->findText(U("HW 100*100")));
        Type(find<QLineEdit>("长度热H"), U("6"));
        add();
    }

    MessageCatcher messages; // the material box confirms its pick

    // Each cell of the view: drawn on one line, from its start to an ellipsis
    // at its end when it is too wide, with the whole text in its tooltip then.
    void expectOneLineCells(QAbstractItemView* view) {
        const QAbstractItemModel* model = view->model();
        for (int r = 0; r < model->rowCount(); ++r)
            for (int c = 0; c < model->columnCount(); ++c) {
                const QModelIndex index = model->index(r, c);
                const QString text = index.data().toString();
                const QRect cell = view->visualRect(index);
                if (text.isEmpty() || cell.isEmpty())
                    continue;
                SCOPED_TRACE(view->objectName().toStdString() + " cell " + std::to_string(r) + ", " +
                             std::to_string(c) + " \"" + text.toStdString() + "\"");
                QFont font = view->font();
                if (const QVariant own = index.data(Qt::FontRole); own.isValid())
                    font = own.value<QFont>();
                const QFontMetrics metrics(font);
                const QRect ink = Ink(view->viewport()->grab(cell).toImage());
                EXPECT_FALSE(ink.isNull()) << "nothing drawn";
                EXPECT_LE(ink.height(), metrics.height()) << "more than one line";
                if (metrics.horizontalAdvance(text) <= cell.width() - 12) {
                    EXPECT_GE(ink.width(), metrics.tightBoundingRect(text).width() - 2) << "not drawn whole";
                    continue;
                }
                if (metrics.horizontalAdvance(text) <= cell.width())
                    continue; // the cell's margins decide
                // Cut: the text runs on to its ellipsis near the end of the cell.
                const int tail = metrics.horizontalAdvance(QStringLiteral("…")) + metrics.maxWidth() + 8;
                EXPECT_GE(ink.right(), cell.width() - tail) << "stops short, as a wrapped text's first line";
                QToolTip::hideText();
                const QLabel* tip = HoverToolTip(view->viewport(), cell.center());
                EXPECT_EQ(tip ? tip->text() : QString(), text) << "the tooltip";
            }
        QToolTip::hideText();
    }

    // The part of a cell's image that differs from its ground, inside the grid lines.
    static QRect Ink(const QImage& image) {
        const QColor ground = image.pixelColor(image.width() / 2, 2);
        QRect ink;
        for (int y = 2; y < image.height() - 2; ++y)
            for (int x = 2; x < image.width() - 2; ++x)
                if (std::abs(image.pixelColor(x, y).value() - ground.value()) > 40)
                    ink |= QRect(x, y, 1, 1);
        return ink;
    }
};

TEST_F(ReportCellsTest, ListCellsStayOnOneLineAndTellTheirWholeTextInTheTooltip) {
    auto* list = find<QTreeWidget>("报表框");
    ASSERT_EQ(list->topLevelItemCount(), 2);
    ASSERT_GT(QFontMetrics(list->font()).horizontalAdvance(list->topLevelItem(1)->text(0)),
              list->columnWidth(0))
        << "the cross section's spec is wider than its column";
    expectOneLineCells(list);
    QHeaderView* header = list->header();
    for (int c = 0; c < list->columnCount(); ++c) {
        SCOPED_TRACE(c);
        QToolTip::hideText();
        const QLabel* tip = HoverToolTip(
            header->viewport(), QPoint(header->sectionViewportPosition(c) + 20, header->height() / 2));
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->text(), list->headerItem()->text(c));
    }
    QToolTip::hideText();
}

// Built with its key, as a user at the keyboard does: the grid has the focus
// and no cell is drawn as picked, neither filled nor framed.
TEST_F(ReportCellsTest, GridCellsStayOnOneLineAndNoneIsDrawnPickedAfterTheBuild) {
    PressMnemonic(window, Qt::Key_G);
    auto* grid = find<QTableWidget>("汇总表");
    ASSERT_TRUE(grid->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), grid);
    expectOneLineCells(grid);

    const QImage shown = grid->viewport()->grab().toImage();
    const QColor base = grid->palette().color(QPalette::Base);
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c) {
            const QRect cell = grid->visualRect(grid->model()->index(r, c));
            if (cell.isEmpty())
                continue;
            // A ring one pixel inside the cell, clear of its text and its grid lines.
            const QRect ring = cell.adjusted(1, 1, -2, -2);
            int marked = 0;
            for (int x = ring.left(); x <= ring.right(); ++x)
                marked +=
                    (shown.pixelColor(x, ring.top()) != base) + (shown.pixelColor(x, ring.bottom()) != base);
            for (int y = ring.top(); y <= ring.bottom(); ++y)
                marked +=
                    (shown.pixelColor(ring.left(), y) != base) + (shown.pixelColor(ring.right(), y) != base);
            EXPECT_EQ(marked, 0) << "cell " << r << ", " << c << " is drawn picked";
        }
}

// The families that draw the Han signs of a text set in a font, each as the
// text's own run of Han script would be drawn.
std::set<QString> HanFamilies(const QString& text, const QFont& font) {
    std::set<QString> families;
    for (const QChar sign : text) {
        if (sign.script() != QChar::Script_Han)
            continue;
        QTextLayout layout(QString(sign), font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun& run : layout.glyphRuns())
            families.insert(run.rawFont().familyName());
    }
    return families;
}

const QString SimplifiedFace = QStringLiteral("Noto Sans CJK SC");

// The test locale is C, whose fallback for Han text would be a Japanese face:
// every caption of the window, the menus and the tooltips draw Chinese in the
// Simplified Chinese face.
TEST_F(MainWindowTest, ChineseTextIsDrawnInTheSimplifiedChineseFace) {
    ASSERT_TRUE(QFontDatabase::hasFamily(SimplifiedFace)) << "fonts-noto-cjk is not installed";
    std::vector<std::pair<QString, QFont>> texts{
        {U("截面特性：角边骨"), QApplication::font("QMenu")},
        {U("热轧、自定义截面H型钢截面特性及重量计算"), QToolTip::font()},
    };
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            texts.emplace_back(label->text(), label->font());
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            texts.emplace_back(button->text(), button->font());
        else if (const auto* group = qobject_cast<const QGroupBox*>(widget))
            texts.emplace_back(group->title(), group->font());
    }
    int han = 0;
    for (const auto& [text, font] : texts) {
        const std::set<QString> families = HanFamilies(text, font);
        if (families.empty())
            continue;
        ++han;
        EXPECT_EQ(families, std::set<QString>{SimplifiedFace}) << text.toStdString();
    }
    EXPECT_GT(han, 100) << "the window's Chinese captions";
}

} // namespace
} // namespace qv::test
