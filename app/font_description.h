#pragma once

#include <QColor>
#include <QString>

namespace veloran {

// A font as the page descriptions name it: a Windows face name and a negative
// height whose absolute value is the em height in pixels.
struct FontSpec {
    QString name = QStringLiteral("Arial");
    int height = -13;
    QColor color = QColor(0, 0, 0);
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const FontSpec&) const = default;
};

} // namespace veloran
