#include "toolkit/testsupport/drawingmarks.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

namespace qv::test {
namespace {

// One drawn element of the source, wrapped in the groups it stands in.
struct Leaf {
    QString xml;
    bool isText = false;
    double fontSize = 0;
    QString text;
};

struct Drawing {
    QString root; // the start tag of the svg element
    std::vector<Leaf> leaves;
};

bool IsWhite(QStringView colour) {
    return colour == u"#ffffff" || colour == u"#fff" || colour == u"white";
}

Drawing Parse(const QString& source) {
    Drawing drawing;
    QXmlStreamReader reader(source);
    std::vector<QString> groups; // start tags of the open groups inside the root
    qint64 leafStart = -1;
    int leafDepth = 0;
    Leaf leaf;
    bool first = true;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (leafStart >= 0) {
            if (token == QXmlStreamReader::Characters)
                leaf.text += reader.text();
            if (token == QXmlStreamReader::StartElement)
                ++leafDepth;
            if (token == QXmlStreamReader::EndElement && --leafDepth == 0) {
                QString xml;
                for (const QString& group : groups)
                    xml += group;
                xml += source.mid(leafStart, reader.characterOffset() - leafStart);
                for (std::size_t i = 0; i < groups.size(); ++i)
                    xml += QStringLiteral("</g>");
                leaf.xml = xml;
                leafStart = -1;
                drawing.leaves.push_back(leaf);
            }
            continue;
        }
        if (token == QXmlStreamReader::StartElement) {
            // The reader may have read ahead into a tag; a start tag ends where it stands.
            const qint64 end = reader.characterOffset();
            const qint64 start = source.lastIndexOf(u'<', end - 1);
            const QStringView name = reader.name();
            const QString tag = source.mid(start, end - start);
            if (name == u"svg" && drawing.root.isEmpty()) {
                drawing.root = tag;
                continue;
            }
            if (name == u"g") {
                groups.push_back(tag);
                continue;
            }
            const QXmlStreamAttributes attributes = reader.attributes();
            const bool background =
                first && name == u"rect" && IsWhite(attributes.value(QStringLiteral("fill")));
            first = false;
            if (background) {
                reader.skipCurrentElement();
                continue;
            }
            leaf = Leaf{};
            leaf.isText = name == u"text";
            leaf.fontSize = attributes.value(QStringLiteral("font-size")).toDouble();
            leafStart = start;
            leafDepth = 1;
        } else if (token == QXmlStreamReader::EndElement && reader.name() == u"g" && !groups.empty()) {
            groups.pop_back();
        }
    }
    return drawing;
}

// Where the given elements put ink, pixel by pixel.
std::vector<bool> Ink(const Drawing& drawing, const std::vector<const Leaf*>& leaves, const QSize& size,
                      const QRectF& target) {
    QString document = drawing.root;
    for (const Leaf* leaf : leaves)
        document += leaf->xml;
    document += QStringLiteral("</svg>");
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QSvgRenderer renderer(document.toUtf8());
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, target);
    }
    std::vector<bool> ink(static_cast<std::size_t>(size.width() * size.height()));
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            ink[static_cast<std::size_t>(y * size.width() + x)] = qAlpha(image.pixel(x, y)) >= 32;
    return ink;
}

// Blank pixels between the mark's ink and the other ink, up to the cap.
double Gap(const std::vector<bool>& mark, const std::vector<bool>& other, const QSize& size) {
    const int reach = static_cast<int>(MarkClearanceCap) + 1;
    double nearest = reach;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            if (!mark[static_cast<std::size_t>(y * size.width() + x)])
                continue;
            for (int v = std::max(0, y - reach); v <= std::min(size.height() - 1, y + reach); ++v)
                for (int u = std::max(0, x - reach); u <= std::min(size.width() - 1, x + reach); ++u)
                    if (other[static_cast<std::size_t>(v * size.width() + u)])
                        nearest = std::min(nearest, std::hypot(u - x, v - y));
        }
    return std::min(MarkClearanceCap, nearest - 1);
}

} // namespace

std::vector<MarkClearance> MeasureMarks(const QByteArray& svg, const QSize& image, const QRectF& target) {
    const Drawing drawing = Parse(QString::fromUtf8(svg));
    std::vector<const Leaf*> shapes;
    std::vector<std::vector<const Leaf*>> marks;
    const Leaf* previous = nullptr;
    for (const Leaf& leaf : drawing.leaves) {
        if (!leaf.isText)
            shapes.push_back(&leaf);
        else if (previous && previous->isText && leaf.fontSize < marks.back().front()->fontSize)
            marks.back().push_back(&leaf);
        else
            marks.push_back({&leaf});
        previous = &leaf;
    }

    const std::vector<bool> shapeInk = Ink(drawing, shapes, image, target);
    std::vector<std::vector<bool>> markInk;
    for (const auto& mark : marks)
        markInk.push_back(Ink(drawing, mark, image, target));

    std::vector<MarkClearance> measured;
    for (std::size_t m = 0; m < marks.size(); ++m) {
        MarkClearance clearance{{}, {}, MarkClearanceCap, MarkClearanceCap, MarkClearanceCap};
        for (const Leaf* leaf : marks[m])
            clearance.mark += leaf->text.trimmed();
        const std::vector<bool>& ink = markInk[m];
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                if (!ink[static_cast<std::size_t>(y * image.width() + x)])
                    continue;
                clearance.ink |= QRect(x, y, 1, 1);
                const double edge = std::min({x - target.left(), target.right() - (x + 1), y - target.top(),
                                              target.bottom() - (y + 1)});
                clearance.toEdge = std::min(clearance.toEdge, edge);
            }
        clearance.toShapes = Gap(ink, shapeInk, image);
        for (std::size_t o = 0; o < marks.size(); ++o)
            if (o != m)
                clearance.toMarks = std::min(clearance.toMarks, Gap(ink, markInk[o], image));
        measured.push_back(clearance);
    }
    return measured;
}

} // namespace qv::test
