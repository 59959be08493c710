// Measures how clear a drawing's marks stand of everything else it draws, at
// the size it is shown: each mark and the rest of the drawing are rendered
// apart and the blank pixels between their inks counted.
#pragma once

#include <QByteArray>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>

#include <vector>

namespace qv::test {

// One mark: a text with the smaller texts that directly follow it (its
// subscripts). Clearances are blank pixels between inks, capped at
// MarkClearanceCap.
struct MarkClearance {
    QString mark;
    QRect ink;
    double toShapes; // outlines, dimension and axis lines, arrowheads
    double toMarks;  // the nearest other mark
    double toEdge;   // the edge of the drawing
};

inline constexpr double MarkClearanceCap = 12;

// The drawing is rendered into an image of the given size at the given place,
// as the picture shows it. A pixel an eighth covered counts as ink, so that
// faint edges of glyphs and lines count too.
std::vector<MarkClearance> MeasureMarks(const QByteArray& svg, const QSize& image, const QRectF& target);

} // namespace qv::test
