#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// What the tests read back from an SVG the report drew: its circles with the fill and stroke
// they are drawn with (inherited from their groups), and its texts.
struct TSvgCircle {
    double X = 0, Y = 0, Radius = 0;
    QString Fill, Stroke;
};

std::vector<TSvgCircle> CirclesOf(const QByteArray& svg);
QStringList TextsOf(const QByteArray& svg);
