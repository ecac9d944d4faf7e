#pragma once

#include <QString>

#include "pages/body/content_path.h"

namespace veloran {

// The first entries of every content path in the audio branch.
PathEntry audioRootEntry();
PathEntry sensorsEntry();
PathEntry speakersEntry();
PathEntry mediaEntry();
PathEntry discsEntry();

struct MicrophoneHead {
    QString caption;
    QString subtitle;
    int subtitleX = 362;
};

// What every microphone page has at its top: the chrome, and the content path
// ending in the page's own entry with a connector down from it.
void microphoneHead(Page& page, const MicrophoneHead& head);

// The same for a loudspeaker kind; its connector runs down to y = `connectorEnd`.
void loudspeakerHead(Page& page, const QString& caption, int connectorEnd);

struct MediaHead {
    QString caption;
    QString subtitle;
    int connectorEnd = 131;
};

// The same for a medium, whose entry follows "ZÁZNAM A SNÍMÁNÍ, MÉDIA".
void mediumHead(Page& page, const MediaHead& head);
// The same for a kind of compact disc, one entry further down.
void discHead(Page& page, const MediaHead& head);

} // namespace veloran
