// Every mark of every drawing stands clear of the outlines, lines and
// arrowheads, of the other marks and of the drawing's edge, at the size the
// page shows it at 100 %.
#include "app/mainwindow_fixture.h"

#include "toolkit/pagestrip.h"
#include "toolkit/testsupport/drawingmarks.h"
#include "toolkit/widgets.h"

#include <QFile>
#include <QRadioButton>

#include <set>
#include <string>

namespace qv::test {
namespace {

// The room a mark keeps from anything else drawn, in pixels.
constexpr double MarkRoom = 2;

// The marks of a white drawing of 100 x 60 holding the body, measured at that size.
std::vector<MarkClearance> Measure(const QByteArray& body) {
    const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"60\" "
                           "viewBox=\"0 0 100 60\"><rect width=\"100\" height=\"60\" fill=\"#ffffff\"/>" +
                           body + "</svg>";
    return MeasureMarks(svg, QSize(100, 60), QRectF(0, 0, 100, 60));
}

constexpr const char* MarkFont = "font-family=\"DejaVu Serif\" font-style=\"italic\" fill=\"#2b5797\"";

QByteArray Mark(double x, double y, const char* letters, int size = 13) {
    return QStringLiteral("<text x=\"%1\" y=\"%2\" %3 font-size=\"%4\">%5</text>")
        .arg(x)
        .arg(y)
        .arg(QString::fromUtf8(MarkFont))
        .arg(size)
        .arg(QString::fromUtf8(letters))
        .toUtf8();
}

TEST(DrawingMarks, CountsTheBlankPixelsBetweenAMarkAndARule) {
    // A rule that fills pixel column 10 from top to bottom: the nearest ink is straight across.
    const QByteArray rule = "<rect x=\"10\" y=\"0\" width=\"1\" height=\"60\" fill=\"#1f2d3d\"/>";
    std::set<bool> tooClose;
    for (const double x : {11.0, 12.5, 14.0, 17.0}) {
        SCOPED_TRACE("mark at x = " + std::to_string(x));
        const auto marks = Measure(rule + Mark(x, 36, "h"));
        ASSERT_EQ(marks.size(), 1u);
        EXPECT_EQ(marks[0].toShapes, std::min(MarkClearanceCap, marks[0].ink.left() - 11.0));
        tooClose.insert(marks[0].toShapes < MarkRoom);
    }
    EXPECT_EQ(tooClose.size(), 2u) << "the cases should reach both sides of the limit";
}

TEST(DrawingMarks, FindsAMarkOnAnArrowheadAtTheEdgeOrOnAnotherMark) {
    // An arrowhead pointing right at x = 40.
    const QByteArray arrow = "<path d=\"M40,30 L33,27.4 L33,32.6 Z\" fill=\"#2b5797\"/>";
    const auto clear = Measure(arrow + Mark(50, 36, "h"));
    ASSERT_EQ(clear.size(), 1u);
    EXPECT_EQ(clear[0].mark, QStringLiteral("h"));
    EXPECT_GE(clear[0].toShapes, 6);
    EXPECT_GE(clear[0].toEdge, 10);
    EXPECT_EQ(clear[0].toMarks, MarkClearanceCap);

    const auto onArrow = Measure(arrow + Mark(36, 36, "h"));
    ASSERT_EQ(onArrow.size(), 1u);
    EXPECT_LT(onArrow[0].toShapes, 1);

    // The tail of a y on the bottom line reaches the edge.
    const auto atEdge = Measure(Mark(40, 58, "y"));
    ASSERT_EQ(atEdge.size(), 1u);
    EXPECT_LT(atEdge[0].toEdge, 1);

    const auto pair = Measure(Mark(20, 30, "x") + Mark(27, 30, "y"));
    ASSERT_EQ(pair.size(), 2u);
    EXPECT_LT(pair[0].toMarks, MarkRoom);
    EXPECT_LT(pair[1].toMarks, MarkRoom);
}

TEST(DrawingMarks, ASubscriptBelongsToItsMarkAndGroupsMoveWhatTheyHold) {
    const auto marks =
        Measure("<g transform=\"translate(40,0)\">" + Mark(10, 30, "t") + Mark(17, 33, "w", 10) + "</g>");
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].mark, QStringLiteral("tw"));
    EXPECT_GE(marks[0].ink.left(), 49);
    EXPECT_LE(marks[0].ink.right(), 70);
}

struct ShownDrawing {
    QString resource;
    QSize size;
    QRectF target;
};

// Each drawing at each size a page shows it; the sphere swaps its drawing by mode.
std::vector<ShownDrawing> ShownDrawings(QWidget* window) {
    std::vector<ShownDrawing> shown;
    std::set<std::string> seen;
    const auto collect = [&] {
        for (const toolkit::Picture* picture : window->findChildren<toolkit::Picture*>()) {
            const QRectF target = picture->drawingRect();
            const std::string key = QStringLiteral("%1 %2x%3 %4,%5")
                                        .arg(picture->resource())
                                        .arg(picture->width())
                                        .arg(picture->height())
                                        .arg(target.x())
                                        .arg(target.y())
                                        .toStdString();
            if (seen.insert(key).second)
                shown.push_back({picture->resource(), picture->size(), target});
        }
    };
    auto* strip = Find<toolkit::PageStrip>(window, "主选择夹");
    for (int p = 0; p < strip->count(); ++p) {
        SwitchTab(strip, p);
        collect();
        for (QRadioButton* radio : strip->widget(p)->findChildren<QRadioButton*>()) {
            if (!radio->isVisible())
                continue;
            Click(radio);
            collect();
        }
    }
    return shown;
}

TEST_F(MainWindowTest, EveryDrawingKeepsItsMarksClearAtTheSizeItIsShown) {
    std::string report;
    std::set<QString> drawings;
    for (const auto& [resource, size, target] : ShownDrawings(window)) {
        drawings.insert(resource);
        QFile file(resource);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << resource.toStdString();
        for (const MarkClearance& mark : MeasureMarks(file.readAll(), size, target)) {
            const std::string where = resource.toStdString() + " at " + std::to_string(size.width()) + "x" +
                                      std::to_string(size.height()) + " \"" + mark.mark.toStdString() + "\"";
            if (mark.toShapes < MarkRoom)
                report += "\n  " + where + " is " + std::to_string(mark.toShapes) + " px from a shape";
            if (mark.toMarks < MarkRoom)
                report += "\n  " + where + " is " + std::to_string(mark.toMarks) + " px from another mark";
            if (mark.toEdge < MarkRoom)
                report += "\n  " + where + " is " + std::to_string(mark.toEdge) + " px from the edge";
        }
    }
    EXPECT_EQ(drawings.size(), 18u);
    EXPECT_TRUE(report.empty()) << report;
}

} // namespace
} // namespace qv::test
