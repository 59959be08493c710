#include "toolkit/lifetime.h"

#include "toolkit/testsupport/uitest.h"
#include "toolkit/widgets.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace qv::toolkit {
namespace {

using test::ClickInto;
using test::FlushDeletes;
using test::OpenAndCloseList;
using test::Pick;
using test::PressEnter;
using test::Settle;
using test::Type;

// A window whose every kind of handler opens a message; what each handler
// sees after its message returns is recorded.
struct MessageWindow {
    QPointer<QWidget> window = new QWidget;
    QLineEdit* text = new QLineEdit(window);
    LengthEdit* length = new LengthEdit(window);
    QPushButton* button = new QPushButton(QStringLiteral("OK"), window);
    QComboBox* picks = new QComboBox(window);
    NotifyComboBox* list = new NotifyComboBox(window);

    int messages = 0;
    bool lastResult = true;
    bool windowStoodAfterMessage = false;

    MessageWindow() {
        window->setAttribute(Qt::WA_DeleteOnClose);
        WindowLifetime::Track(window);
        length->move(0, 30);
        button->move(0, 60);
        picks->move(0, 90);
        list->move(0, 120);
        for (QComboBox* combo : {picks, static_cast<QComboBox*>(list)})
            combo->addItems({QStringLiteral("a"), QStringLiteral("b")});
        QObject::connect(text, &QLineEdit::textChanged, window, [this] { message(); });
        QObject::connect(length, &LengthEdit::commitRequested, window, [this] { message(); });
        QObject::connect(button, &QPushButton::clicked, window, [this] { message(); });
        QObject::connect(picks, &QComboBox::activated, window, [this] { message(); });
        QObject::connect(list, &NotifyComboBox::listClosed, window, [this] { message(); });
        window->resize(200, 160);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        QApplication::setActiveWindow(window);
        Settle();
    }
    ~MessageWindow() { delete window.data(); }

    void message() {
        ++messages;
        lastResult = ShowMessage(window, QStringLiteral("message"), QStringLiteral("title"));
        windowStoodAfterMessage = !window.isNull();
    }
};

// Ends the window from outside, as the tray menu does, once a message is open.
class EndWhileAMessageIsOpen {
  public:
    explicit EndWhileAMessageIsOpen(std::function<void()> end) {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, &timer, [this, end = std::move(end)] {
            if (!QApplication::activeModalWidget())
                return;
            timer.stop();
            end();
        });
        timer.start();
    }

  private:
    QTimer timer;
};

struct Case {
    const char* name;
    std::function<void(MessageWindow&)> move;
};

const Case Moves[] = {
    {"text change", [](MessageWindow& w) { Type(w.text, QStringLiteral("5")); }},
    {"key",
     [](MessageWindow& w) {
         ClickInto(w.length);
         PressEnter(w.length);
     }},
    {"focus loss",
     [](MessageWindow& w) {
         ClickInto(w.length);
         ClickInto(w.text);
     }},
    {"click", [](MessageWindow& w) { test::Click(w.button); }},
    {"pick", [](MessageWindow& w) { Pick(w.picks, 1); }},
    {"list close", [](MessageWindow& w) { OpenAndCloseList(w.list); }},
};

class WindowEndTest : public ::testing::Test {
  protected:
    void SetUp() override {
        WindowLifetime::SetOnLastWindowGone([this] { ++ends; });
    }
    void TearDown() override { WindowLifetime::SetOnLastWindowGone(nullptr); }
    int ends = 0;
};

// Under the address sanitizer a widget destroyed below its running handler is a report.
TEST_F(WindowEndTest, AWindowEndedUnderAMessageGoesOnlyWhenItsHandlerHasReturned) {
    const std::pair<const char*, std::function<void(QWidget*)>> endings[] = {
        {"Destroy", [](QWidget* window) { WindowLifetime::Destroy(window); }},
        {"deleteLater", [](QWidget* window) { window->deleteLater(); }},
        {"close", [](QWidget* window) { window->close(); }},
    };
    for (const auto& [endName, end] : endings) {
        for (const Case& c : Moves) {
            SCOPED_TRACE(std::string(c.name) + ", " + endName);
            const int endsBefore = ends;
            MessageWindow w;
            {
                EndWhileAMessageIsOpen ender([&w, &end] { end(w.window); });
                c.move(w);
            }
            EXPECT_GE(w.messages, 1);
            EXPECT_FALSE(w.lastResult) << "the handler goes on only while its window stands";
            EXPECT_TRUE(w.windowStoodAfterMessage) << "destroyed inside the message";
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
            FlushDeletes();
            EXPECT_TRUE(w.window.isNull());
            EXPECT_EQ(ends, endsBefore + 1);
        }
    }
}

TEST_F(WindowEndTest, WithoutAMessageAWindowGoesWhenTheAskingHandlerReturns) {
    MessageWindow w;
    bool stoodInHandler = false;
    QObject::connect(w.button, &QPushButton::pressed, w.window, [&] {
        WindowLifetime::Destroy(w.window);
        QCoreApplication::sendPostedEvents(); // a deletion that waits survives this
        stoodInHandler = !w.window.isNull();
    });
    QTest::mousePress(w.button, Qt::LeftButton);
    EXPECT_TRUE(stoodInHandler);
    FlushDeletes();
    EXPECT_TRUE(w.window.isNull());
    EXPECT_EQ(ends, 1);
}

TEST_F(WindowEndTest, AnEndingWindowShowsNoFurtherMessage) {
    MessageWindow w;
    int shown = 0;
    QTimer count;
    count.setInterval(5);
    QObject::connect(&count, &QTimer::timeout, &count, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            ++shown;
            modal->close();
        }
    });
    count.start();
    QObject::disconnect(w.button, &QPushButton::clicked, nullptr, nullptr);
    QObject::connect(w.button, &QPushButton::clicked, w.window, [&] {
        WindowLifetime::Destroy(w.window);
        EXPECT_TRUE(WindowLifetime::Ending(w.text));
        EXPECT_FALSE(ShowMessage(w.window, QStringLiteral("late"), QStringLiteral("title")));
    });
    test::Click(w.button);
    EXPECT_EQ(shown, 0);
    FlushDeletes();
    EXPECT_TRUE(w.window.isNull());
}

TEST_F(WindowEndTest, AnotherWindowsMessageStaysOpenAndTheEndedWindowWaitsForIt) {
    MessageWindow ended;
    MessageWindow other;
    QPointer<QWidget> otherMessage;
    bool endedStoodWhileOpen = false;
    EndWhileAMessageIsOpen ender([&] {
        otherMessage = QApplication::activeModalWidget();
        WindowLifetime::Destroy(ended.window);
        QTimer::singleShot(20, otherMessage, [&] {
            endedStoodWhileOpen = !ended.window.isNull() && otherMessage->isVisible();
            otherMessage->close();
        });
    });
    test::Click(other.button);
    EXPECT_TRUE(endedStoodWhileOpen);
    EXPECT_TRUE(other.lastResult);
    FlushDeletes();
    EXPECT_TRUE(ended.window.isNull());
    EXPECT_FALSE(other.window.isNull());
}

TEST_F(WindowEndTest, AHandlerThatRunsEventsAfterItsMessageStillHasItsWindow) {
    MessageWindow w;
    bool stood = false;
    QObject::disconnect(w.button, &QPushButton::clicked, nullptr, nullptr);
    QObject::connect(w.button, &QPushButton::clicked, w.window, [&] {
        w.message();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        stood = !w.window.isNull();
    });
    {
        EndWhileAMessageIsOpen ender([&w] { WindowLifetime::Destroy(w.window); });
        test::Click(w.button);
    }
    EXPECT_TRUE(stood);
    FlushDeletes();
    EXPECT_TRUE(w.window.isNull());
    EXPECT_EQ(ends, 1);
}

// Qt's own dialogs opened from one of ours (a page set-up from the preview)
// run loops of their own; the end closes them too.
TEST_F(WindowEndTest, TheEndClosesDialogsOpenedFromTheWindowsDialogs) {
    MessageWindow w;
    bool innerEndedByTheEnd = false;
    QObject::disconnect(w.button, &QPushButton::clicked, nullptr, nullptr);
    QObject::connect(w.button, &QPushButton::clicked, w.window, [&] {
        auto* outer = new QDialog(w.window);
        QTimer::singleShot(0, outer, [outer, &innerEndedByTheEnd] {
            QDialog inner(outer);
            bool timedOut = false;
            QTimer::singleShot(5000, &inner, [&] {
                timedOut = true;
                inner.reject();
            });
            inner.exec();
            innerEndedByTheEnd = !timedOut;
        });
        EXPECT_FALSE(RunModal(w.window, outer));
    });
    QTimer ender;
    ender.setInterval(5);
    QObject::connect(&ender, &QTimer::timeout, &ender, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !qobject_cast<QDialog*>(modal->parentWidget()))
            return;
        ender.stop();
        WindowLifetime::Destroy(w.window);
    });
    ender.start();
    test::Click(w.button);
    EXPECT_TRUE(innerEndedByTheEnd);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    FlushDeletes();
    EXPECT_TRUE(w.window.isNull());
}

// The tray icon is a window of its own, without a parent. A message of the
// window, and a dialog that Qt opens from one of ours, block only the window:
// a click on the other window, sent as the desktop sends it, still lands.
TEST_F(WindowEndTest, ADialogBlocksOnlyItsOwnWindow) {
    MessageWindow w;
    QPushButton other(QStringLiteral("tray"));
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    int otherClicks = 0;
    QObject::connect(&other, &QPushButton::clicked, &other, [&] { ++otherClicks; });
    const auto clickThroughTheDesktop = [](QWidget* target) {
        const QPoint at = target->mapTo(target->window(), target->rect().center());
        QTest::mouseClick(target->window()->windowHandle(), Qt::LeftButton, {}, at);
        Settle();
    };

    QObject::disconnect(w.button, &QPushButton::clicked, nullptr, nullptr);
    QObject::connect(w.button, &QPushButton::clicked, w.window, [&] {
        auto* outer = new QDialog(w.window);
        QTimer::singleShot(0, outer, [&, outer] {
            SCOPED_TRACE("our dialog");
            clickThroughTheDesktop(&other);
            EXPECT_EQ(otherClicks, 1);
            const int messagesBefore = w.messages;
            clickThroughTheDesktop(w.button);
            EXPECT_EQ(w.messages, messagesBefore) << "its window is blocked";

            // Qt's own dialogs run themselves, application-modal by default.
            QDialog inner(outer);
            QTimer::singleShot(0, &inner, [&] {
                SCOPED_TRACE("Qt's dialog opened from it");
                clickThroughTheDesktop(&other);
                EXPECT_EQ(otherClicks, 2);
                inner.reject();
            });
            inner.exec();
            outer->reject();
        });
        RunModal(w.window, outer);
    });
    test::Click(w.button);
    EXPECT_EQ(otherClicks, 2);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
} // namespace qv::toolkit
