#include "pages/video/sensor_head.h"

#include "pages/body/body.h"

namespace veloran {

PathEntry videoRootEntry()
{
    return {.box = {11, 69}, .caption = QStringLiteral("VIDEO TECHNIKA"), .page = 301, .clickArea = QRect(11, 61, 160, 33)};
}

PathEntry videoSensorsEntry()
{
    return {.box = {179, 69}, .caption = QStringLiteral("SNÍMACÍ PRVKY"), .subtitle = QStringLiteral("> SENSOR ELEMENTS"),
            .page = 350, .clickArea = QRect(179, 61, 150, 46)};
}

void sensorHead(Page& page, const SensorHead& head)
{
    contentChrome(page);
    std::vector<PathEntry> entries{videoRootEntry(), videoSensorsEntry()};
    if (!head.caption.isEmpty())
        entries.push_back({.box = {337, 69}, .caption = head.caption, .subtitle = head.subtitle, .page = page.number(),
                           .subtitleAt = QPoint(363, 88)});
    const int last = entries.back().box.x();
    connectorDown(page, {last, 86}, 122);
    connectorAcross(page, {last, 106}, head.connectorEnd);
    contentPath(page, {.entries = entries});
}

} // namespace veloran
