/*
 * Builds the top of the audio pages: the chrome, the content path and the connector that runs down
 * from its last entry. The entry functions give the fixed first steps of the path, and each head
 * function strings them together and ends with the page's own entry. All positions are fixed page
 * pixels, so an entry's width and the place of the next one have to be changed together.
 */
#include "pages/audio/audio_path.h"

#include "pages/body/body.h"

namespace veloran {

PathEntry audioRootEntry()
{
    return {.box = {11, 69}, .caption = QStringLiteral("AUDIO TECHNIKA"), .page = 101, .clickArea = QRect(11, 61, 160, 33)};
}

// The click area starts 8 pixels above the caption and is 41 high, against 33 for the root entry,
// which has no subtitle.
PathEntry sensorsEntry()
{
    return {.box = {180, 69}, .caption = QStringLiteral("SNÍMACÍ PRVKY"), .subtitle = QStringLiteral("> SENSOR ELEMENTS"),
            .page = 102, .clickArea = QRect(180, 61, 149, 41)};
}

PathEntry speakersEntry()
{
    return {.box = {180, 69}, .caption = QStringLiteral("REPRODUKČNÍ PRVKY"),
            .subtitle = QStringLiteral("> REPRODUCTION ELEMENTS"), .page = 150, .clickArea = QRect(180, 61, 200, 41)};
}

PathEntry mediaEntry()
{
    return {.box = {180, 69}, .caption = QStringLiteral("ZÁZNAM A SNÍMÁNÍ, MÉDIA"),
            .subtitle = QStringLiteral("> RECORD && READ, MEDIUM"), .page = 200, .clickArea = QRect(180, 61, 224, 41)};
}

PathEntry discsEntry()
{
    // The subtitle is indented 27 pixels from the entry, 413 + 27 = 440; discHead() keeps the same
    // step with 670 and 697.
    return {.box = {413, 69}, .caption = QStringLiteral("OPTICKÝ, KOMPAKTNÍ DISKY"),
            .subtitle = QStringLiteral("> OPTICAL, COMPACT DISC"), .page = 203, .subtitleAt = QPoint(440, 88),
            .clickArea = QRect(413, 61, 249, 41)};
}

// Reads page.number(), so it is called from a constructor's body, once the Page base is built. The
// own entry stands 8 pixels past the sensors entry, whose click area ends at 180 + 149 = 329.
void microphoneHead(Page& page, const MicrophoneHead& head)
{
    contentChrome(page, branchPageChrome());
    connectorDown(page, {337, 86}, 131);
    contentPath(page, {.entries = {audioRootEntry(), sensorsEntry(),
                                   {.box = {337, 69}, .caption = head.caption, .subtitle = head.subtitle,
                                    .page = page.number(), .subtitleAt = QPoint(head.subtitleX, 88)}}});
}

// The own entry starts further right than a microphone's because the speakers entry is wider: 180
// + 200 + 8 = 388.
void loudspeakerHead(Page& page, const QString& caption, int connectorEnd)
{
    contentChrome(page, branchPageChrome());
    connectorDown(page, {388, 86}, connectorEnd);
    contentPath(page, {.entries = {audioRootEntry(), speakersEntry(), {.box = {388, 69}, .caption = caption, .page = page.number()}}});
}

void mediumHead(Page& page, const MediaHead& head)
{
    contentChrome(page, branchPageChrome());
    connectorDown(page, {413, 86}, head.connectorEnd);
    contentPath(page, {.entries = {audioRootEntry(), mediaEntry(),
                                   {.box = {413, 69}, .caption = head.caption, .subtitle = head.subtitle,
                                    .page = page.number(), .subtitleAt = QPoint(440, 88)}}});
}

// Four entries deep: the discs entry ends at 413 + 249 = 662, and the own entry follows at 670.
void discHead(Page& page, const MediaHead& head)
{
    contentChrome(page, branchPageChrome());
    connectorDown(page, {670, 86}, head.connectorEnd);
    contentPath(page, {.entries = {audioRootEntry(), mediaEntry(), discsEntry(),
                                   {.box = {670, 69}, .caption = head.caption, .subtitle = head.subtitle,
                                    .page = page.number(), .subtitleAt = QPoint(697, 88)}}});
}

} // namespace veloran
