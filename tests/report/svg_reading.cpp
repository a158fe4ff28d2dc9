/*
 * Turns SVG bytes into plain lists of circles and texts. Both readers pass a callback to one
 * streaming walk, which keeps a stack of styles, one entry per open element above the SVG
 * defaults, so a circle gets the nearest fill and stroke set on or around it.
 */
#include "svg_reading.h"

#include <QXmlStreamReader>

#include <stdexcept>

namespace {

struct TStyle {
    QString Fill = QStringLiteral("black"), Stroke = QStringLiteral("none");
};

TStyle Inherit(const TStyle& outer, const QXmlStreamAttributes& attributes) {
    TStyle style = outer;
    if (attributes.hasAttribute(QStringLiteral("fill"))) {
        style.Fill = attributes.value(QStringLiteral("fill")).toString();
    }
    if (attributes.hasAttribute(QStringLiteral("stroke"))) {
        style.Stroke = attributes.value(QStringLiteral("stroke")).toString();
    }
    return style;
}

// The callback must leave the reader on the start tag or on that element's own end tag, or the
// stack loses its balance.
template <typename OnElement>
void Walk(const QByteArray& svg, OnElement onElement) {
    QXmlStreamReader reader(svg);
    std::vector<TStyle> styles{TStyle{}};
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            styles.push_back(Inherit(styles.back(), reader.attributes()));
            onElement(reader, styles.back());
            // The next readNext() moves past this end tag, so the branch below would miss it and
            // the style would leak to later siblings.
            if (reader.isEndElement()) {  // the element was read whole
                styles.pop_back();
            }
        } else if (reader.isEndElement()) {
            styles.pop_back();
        }
    }
    // atEnd() is also true after an error; without this check a broken file would give a partial
    // list.
    if (reader.hasError()) {
        throw std::runtime_error("SVG does not parse: " + reader.errorString().toStdString());
    }
}

}  // namespace

std::vector<TSvgCircle> CirclesOf(const QByteArray& svg) {
    std::vector<TSvgCircle> circles;
    Walk(svg, [&circles](QXmlStreamReader& reader, const TStyle& style) {
        if (reader.name() == QStringLiteral("circle")) {
            const QXmlStreamAttributes a = reader.attributes();
            circles.push_back({a.value(QStringLiteral("cx")).toDouble(),
                               a.value(QStringLiteral("cy")).toDouble(),
                               a.value(QStringLiteral("r")).toDouble(), style.Fill, style.Stroke});
        }
    });
    return circles;
}

QStringList TextsOf(const QByteArray& svg) {
    QStringList texts;
    Walk(svg, [&texts](QXmlStreamReader& reader, const TStyle&) {
        if (reader.name() == QStringLiteral("text")) {
            // By default a child element such as tspan is an error here, and Walk then throws.
            texts << reader.readElementText();
        }
    });
    return texts;
}
