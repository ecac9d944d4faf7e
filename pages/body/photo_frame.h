#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

#include "drawing/artwork.h"

namespace veloran {

class Page;

// A grey outline round a photo, listed before it.
void photoFrame(Page& page, QRect box);
// The same listed after the photo: masked, so the photo shows through.
void maskFrame(Page& page, QRect box);

// The small grey arrow at the edge of a photo, pointing at what it illustrates.
void arrowIcon(Page& page, QPoint at, artwork::Direction direction,
               artwork::ArrowLength length = artwork::ArrowLength::Long);

struct ThumbnailSpec {
    QRect box;
    QString path;
    bool autoSize = false;
    QPoint arrow;  // where the arrow stands, pointing at the topic button
    artwork::Direction direction = artwork::Direction::Down;
};

// A topic-tree thumbnail: the photo loaded from the data folder, its mask
// frame and its arrow.
void thumbnail(Page& page, const ThumbnailSpec& spec);

} // namespace veloran
