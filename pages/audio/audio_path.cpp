#include "pages/audio/audio_path.h"

#include "pages/body/body.h"

namespace veloran {

PathEntry audioRootEntry()
{
    return {.box = {11, 69}, .caption = QStringLiteral("AUDIO TECHNIKA"), .page = 101, .clickArea = QRect(11, 61, 160, 33)};
}

PathEntry sensorsEntry()
{
    return {.box = {180, 69}, .caption = QStringLiteral("SNÍMACÍ PRVKY"), .subtitle = QStringLiteral("> SENSOR ELEMENTS"),
            .page = 102, .clickArea = QRect(180, 61, 149, 41)};
}

void microphoneHead(Page& page, const MicrophoneHead& head)
{
    contentChrome(page);
    connectorDown(page, {337, 86}, 131);
    contentPath(page, {.entries = {audioRootEntry(), sensorsEntry(),
                                   {.box = {337, 69}, .caption = head.caption, .subtitle = head.subtitle,
                                    .page = page.number(), .subtitleAt = QPoint(head.subtitleX, 88)}}});
}

} // namespace veloran
