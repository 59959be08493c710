#include "app/auxwindows.h"

#include "app/mainwindow.h"
#include "toolkit/lifetime.h"
#include "toolkit/widgets.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace qv {

using toolkit::Named;
using toolkit::U;

namespace {

QPointer<HelpWindow> helpWindow;
QPointer<AboutWindow> aboutWindow;

// clang-format off
constexpr const char* HelpLines[] = {
    "一.手册用途：",
    "   1.钢结构详图的截面信息查询。",
    "   2.钢结构预算人员的材料预算统计。",
    "二.功能改进：",
    "手册比旧版本功能上有了新的升级：",
    "   1.针对市场实际情况，热轧H型钢修改为“98版”及“05”版两个",
    "   版本，并修正了部分数据错误。",
    "   2.T型钢不再是只能靠数据输入，增加热轧T型钢的直接查询，也",
    "   根据市场情况分为“98版”及“05版”两个版本。",
    "   3.新增了“箱型截面”及“十字形截面”两种新截面供用户查询。",
    "   4.修正旧版本中部分角钢、槽钢的错误参数。",
    "   5.增加了材料汇总功能，并可直接将汇总报表保存为Excle表格。",
    "三.快捷径：",
    "   1.移动光标到下一个输入框，请按“Tab”键。",
    "   2.本手册中所有“计算长度”输入框及钢板、花纹钢板的长度、",
    "宽度、面积输入框中，均可输入计算式，例：1234+12345。",
    "   3.关于计算式的输入方法介绍：",
    "     (1).正切(t)，正弦(s)，余弦(c)；",
    "     (2).加(+)，减(-)，乘(*)，除(/)，求次方跟开方(^)；",
    "     (3).取余(mod或%)，取整(\\)。",
    "     (4).例：3的平方:3^2，27开立方:27^(1/3)；27除以6取整:27\\6；27除以6取余:27mod6；30的正弦:s30。",
};

constexpr const char* AboutParagraphs[] = {
    "本手册供钢结构详图设计人员及预算人员使用：收录热轧H型钢、T型钢、工字钢、槽钢、角钢及钢轨的规格数据，"
    "计算自定义H型钢、T型钢、箱型截面、十字形截面、C型钢、Z型钢、圆管、圆钢、矩形管、球体、普通钢板及花纹钢板的"
    "截面特性与重量，并可将各类材料汇总成表、打印输出。",
    "本手册为绿色软件，运行时无需任何附加文件，不向注册表写入任何信息，也不保存任何设置。",
    "手册自1.0版发布以来，经过多次改进和数据校正，至3.0版增加了98版、05版热轧H型钢及T型钢的查询、"
    "箱型及十字形截面和材料汇总功能。",
    "感谢所有使用本手册并提出宝贵意见的朋友！",
    "意见和建议请通过软件发布页面反馈。",
};
// clang-format on

// Room between running text and the scroll bar beside it.
constexpr int TextToScrollBar = 8;

// The height of the label's lines at the given width, as the label lays its
// text out (a line of Chinese is taller than the label's own face says).
int LineHeight(const QLabel* label, int width) {
    QTextDocument layout;
    layout.setDocumentMargin(0);
    layout.setDefaultFont(label->font());
    layout.setPlainText(label->text());
    layout.setTextWidth(width);
    layout.documentLayout()->documentSize();
    qreal tallest = 0;
    for (QTextBlock block = layout.begin(); block.isValid(); block = block.next())
        for (int i = 0; i < block.layout()->lineCount(); ++i)
            tallest = std::max(tallest, block.layout()->lineAt(i).height());
    return std::max(1, static_cast<int>(std::ceil(tallest)));
}

// A label of running text that wraps, in a frameless scroll area in case the
// desktop's font makes it longer than its room. The area shows whole lines
// and scrolls by lines; a scroll bar, when needed, stands clear of the text.
QLabel* TextArea(QWidget* window, const char* name, const QString& text, const QRect& area) {
    auto* scroll = new QScrollArea(window);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* label = Named(new QLabel(text), name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // Decided once: the window's fonts do not change while it is open.
    int width = area.width();
    if (label->heightForWidth(width) > area.height()) {
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        width -= scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll) + TextToScrollBar;
        label->setContentsMargins(0, 0, TextToScrollBar, 0);
    } else {
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    const int line = LineHeight(label, width);
    scroll->setGeometry(area.x(), area.y(), area.width(), std::max(1, area.height() / line) * line);
    scroll->verticalScrollBar()->setSingleStep(line);
    scroll->setWidget(label);
    return label;
}

void Raise(QWidget* window) {
    window->show();
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
    window->activateWindow();
}

// An auxiliary window opens beside its anchor, on top like the anchor if the
// anchor stays on top, so that the two never hide each other.
void ShowBeside(QWidget* window, QWidget* anchor) {
    if (anchor) {
        if (anchor->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
        const QScreen* screen = anchor->screen();
        const QRect area = screen ? screen->availableGeometry() : QRect();
        const QSize frame = FrameSizeLike(anchor, window->size());
        // The anchor's report panel may unfold to its right.
        const int fullWidth = anchor->frameGeometry().width() - anchor->width() + UnfoldedWindowWidth;
        QList<QRect> taken;
        for (const QWidget* other : {static_cast<QWidget*>(helpWindow), static_cast<QWidget*>(aboutWindow)})
            if (other && other != window && other->isVisible())
                taken << other->frameGeometry();
        window->move(area.isValid() ? BesidePosition(anchor->frameGeometry(), fullWidth, frame, area, taken)
                                    : anchor->frameGeometry().topRight() + QPoint(1, 0));
    }
    Raise(window);
}

// The common frame of both windows: a fixed-size window the program ends with.
void SetUpWindow(QWidget* window, const char* name, const char* caption, QSize size) {
    window->setObjectName(U(name));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(U(caption));
    window->setFixedSize(size);
    toolkit::WindowLifetime::Track(window);
}

} // namespace

QPoint OnArea(QPoint topLeft, const QSize& frameSize, const QRect& area) {
    const int x = std::max(area.left(), std::min(topLeft.x(), area.right() + 1 - frameSize.width()));
    const int y = std::max(area.top(), std::min(topLeft.y(), area.bottom() + 1 - frameSize.height()));
    return {x, y};
}

namespace {

// Right of, left of, below and above a frame, aligned with its top or left edge.
std::array<QPoint, 4> Around(const QRect& frame, const QSize& size) {
    return {QPoint(frame.right() + 1, frame.top()), QPoint(frame.left() - size.width(), frame.top()),
            QPoint(frame.left(), frame.bottom() + 1), QPoint(frame.left(), frame.top() - size.height())};
}

std::optional<QPoint> FreePlace(const QList<QRect>& obstacles, const QSize& frameSize, const QRect& area) {
    for (const QRect& neighbour : obstacles)
        for (const QPoint& place : Around(neighbour, frameSize)) {
            const QRect frame(place, frameSize);
            if (area.contains(frame) &&
                std::none_of(obstacles.begin(), obstacles.end(),
                             [&frame](const QRect& obstacle) { return obstacle.intersects(frame); }))
                return place;
        }
    return std::nullopt;
}

} // namespace

QPoint BesidePosition(const QRect& anchorFrame, int anchorFullWidth, const QSize& frameSize,
                      const QRect& area, const QList<QRect>& taken) {
    QRect full = anchorFrame;
    full.setWidth(std::max(anchorFrame.width(), anchorFullWidth));
    for (const QRect& anchor : {full, anchorFrame}) {
        const QList<QRect> obstacles = QList<QRect>{anchor} + taken;
        if (const std::optional<QPoint> place = FreePlace(obstacles, frameSize, area))
            return *place;
    }
    const int right = anchorFrame.right() + 1;
    const int left = anchorFrame.left() - frameSize.width();
    const int roomRight = area.right() + 1 - right;
    const int roomLeft = anchorFrame.left() - area.left();
    return OnArea({roomRight >= roomLeft ? right : left, anchorFrame.top()}, frameSize, area);
}

QSize FrameSizeLike(const QWidget* anchor, const QSize& clientSize) {
    const QSize margins = anchor->frameGeometry().size() - anchor->size();
    return clientSize + margins.expandedTo(QSize(0, 0));
}

QString HelpText() {
    QStringList lines;
    for (const char* line : HelpLines)
        lines << U(line);
    return lines.join(QLatin1Char('\n'));
}

QString AboutText() {
    QStringList paragraphs;
    for (const char* paragraph : AboutParagraphs)
        paragraphs << U(paragraph);
    return paragraphs.join(QLatin1Char('\n'));
}

HelpWindow::HelpWindow() {
    SetUpWindow(this, "HelpWindow", "手册使用帮助及快捷径", QSize(400, 380));

    auto* title = Named(new QLabel(U("用户帮助信息"), this), "标题");
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.25);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);
    title->setGeometry(10, 8, 380, 26);

    TextArea(this, "帮助文本", HelpText(), QRect(12, 40, 378, 294));

    auto* ok = Named(new QPushButton(U("确定"), this), "确定");
    ok->setGeometry(160, 342, 80, 28);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &HelpWindow::onHelpOkClicked);
}

HelpWindow* HelpWindow::Load(QWidget* anchor) {
    if (helpWindow) {
        Raise(helpWindow);
        return helpWindow;
    }
    helpWindow = new HelpWindow;
    ShowBeside(helpWindow, anchor);
    return helpWindow;
}

HelpWindow* HelpWindow::Instance() {
    return helpWindow;
}

void HelpWindow::onHelpOkClicked() {
    close();
}

AboutWindow::AboutWindow() {
    SetUpWindow(this, "AboutWindow", "关于手册", QSize(300, 250));

    auto* version = Named(new QLabel(U("版本：3.0正式版"), this), "版本");
    version->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    version->setGeometry(120, 6, 170, 20);

    TextArea(this, "关于文本", AboutText(), QRect(12, 30, 280, 176));

    auto* ok = Named(new QPushButton(U("确定"), this), "确定");
    ok->setGeometry(110, 214, 80, 28);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &AboutWindow::onAboutOkClicked);
}

AboutWindow* AboutWindow::Load(QWidget* anchor) {
    if (aboutWindow) {
        Raise(aboutWindow);
        return aboutWindow;
    }
    aboutWindow = new AboutWindow;
    ShowBeside(aboutWindow, anchor);
    return aboutWindow;
}

AboutWindow* AboutWindow::Instance() {
    return aboutWindow;
}

void AboutWindow::onAboutOkClicked() {
    close();
}

} // namespace qv
