/*
 * Collects the path entries of a sensor page, hangs two connectors on the last one and passes the
 * list to videoHead.
 */
#include "pages/video/sensor_head.h"

#include "pages/video/video_body.h"

namespace veloran {

void sensorHead(Page& page, const SensorHead& head)
{
    std::vector<PathEntry> entries{videoRootEntry(), cameraSensorsEntry()};
    if (!head.caption.isEmpty())
        entries.push_back(cameraSensorEntry(head.caption, head.subtitle));
    // The last entry is at x = 337 with a caption and at 179 without.
    const int last = entries.back().box.x();
    connectorDown(page, {last, 86}, 122);
    connectorAcross(page, {last, 106}, head.connectorEnd);
    videoHead(page, entries);
}

} // namespace veloran
