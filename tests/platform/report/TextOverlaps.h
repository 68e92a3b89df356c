#pragma once

#include "platform/report/Document.h"

#include <QString>
#include <QStringList>

#include <algorithm>

// The pairs of texts of a laid-out page whose printed boxes cross, each as
// "\"first\" over \"second\"". Boxes that only touch (less than a tenth of a point
// in either direction) do not count.
inline QStringList overlappingTexts(const Report::Document &document, int page)
{
    constexpr double kTouch = 1; // units of 1/720 inch
    QList<Report::Document::TextBox> boxes = document.textBoxes(page);
    std::sort(boxes.begin(), boxes.end(), [](const Report::Document::TextBox &a, const Report::Document::TextBox &b) {
        return a.rect.top() < b.rect.top();
    });
    QStringList found;
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        const QRectF &a = boxes.at(i).rect;
        for (qsizetype j = i + 1; j < boxes.size() && boxes.at(j).rect.top() < a.bottom() - kTouch; ++j) {
            const QRectF both = a.intersected(boxes.at(j).rect);
            if (both.width() > kTouch && both.height() > kTouch)
                found << QStringLiteral("\"%1\" over \"%2\"").arg(boxes.at(i).text, boxes.at(j).text);
        }
    }
    return found;
}
