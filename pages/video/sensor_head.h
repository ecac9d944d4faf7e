#pragma once

#include <QString>

namespace veloran {

class Page;

struct SensorHead {
    QString caption;     // the page's own entry; empty on the sensors overview
    QString subtitle;
    int connectorEnd = 656;  // where the band along y = 106 stops
};

// What every sensor page has at its top: the chrome, and the content path
// ending in the page's own entry, with a connector down and along y = 106.
void sensorHead(Page& page, const SensorHead& head);

} // namespace veloran
