#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>
#include <vector>

namespace veloran {

class Page;

// One entry of a content path: a topic button leading to its page.
struct PathEntry {
    QPoint box;
    QString caption;
    QString subtitle;
    int page = -1;  // none: the entry of the page being built
    std::optional<QPoint> captionAt;
    std::optional<QPoint> subtitleAt;
    std::optional<QRect> clickArea;
};

struct ContentPathSpec {
    std::vector<PathEntry> entries;
    // Only a branch root, alone on its own path, shows "+".
    bool root = false;
    // Concept windows move between each other with switch actions.
    bool switching = false;
};

// The row of topic buttons under the header. The entry of the page being
// built is dead; every other entry opens its page.
void contentPath(Page& page, const ContentPathSpec& spec);

} // namespace veloran
