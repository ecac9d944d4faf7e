#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

#include <optional>

#include "ui/picture.h"

namespace veloran {

// A picture whose file was read and checked when it was loaded and whose
// pixels are decoded from the bytes read then when it is first drawn, then
// kept. Most pictures sit on pages the user may never open, so starting up
// decodes nothing; and what a page shows is the file as it was at start-up,
// whatever becomes of the file (or the medium it was on) later.
class DeferredPicture : public Picture {
public:
    using Decoder = QImage (*)(QByteArrayView bytes);  // may throw; a null image draws nothing

    DeferredPicture(QSize size, QByteArray bytes, Decoder decode)
        : size_(size), bytes_(std::move(bytes)), decode_(decode) {}

    QSize size() const override { return size_; }

    // The first draw decodes. Should that fail (damaged data past the
    // header, or memory ran out), the picture stays blank. Drawing never
    // throws and never decodes twice.
    void draw(QPainter& painter, QPoint topLeft) const override;

private:
    QSize size_;
    mutable QByteArray bytes_;  // dropped once decoded
    Decoder decode_;
    mutable std::optional<QImage> decoded_;
};

} // namespace veloran
