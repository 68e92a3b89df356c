#pragma once

#include <QFont>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QString>
#include <QStringList>

namespace Report {

// One font of a report, as the layout measures it and every device paints it: the face
// the report prints in, and a second face for the characters the first lacks (the peso
// sign, other scripts). Measuring and painting go through the same glyphs, so preview,
// print and PDF show one layout.
class Typeface {
public:
    // Glyphs to paint, per face (0 the report's face, 1 the fallback).
    struct Glyphs {
        QList<quint32> indexes[2];
        QList<QPointF> positions[2];
        bool isEmpty() const { return indexes[0].isEmpty() && indexes[1].isEmpty(); }
        void clear();
    };

    Typeface() = default;
    // `pixelSize` in the units the report is laid out in.
    Typeface(int pixelSize, bool bold);

    const QRawFont &face(int which) const { return m_faces[which]; }
    double ascent() const { return m_ascent; }
    double descent() const { return m_descent; }
    double height() const { return m_ascent + m_descent; }
    double lineSpacing() const { return m_lineSpacing; }

    // The width of a text on one line (line breaks and tabs count as blanks).
    double advance(QStringView text) const;
    // Appends the glyphs of a text starting at `origin` (on its base line); returns the
    // x where the text ends.
    double appendGlyphs(QStringView text, QPointF origin, Glyphs &out) const;
    // The text cut with "…" to fit the width, or the text itself when it fits.
    QString elided(const QString &text, double width) const;
    // The text broken into lines no wider than `width`: at blanks where it can, inside a
    // word too long for a line (after its last '@' or '.' that fits, else where the line
    // is full), and at every line break of the text. `firstIndent` narrows the first line.
    QStringList wrapped(const QString &text, double width, double firstIndent = 0) const;

private:
    // Glyph and advance of each character of the text, with the face that has it.
    struct Shaped {
        QList<quint32> glyphs;
        QList<double> advances;
        QList<quint8> faces;
    };
    void shape(QStringView text, Shaped &out) const;

    QRawFont m_faces[2];
    double m_ascent = 0;
    double m_descent = 0;
    double m_lineSpacing = 0;
};

} // namespace Report
