#pragma once

#include <QString>

#include "pages/body/content_path.h"

namespace veloran {

// The first entries of every content path in the audio branch.
PathEntry audioRootEntry();
PathEntry sensorsEntry();

struct MicrophoneHead {
    QString caption;
    QString subtitle;
    int subtitleX = 362;
};

// What every microphone page has at its top: the chrome, and the content path
// ending in the page's own entry with a connector down from it.
void microphoneHead(Page& page, const MicrophoneHead& head);

} // namespace veloran
