// On every page and in every mode, every text a control shows fits its box,
// no two controls overlap and no drawing shows a mark under 9 px, measured with
// the fonts the widgets use.
#include "app/mainwindow_fixture.h"
#include "app/pagewalk_testing.h"

#include "toolkit/widgets.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <limits>
#include <string>

namespace qv::test {
namespace {

// Room a tab caption keeps from each edge of its tab.
constexpr int TabTextClearance = 4;
// Room an item of an open list keeps from each edge of the list, as the styles draw it.
constexpr int ListTextMargin = 8;
// The smallest mark a drawing may show at 100 %.
constexpr double SmallestMark = 9;

std::string Describe(const QWidget* widget) {
    QString name = widget->objectName();
    if (name.isEmpty()) {
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            name = QStringLiteral("label \"%1\"").arg(label->text());
        else if (const auto* group = qobject_cast<const QGroupBox*>(widget))
            name = QStringLiteral("group \"%1\"").arg(group->title());
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            name = QStringLiteral("button \"%1\"").arg(button->text());
        else
            name = QString::fromLatin1(widget->metaObject()->className());
    }
    return name.toStdString();
}

QString WithoutMnemonic(QString text) {
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
}

int LineAdvance(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

QString Widest(const QFontMetrics& metrics, const QStringList& texts) {
    QString widest;
    for (const QString& text : texts)
        if (metrics.horizontalAdvance(text) > metrics.horizontalAdvance(widest))
            widest = text;
    return widest;
}

// The smallest font size a drawing's source gives its texts.
double SmallestFontSize(const QString& resource) {
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QString source = QString::fromUtf8(file.readAll());
    double smallest = std::numeric_limits<double>::infinity();
    static const QRegularExpression size(QStringLiteral("font-size=\"([0-9.]+)\""));
    for (auto match = size.globalMatch(source); match.hasNext();)
        smallest = std::min(smallest, match.next().captured(1).toDouble());
    return smallest;
}

QStringList Items(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items.append(combo->itemText(i));
    return items;
}

// The parts of composite widgets (a combo's list, a list's scroll bars, a
// tab widget's stack) are not controls of the page.
bool IsControl(const QWidget* widget) {
    for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget())
        if (qobject_cast<const QComboBox*>(up) || qobject_cast<const QAbstractScrollArea*>(up) ||
            qobject_cast<const QLineEdit*>(up) || qobject_cast<const QTabBar*>(up))
            return false;
    return qobject_cast<const QLabel*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
           qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractButton*>(widget) ||
           qobject_cast<const QAbstractItemView*>(widget) || qobject_cast<const QGroupBox*>(widget) ||
           qobject_cast<const QTabWidget*>(widget) || qobject_cast<const toolkit::Picture*>(widget);
}

// Under a sibling drawn above it (the grown inner tab over the catalogue fields).
bool IsCovered(const QWidget* widget) {
    for (const QWidget* self = widget; self->parentWidget(); self = self->parentWidget()) {
        const QObjectList& siblings = self->parentWidget()->children();
        for (qsizetype i = siblings.indexOf(self) + 1; i < siblings.size(); ++i) {
            const auto* above = qobject_cast<const QWidget*>(siblings[i]);
            if (above && above->isVisible() && !above->isWindow() &&
                above->geometry().contains(self->geometry()))
                return true;
        }
    }
    return false;
}

// Where a control paints, in window coordinates: the whole box, but for a
// label its text, from its advance across and its ink up and down (line boxes
// of neighbouring rows may meet where the glyphs do not).
QRect PaintedRect(const QWidget* widget) {
    QRect local = widget->rect();
    const auto* label = qobject_cast<const QLabel*>(widget);
    if (label && !qobject_cast<const toolkit::UprightLabel*>(widget)) {
        const QFontMetrics metrics = label->fontMetrics();
        const QRect lines = label->style()->itemTextRect(metrics, label->contentsRect(), label->alignment(),
                                                         label->isEnabled(), label->text());
        const QStringList texts = label->text().split(u'\n');
        const QRect first = metrics.tightBoundingRect(texts.front());
        const QRect last = metrics.tightBoundingRect(texts.back());
        const int baseline = lines.top() + metrics.ascent();
        local = QRect(
            QPoint(lines.left(), baseline + first.top()),
            QPoint(lines.right(), baseline + (texts.size() - 1) * metrics.lineSpacing() + last.bottom()));
    }
    return QRect(widget->mapTo(widget->window(), local.topLeft()), local.size());
}

class LayoutWalk : public FaultLog {
  public:
    explicit LayoutWalk(QWidget* window) : window(window) {}

    void check(const std::string& state) {
        std::vector<const QWidget*> controls;
        for (const QWidget* widget : window->findChildren<QWidget*>()) {
            if (!widget->isVisible() || widget->isWindow() || !IsControl(widget) || IsCovered(widget) ||
                !QRect(QPoint(), window->size()).intersects(PaintedRect(widget)))
                continue;
            controls.push_back(widget);
            checkFit(widget, state);
        }
        for (std::size_t i = 0; i < controls.size(); ++i)
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                const QWidget* a = controls[i];
                const QWidget* b = controls[j];
                if (a->isAncestorOf(b) || b->isAncestorOf(a))
                    continue;
                const QRect overlap = PaintedRect(a).intersected(PaintedRect(b));
                if (!overlap.isEmpty())
                    fault(state, Describe(a) + " and " + Describe(b) + " overlap by " +
                                     std::to_string(overlap.width()) + " x " +
                                     std::to_string(overlap.height()));
            }
    }

    // Picks each item of the page's combos in turn, so that the size boxes
    // come to hold every group of sizes and the outputs every row.
    void pickEveryItem(QWidget* page, const std::string& state) {
        for (QComboBox* combo : page->findChildren<QComboBox*>()) {
            if (!combo->isVisible() || !combo->isEnabled())
                continue;
            for (int i = 0; i < combo->count(); ++i) {
                Pick(combo, i);
                check(state + ", " + combo->objectName().toStdString() + " " +
                      combo->itemText(i).toStdString());
            }
        }
    }

    // Picks each item of the page's lists, so that the outputs show every row.
    void pickEveryRow(QWidget* page, const std::string& state) {
        for (QListWidget* list : page->findChildren<QListWidget*>()) {
            if (!list->isVisible() || !list->isEnabled())
                continue;
            for (int i = 0; i < list->count(); ++i) {
                Pick(list, i);
                check(state + ", " + list->item(i)->text().toStdString());
            }
        }
    }

    void checkOpenLists() {
        for (QComboBox* combo : window->findChildren<QComboBox*>()) {
            if (!combo->isVisible() || combo->count() == 0)
                continue;
            combo->showPopup();
            Settle();
            QAbstractItemView* view = combo->view();
            const QString widest = Widest(view->fontMetrics(), Items(combo));
            needs("open list", combo, widest,
                  view->fontMetrics().horizontalAdvance(widest) + 2 * ListTextMargin,
                  view->viewport()->width());
            combo->hidePopup();
            Settle();
        }
    }

  private:
    void needs(const std::string& state, const QWidget* widget, const QString& text, int needed, int room) {
        if (needed > room)
            fault(state, Describe(widget) + " \"" + text.toStdString() + "\" needs " +
                             std::to_string(needed) + " px, has " + std::to_string(room));
    }

    void checkFit(const QWidget* widget, const std::string& state) {
        const QFontMetrics metrics = widget->fontMetrics();
        QStyle* style = widget->style();
        if (const QWidget* parent = widget->parentWidget(); parent &&
                                                            !parent->rect().contains(widget->geometry()) &&
                                                            !qobject_cast<const QAbstractScrollArea*>(parent))
            fault(state, Describe(widget) + " is cut by the edge of " + Describe(parent));
        if (qobject_cast<const toolkit::UprightLabel*>(widget))
            return; // its letters stand one below the other
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            if (!label->wordWrap() && !label->text().isEmpty())
                needs(state, label, label->text(), LineAdvance(metrics, label->text()),
                      label->contentsRect().width() - 2 * label->margin() - std::max(label->indent(), 0));
        } else if (const auto* radio = qobject_cast<const QRadioButton*>(widget)) {
            checkButton(state, radio, QStyle::SE_RadioButtonContents);
        } else if (const auto* check = qobject_cast<const QCheckBox*>(widget)) {
            checkButton(state, check, QStyle::SE_CheckBoxContents);
        } else if (const auto* push = qobject_cast<const QPushButton*>(widget)) {
            checkButton(state, push, QStyle::SE_PushButtonContents);
        } else if (const auto* tool = qobject_cast<const QToolButton*>(widget)) {
            needs(state, tool, tool->text(), tool->sizeHint().width(), tool->width());
        } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
            QStyleOptionGroupBox option;
            option.initFrom(group);
            option.text = group->title();
            option.lineWidth = 1;
            option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            option.textAlignment = group->alignment();
            const QRect title =
                style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
            needs(state, group, group->title(), title.x() + metrics.horizontalAdvance(group->title()),
                  group->width());
        } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = false;
            option.frame = combo->hasFrame();
            const QRect field =
                style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
            // Any item may become the current text; the style draws it one pixel inside the field.
            const QString widest = Widest(metrics, Items(combo));
            needs(state, combo, widest, metrics.horizontalAdvance(widest), field.width() - 2);
        } else if (const auto* list = qobject_cast<const QListWidget*>(widget)) {
            QStringList items;
            for (int i = 0; i < list->count(); ++i)
                items.append(list->item(i)->text());
            needs(state, list, Widest(metrics, items), list->sizeHintForColumn(0), list->viewport()->width());
            if (list->horizontalScrollBar()->isVisible())
                fault(state, Describe(list) + " shows a horizontal scroll bar");
        } else if (const auto* box = qobject_cast<const QLineEdit*>(widget)) {
            needs(state, box, box->text(), metrics.horizontalAdvance(box->text()), TextRoom(box).width());
        } else if (const auto* picture = qobject_cast<const toolkit::Picture*>(widget)) {
            const QSize drawn = QSvgRenderer(picture->resource()).defaultSize();
            const double scale = std::min(double(picture->width()) / drawn.width(),
                                          double(picture->height()) / drawn.height());
            const double smallest = SmallestFontSize(picture->resource()) * scale;
            if (smallest < SmallestMark)
                fault(state, Describe(picture) + " shows marks of " + std::to_string(smallest) + " px");
        } else if (const auto* tabs = qobject_cast<const QTabWidget*>(widget)) {
            const QTabBar* bar = tabs->tabBar();
            for (int i = 0; i < bar->count(); ++i)
                needs(state, tabs, bar->tabText(i),
                      bar->fontMetrics().horizontalAdvance(bar->tabText(i)) + 2 * TabTextClearance,
                      bar->tabRect(i).width());
        }
    }

    void checkButton(const std::string& state, const QAbstractButton* button, QStyle::SubElement contents) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        const QRect room = button->style()->subElementRect(contents, &option, button);
        const QString shown = WithoutMnemonic(button->text());
        needs(state, button, shown, button->fontMetrics().horizontalAdvance(shown), room.width());
    }

    QWidget* window;
};

TEST_F(MainWindowTest, EveryPageAndModeShowsItsTextsWholeWithoutOverlap) {
    MessageCatcher messages; // the material box confirms each closing of its list
    LayoutWalk walk(window);
    // A page's states: each inner tab page, each radio of it, each pick of its combos.
    WalkPages(window, [&](QWidget* page, const std::string& state) {
        walk.check(state);
        walk.checkOpenLists();
        walk.pickEveryItem(page, state);
        walk.pickEveryRow(page, state);
        ForEachRadioMode(page, state, [&](const std::string& mode) { walk.check(mode); });
    });
    ExpectNoFaults(walk.faults());
}

} // namespace
} // namespace qv::test
