// Seeded random actions on the real window: every kind of control and window,
// the tray and its menu, messages answered in every way, the table windows and
// Alt keys, with the invariants checked after every action. A failure names
// the seed, the action and the actions before it.
#include "app/auxwindows.h"
#include "app/mainwindow_fixture.h"
#include "app/tubetables.h"
#include "eval/numtext.h"
#include "sections/sectionpage.h"
#include "toolkit/pagestrip.h"
#include "toolkit/widgets.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace qv::test {
namespace {

constexpr int ActionsPerSeed = 1000;

using toolkit::U;

// What a user types: numbers, expressions, faults, the very large and nothing.
std::vector<QString> Inputs() {
    std::vector<QString> inputs;
    for (const char* text : {"",          "0",      "1",     "5",    "12.5",
                             "100",       "250.75", "0.001", ".5",   "5.",
                             "-3",        "1+2",    "2*3-1", "3^2",  "27^(1/3)",
                             "s30",       "(1",     "1/0",   "7\\0", "5mod0",
                             "9^999",     "1e5",    "abc",   "1..2", "99999999999999999999",
                             "0.0000001", "十",     "6",     "50.1", "8"})
        inputs.push_back(U(text));
    const QString largest = QString::fromStdString(NumberToText(std::numeric_limits<double>::max()));
    inputs.push_back(largest);
    inputs.push_back(largest + QStringLiteral("+0"));
    inputs.push_back(QStringLiteral("(") + largest + QStringLiteral(")"));
    inputs.push_back(QStringLiteral("1") + QString(400, QLatin1Char('0')));
    return inputs;
}

bool IsNumberText(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    return text.isEmpty() ||
           (number.match(text).hasMatch() && std::isfinite(TextToNumber(text.toStdString())));
}

struct Line {
    QString texts[4];
    bool checked;
    bool operator<(const Line& other) const {
        return std::lexicographical_compare(texts, texts + 4, other.texts, other.texts + 4);
    }
    bool operator==(const Line& other) const { return std::equal(texts, texts + 4, other.texts); }
};

// Sees an Alt key's late click as it lands, before the button acts: the
// click comes from a timer of the button, pressed down by the key.
class LandingWatch : public QObject {
  public:
    explicit LandingWatch(std::function<void(QAbstractButton*)> onLanding)
        : onLanding(std::move(onLanding)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (auto* button = qobject_cast<QAbstractButton*>(watched);
            button && event->type() == QEvent::Timer && button->isDown())
            onLanding(button);
        return false;
    }

  private:
    std::function<void(QAbstractButton*)> onLanding;
};

// One run: its seed, and whether an Alt key's click may land during the next
// actions instead of being waited for. Racing, the program ends only by an
// action of its own (no Alt+Q, no exit under a dialog), which would otherwise
// pull the window from under the next actions' own steps.
struct Run {
    unsigned seed;
    bool altKeysRace;
};
void PrintTo(const Run& run, std::ostream* out) {
    *out << "seed " << run.seed << (run.altKeysRace ? ", Alt keys racing" : "");
}

class RandomActions : public MainWindowTest, public ::testing::WithParamInterface<Run> {
  protected:
    void TearDown() override {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<HelpWindow*>(top) || qobject_cast<AboutWindow*>(top) ||
                qobject_cast<TubeTableWindow*>(top))
                delete top;
        FlushDeletes();
        MainWindowTest::TearDown();
    }

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng); }
    template <typename T>
    T* any(const std::vector<T*>& items) {
        return items.empty() ? nullptr
                             : items[static_cast<std::size_t>(below(static_cast<int>(items.size())))];
    }

    // The windows a user sees, and the controls of one that a mouse reaches.
    static std::vector<QWidget*> shownWindows() {
        std::vector<QWidget*> shown;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && (qobject_cast<MainWindow*>(top) || qobject_cast<HelpWindow*>(top) ||
                                     qobject_cast<AboutWindow*>(top) || qobject_cast<TubeTableWindow*>(top)))
                shown.push_back(top);
        return shown;
    }
    template <typename T>
    static std::vector<QPointer<T>> Guarded(const std::vector<T*>& widgets) {
        return {widgets.begin(), widgets.end()};
    }
    template <typename T>
    static std::vector<T*> reachable(QWidget* window) {
        std::vector<T*> found;
        for (T* widget : window->findChildren<T*>())
            if (widget->isVisible() && widget->isEnabled() && !widget->visibleRegion().isEmpty())
                found.push_back(widget);
        return found;
    }
    QWidget* someWindow() {
        QWidget* target = any(shownWindows());
        if (target)
            QApplication::setActiveWindow(target);
        return target;
    }

    void note(const QString& action) {
        // QV_TRACE_ACTIONS=1 prints every action as it happens.
        static const bool trace = qEnvironmentVariableIntValue("QV_TRACE_ACTIONS") != 0;
        if (trace)
            std::fprintf(stderr, "%s\n", action.toStdString().c_str());
        log.push_back(action.toStdString());
        if (log.size() > 25)
            log.pop_front();
    }
    std::string recent() const {
        std::string text;
        for (const std::string& action : log)
            text += "\n  " + action;
        return text;
    }

    // Answers the modal dialog that is open in one of the ways a user can.
    void answerDialog() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        const int way = dialogRng() % 100;
        MainWindow* main = MainWindow::Instance();
        // A message never strands the program: its window stays on screen or
        // minimised beside it, never hidden away into the tray.
        if (main && !toolkit::WindowLifetime::Ending(main)) {
            EXPECT_FALSE(main->isHidden()) << "hidden under its own dialog";
        }
        if (way < 8 && main && !altKeysRace) {
            note(QStringLiteral("  (dialog open) tray menu: 退出程序"));
            exitFromTrayMenu();
            return;
        }
        if (way < 14 && main && !toolkit::WindowLifetime::Ending(main)) {
            note(QStringLiteral("  (dialog open) tray click"));
            // Checked at once: events run here could open a dialog inside this answer.
            emit main->tray()->trayEvent(toolkit::TrayClick);
            EXPECT_TRUE(modal->isVisible() && !modal->isMinimized() && main->isVisible() &&
                        !main->isMinimized())
                << "the tray click brings the window and its dialog to the front";
            return;
        }
        // As a window manager minimises a dialog: with its window. Not under
        // racing Alt keys: a dialog left open longer takes more late clicks,
        // which those seeds do not model.
        if (way < 18 && main && !modal->isMinimized() && !altKeysRace) {
            note(QStringLiteral("  (dialog open) minimised"));
            modal->showMinimized();
            main->showMinimized();
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            EXPECT_EQ(box->buttons().size(), 1) << box->text().toStdString();
            if (way < 24) {
                note(QStringLiteral("  (message) Escape"));
                QTest::keyClick(box, Qt::Key_Escape);
            } else if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
                note(QStringLiteral("  (message \"") + box->text() + QStringLiteral("\") OK"));
                ok->click();
            }
            return;
        }
        note(QStringLiteral("  (dialog ") + QString::fromLatin1(modal->metaObject()->className()) +
             QStringLiteral(") cancelled"));
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }

    void exitFromTrayMenu() {
        MainWindow* main = MainWindow::Instance();
        main->onTrayEvent(toolkit::TrayMenuClick);
        ChooseMenuItem(main->trayMenu(), 1);
    }

    std::vector<Line> lines() const {
        std::vector<Line> result;
        if (!window)
            return result;
        QTreeWidget* list = window->findChild<QTreeWidget*>(U("报表框"));
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = list->topLevelItem(i);
            result.push_back({{item->text(0), item->text(1), item->text(2), item->text(3)},
                              item->checkState(0) == Qt::Checked});
        }
        return result;
    }

    // As Type does, but a key may end the program: the keys stop when the box goes.
    void type(QLineEdit* box, const QString& text) {
        note(QStringLiteral("type \"") + text.left(24) + QStringLiteral("\" into ") + box->objectName());
        const QPointer<QLineEdit> guard(box);
        ClickInto(box);
        if (guard)
            box->selectAll();
        if (guard && text.isEmpty())
            QTest::keyClick(box, Qt::Key_Delete);
        for (const QChar character : text) {
            if (!guard)
                return;
            if (character.unicode() < 0x80)
                QTest::keyClick(box, character.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(character), Qt::NoModifier);
        }
        if (guard && chance(0.5)) {
            note(QStringLiteral("  Enter"));
            QTest::keyClick(box, Qt::Key_Return);
        }
    }

    // One random action; true when it may delete checked lines.
    bool act();
    bool actOnMainWindow(QWidget* target);
    void check(const std::vector<Line>& before, bool mayDelete, bool sameWindow);

    std::mt19937 rng;
    std::minstd_rand dialogRng;
    std::vector<QString> inputs = Inputs();
    std::deque<std::string> log;
    const bool altKeysRace = GetParam().altKeysRace;
};

bool RandomActions::act() {
    QWidget* target = someWindow();
    MainWindow* main = MainWindow::Instance();
    int kind = below(100);
    if (!target)
        kind = 0; // only the tray is left to the user
    if (kind < 5) {
        const int code = below(5);
        note(QStringLiteral("tray event %1").arg(code));
        emit main->tray()->trayEvent(code);
        Settle();
        if (code == toolkit::TrayMenuClick && main->trayMenu()->isVisible()) {
            QMenu* menu = main->trayMenu();
            const int choice = below(20);
            if (choice < 10) {
                note(QStringLiteral("  tray menu: 还原手册"));
                ChooseMenuItem(menu, 0);
            } else if (choice < 11) {
                note(QStringLiteral("  tray menu: 退出程序"));
                ChooseMenuItem(menu, 1);
            } else if (choice < 18) {
                note(QStringLiteral("  tray menu: Escape"));
                QTest::keyClick(menu, Qt::Key_Escape);
            }
        }
        return false;
    }
    if (kind < 12) {
        // The buttons' Alt keys, rarely the exit's, and one that no button has.
        const bool race = altKeysRace;
        static const char Letters[] = "AAGGDDPVCCEEXQ";
        char letter = Letters[below(static_cast<int>(sizeof Letters) - 1)];
        if (letter == 'Q' && (race || !chance(0.3)))
            letter = 'X';
        note(QStringLiteral("Alt+%1 on %2").arg(QLatin1Char(letter)).arg(target->objectName()));
        QTest::keyClick(target, static_cast<Qt::Key>(Qt::Key_A + (letter - 'A')), Qt::AltModifier);
        if (!race)
            WaitForMnemonicClicks();
        return letter == 'D';
    }
    if (kind < 16) {
        static const Qt::Key Keys[] = {Qt::Key_Tab,   Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Escape,
                                       Qt::Key_Space, Qt::Key_Up,      Qt::Key_Down,   Qt::Key_Delete};
        const Qt::Key key = Keys[below(8)];
        QWidget* focus = QApplication::focusWidget();
        if (!focus || !focus->isVisible())
            focus = target;
        note(QStringLiteral("key %1 on %2").arg(key, 0, 16).arg(focus->objectName()));
        const bool onDelete = focus->objectName() == U("删除选中") && key == Qt::Key_Space;
        QTest::keyClick(focus, key);
        return onDelete;
    }
    if (kind < 17) {
        if (qobject_cast<MainWindow*>(target) && !chance(0.3))
            return false;
        note(QStringLiteral("close box of ") + target->objectName());
        target->close();
        return false;
    }
    if (kind < 32 || !qobject_cast<MainWindow*>(target)) {
        std::vector<QAbstractButton*> buttons;
        for (QAbstractButton* button : reachable<QAbstractButton>(target))
            if (button->objectName() != QStringLiteral("pageTab"))
                buttons.push_back(button);
        QAbstractButton* button = any(buttons);
        if (!button)
            return false;
        if (button->objectName() == U("退出") && qobject_cast<MainWindow*>(target) && !chance(0.2))
            return false;
        note(QStringLiteral("click ") + button->objectName() + QStringLiteral(" \"") + button->text() +
             QStringLiteral("\" in ") + target->objectName());
        const bool onDelete = button->objectName() == U("删除选中");
        QTest::mouseClick(button, Qt::LeftButton);
        return onDelete;
    }
    return actOnMainWindow(target);
}

bool RandomActions::actOnMainWindow(QWidget* target) {
    const int kind = below(74);
    if (kind >= 68) {
        // Fills the page in as a user does before adding it to the list.
        auto* strip = target->findChild<toolkit::PageStrip*>(U("主选择夹"));
        QWidget* page = MainWindow::Instance()->page(static_cast<SectionFamily>(strip->currentIndex()));
        note(QStringLiteral("fill in page %1").arg(strip->currentIndex()));
        // A message may end the program on the way: each step checks that its control stands.
        for (const QPointer<QComboBox>& combo : Guarded(reachable<QComboBox>(page)))
            if (combo && combo->currentIndex() <= 0 && combo->count() > 1 && chance(0.7))
                Pick(combo, 1 + below(combo->count() - 1));
        for (const QPointer<QLineEdit>& box : Guarded(reachable<QLineEdit>(page)))
            if (box && !box->isReadOnly() && box->text().isEmpty())
                type(box, QString::number(1 + below(60)));
        if (MainWindow::Instance() && chance(0.6)) {
            if (QWidget* add = MainWindow::Instance()->findChild<QWidget*>(U("添加汇总"));
                add && !add->visibleRegion().isEmpty()) {
                note(QStringLiteral("  click 添加汇总"));
                QTest::mouseClick(add, Qt::LeftButton);
            }
        }
        return false;
    }
    if (kind < 10) {
        // The report panel's buttons, unfolding it first when it is folded away.
        auto* panel = target->findChild<QTreeWidget*>(U("报表框"))->parentWidget();
        if (panel->visibleRegion().isEmpty()) {
            note(QStringLiteral("fold switch"));
            QTest::mousePress(target->findChild<QWidget*>(U("折叠开关")), Qt::LeftButton);
            return false;
        }
        QAbstractButton* button = any(reachable<QAbstractButton>(panel));
        if (!button)
            return false;
        note(QStringLiteral("click ") + button->objectName() + QStringLiteral(" \"") + button->text() +
             QStringLiteral("\""));
        const bool onDelete = button->objectName() == U("删除选中");
        QTest::mouseClick(button, Qt::LeftButton);
        return onDelete;
    }
    if (kind < 30) {
        QLineEdit* box = any(reachable<QLineEdit>(target));
        if (!box || box->isReadOnly())
            return false;
        // Mostly plain sizes, now and then anything.
        const QString text = chance(0.6)
                                 ? QString::number(1 + below(400) * (chance(0.5) ? 1 : 0.5))
                                 : inputs[static_cast<std::size_t>(below(static_cast<int>(inputs.size())))];
        type(box, text);
        return false;
    }
    if (kind < 40) {
        QComboBox* combo = any(reachable<QComboBox>(target));
        if (!combo || combo->count() == 0)
            return false;
        if (chance(0.2)) {
            note(QStringLiteral("open and close ") + combo->objectName());
            OpenAndCloseList(combo);
        } else {
            const int index = below(combo->count());
            note(QStringLiteral("pick %1 in ").arg(index) + combo->objectName());
            Pick(combo, index);
        }
        return false;
    }
    if (kind < 44) {
        QListWidget* list = any(reachable<QListWidget>(target));
        if (!list || list->count() == 0)
            return false;
        const int row = below(list->count());
        list->scrollToItem(list->item(row));
        note(QStringLiteral("click row %1 of ").arg(row) + list->objectName());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
        return false;
    }
    if (kind < 50) {
        auto* list = target->findChild<QTreeWidget*>(U("报表框"));
        if (!list->isVisible() || list->visibleRegion().isEmpty())
            return false;
        if (chance(0.25)) {
            const int column = below(4);
            QHeaderView* header = list->header();
            note(QStringLiteral("click list header %1").arg(column));
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->sectionViewportPosition(column) + 10, header->height() / 2));
            return false;
        }
        if (list->topLevelItemCount() == 0)
            return false;
        QTreeWidgetItem* item = list->topLevelItem(below(list->topLevelItemCount()));
        list->scrollToItem(item);
        note(QStringLiteral("tick line \"") + item->text(0) + QStringLiteral("\""));
        const QPointer<QTreeWidget> guard(list);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
        if (guard)
            QTest::keyClick(list->viewport(), Qt::Key_Space);
        return false;
    }
    if (kind < 53) {
        // A tube drawing opens its size table.
        const bool round = chance(0.5);
        note(round ? QStringLiteral("double-click 圆管") : QStringLiteral("double-click 矩形管"));
        auto* strip = target->findChild<toolkit::PageStrip*>(U("主选择夹"));
        const QPointer<QWidget> guard(target);
        SwitchTab(strip, static_cast<int>(round ? SectionFamily::Tube : SectionFamily::RectTube));
        if (!guard)
            return false;
        auto* picture = target->findChild<toolkit::Picture*>(round ? U("圆管") : U("矩形管"));
        QTest::mouseDClick(picture, Qt::LeftButton, {}, picture->rect().center());
        return false;
    }
    if (kind < 55) {
        toolkit::Picture* picture = any(reachable<toolkit::Picture>(target));
        if (!picture)
            return false;
        note(QStringLiteral("double-click ") + picture->objectName());
        QTest::mouseDClick(picture, Qt::LeftButton, {}, picture->rect().center());
        return false;
    }
    if (kind < 57) {
        note(QStringLiteral("fold switch"));
        QTest::mousePress(target->findChild<QWidget*>(U("折叠开关")), Qt::LeftButton);
        return false;
    }
    if (kind < 59) {
        const char* item = chance(0.5) ? "帮助内容" : "关于本手册";
        note(QStringLiteral("menu ") + U(item));
        target->findChild<QAction*>(U(item))->trigger();
        return false;
    }
    if (kind < 61) {
        note(QStringLiteral("minimise"));
        target->showMinimized();
        return false;
    }
    auto* strip = target->findChild<toolkit::PageStrip*>(U("主选择夹"));
    const int page = below(strip->count());
    note(QStringLiteral("page %1").arg(page));
    SwitchTab(strip, page);
    return false;
}

void RandomActions::check(const std::vector<Line>& before, bool mayDelete, bool sameWindow) {
    if (!window)
        return;
    for (const QLineEdit* box : window->findChildren<QLineEdit*>()) {
        if (box->isReadOnly() && !box->objectName().startsWith(U("型材规格"))) {
            EXPECT_TRUE(IsNumberText(box->text()))
                << box->objectName().toStdString() << " shows \"" << box->text().toStdString() << "\"";
        }
    }

    const std::vector<Line> after = lines();
    for (const Line& line : after) {
        // The total reads every weight a line shows, a typed one too.
        const std::optional<double> weight = ReadNumber(line.texts[2].toStdString());
        EXPECT_TRUE(line.texts[2].isEmpty() || (weight && std::isfinite(*weight)))
            << "line weight \"" << line.texts[2].toStdString() << "\"";
        const QString size = line.texts[1];
        EXPECT_TRUE(IsNumberText(size.left(size.size() - 1))) << "line size " << size.toStdString();
    }
    if (sameWindow) {
        // Lines go only by the delete button, and then only ticked ones; a late
        // click of Alt+D may land after the action itself ticked lines.
        std::vector<Line> kept;
        for (const Line& line : before)
            if (!(mayDelete && (line.checked || altKeysRace)))
                kept.push_back(line);
        std::vector<Line> sortedAfter = after;
        std::sort(kept.begin(), kept.end());
        std::sort(sortedAfter.begin(), sortedAfter.end());
        EXPECT_TRUE(std::includes(sortedAfter.begin(), sortedAfter.end(), kept.begin(), kept.end()))
            << "a line disappeared: " << before.size() << " lines before, " << after.size() << " after";
    }

    const auto* table = window->findChild<QTableWidget*>(U("汇总表"));
    if (table->isHidden())
        return;
    const int n = static_cast<int>(after.size());
    ASSERT_EQ(table->rowCount(), n + 3) << "the summary table shows the list's lines and one total";
    double total = 0;
    for (int i = 0; i < n; ++i) {
        for (int c = 0; c < 4; ++c) {
            const QTableWidgetItem* cell = table->item(i + 2, c);
            EXPECT_EQ(cell ? cell->text() : QString(), after[static_cast<std::size_t>(i)].texts[c])
                << "row " << i;
        }
        total = RoundToDecimals(
            total + TextToNumber(after[static_cast<std::size_t>(i)].texts[2].toStdString()), 2);
    }
    const QTableWidgetItem* totalCell = table->item(n + 2, 2);
    EXPECT_EQ(totalCell ? totalCell->text() : QString(), QString::fromStdString(NumberToText(total)));
}

TEST_P(RandomActions, KeepTheInvariants) {
    rng.seed(GetParam().seed);
    dialogRng.seed(GetParam().seed);
    QTimer responder;
    responder.setInterval(3);
    QObject::connect(&responder, &QTimer::timeout, &responder, [this] { answerDialog(); });
    responder.start();

    const bool trace = qEnvironmentVariableIntValue("QV_TRACE_ACTIONS") != 0;
    for (int step = 0; step < ActionsPerSeed; ++step) {
        window = MainWindow::Instance();
        const QPointer<MainWindow> before(window);
        const std::vector<Line> linesBefore = lines();
        // Only the delete button removes lines: a late click of Alt+D deletes
        // during whichever action it lands in.
        std::optional<QSignalSpy> deleteClicks;
        if (auto* deleteButton =
                window ? window->findChild<QAbstractButton*>(QStringLiteral("删除选中")) : nullptr)
            deleteClicks.emplace(deleteButton, &QAbstractButton::clicked);
        LandingWatch landings([this](QAbstractButton* button) {
            note(QStringLiteral("    (late click of ") + button->objectName() + QStringLiteral(" lands)"));
        });
        if (window)
            for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
                button->installEventFilter(&landings);
        const bool acted = act();
        FlushDeletes();
        const bool mayDelete = acted || (deleteClicks && !deleteClicks->isEmpty());
        const bool sameWindow = before && before == MainWindow::Instance();
        window = MainWindow::Instance();
        if (trace)
            std::fprintf(stderr, "    [%zu lines]\n", lines().size());
        check(linesBefore, mayDelete, sameWindow);
        if (HasFailure()) {
            ADD_FAILURE() << "seed " << GetParam().seed << ", action " << step << ":" << recent();
            return;
        }
        if (!window) {
            // The program ended; it starts again as a user would start it.
            note(QStringLiteral("-- program started again"));
            window = MainWindow::Load();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
            QApplication::setActiveWindow(window);
            Settle();
        }
    }
    // No click of an Alt key may land once the dialogs go unanswered.
    WaitForMnemonicClicks();
    Settle();
}

// The seeds of every run; QV_RANDOM_SEEDS=215,324 runs those instead, each both
// waiting for and racing the Alt keys.
std::vector<Run> Runs() {
    const QString seeds = qEnvironmentVariable("QV_RANDOM_SEEDS");
    if (seeds.isEmpty())
        return {{1, false}, {2, false}, {3, false}, {4, false}, {5, true}, {6, true}};
    std::vector<Run> runs;
    for (const QString& seed : seeds.split(QLatin1Char(','), Qt::SkipEmptyParts))
        for (const bool race : {false, true})
            runs.push_back({seed.trimmed().toUInt(), race});
    return runs;
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomActions, ::testing::ValuesIn(Runs()),
                         [](const ::testing::TestParamInfo<Run>& info) {
                             return "seed" + std::to_string(info.param.seed) +
                                    (info.param.altKeysRace ? "AltKeysRacing" : "");
                         });

} // namespace
} // namespace qv::test
