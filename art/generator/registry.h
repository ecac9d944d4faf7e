#pragma once

#include <QPainter>
#include <QSize>
#include <QSizeF>
#include <QString>

namespace veloran::art {

// A drawing of one subject, made in its own design units: the card scales the
// design box uniformly into whatever room the picture size leaves.
using KindFunction = void (*)(QPainter& painter);

struct Kind {
    QSizeF designSize;
    KindFunction draw = nullptr;
};

// A full picture drawn edge to edge at its file's size.
using IllustrationFunction = void (*)(QPainter& painter, QSize size);

// Each drawing source registers itself from a static initialiser, so adding a
// drawing or an illustration is one new file and one manifest line.
bool registerKind(const QString& name, QSizeF designSize, KindFunction draw);
bool registerIllustration(const QString& fileName, IllustrationFunction draw);

const Kind* findKind(const QString& name);
IllustrationFunction findIllustration(const QString& fileName);

} // namespace veloran::art
