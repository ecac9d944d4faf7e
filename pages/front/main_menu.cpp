#include "pages/front/main_menu.h"

#include "pages/builders.h"
#include "pages/chrome.h"

namespace veloran {

namespace {

constexpr int audioOverview = 101;
constexpr int videoOverview = 301;

// A panel's "+" box with its sign.
void plusBox(Page& page, QPoint topLeft)
{
    shape(page, {.box = {topLeft, QSize(47, 47)}, .fill = colors::band, .outline = colors::border});
    text(page, {.at = topLeft + QPoint(11, -4), .caption = QStringLiteral("+"), .font = arial(-48)});
}

} // namespace

void mainMenu(Page& page, const QString& heading, bool welcome)
{
    shape(page, {.box = {131, 547, 346, 80}, .type = ShapeType::RoundRect, .fill = colors::inactiveCaptionText,
                 .outline = std::nullopt});
    shape(page, {.box = {586, 219, 340, 80}, .type = ShapeType::RoundRect, .fill = colors::inactiveCaptionText,
                 .outline = std::nullopt});
    Image& upper = image(page, {.box = {20, 114, 502, 290}});
    // White ANDed over the picture leaves it as it is; only the grey outline shows.
    shape(page, {.box = {20, 114, 611, 290}, .type = ShapeType::RoundRect, .outline = colors::border, .mask = true});

    // A main menu does not show itself: the buttons that would are disabled,
    // though still bound.
    contentChrome(page, {.logo = disabledButton(), .mainMenu = disabledButton(),
                         .back = welcome ? disabledButton() : ChromeButton{}, .corner = disabledButton(Action::close())});

    text(page, {.at = {60, 69}, .caption = heading, .font = arial(-15, colors::white, true),
                .background = colors::logoBlue, .size = {964, 17}, .autoSize = false,
                .alignment = Alignment::Center});
    shape(page, {.box = {11, 69, 17, 17}, .fill = colors::boxFill, .outline = colors::border});
    band(page, {11, 69, 47, 17}, colors::logoBlue);
    text(page, {.at = {43, 63}, .caption = QStringLiteral("<"), .font = arrowGlyphFont()});
    text(page, {.at = {33, 63}, .caption = QStringLiteral("<"), .font = arrowGlyphFont()});

    Image& lower = image(page, {.box = {543, 441, 397, 290}});
    shape(page, {.box = {432, 424, 569, 324}, .type = ShapeType::RoundRect, .outline = colors::border, .mask = true});

    // The captions carry the same actions as the click areas that lie over them.
    Label& video = text(page, {.at = {148, 570}, .caption = QStringLiteral("VIDEO TECHNIKA"),
                               .font = arial(-29, colors::windowText, true), .cursor = Cursor::Hand});
    page.bindClick(video, Action::show(videoOverview));
    Label& audio = text(page, {.at = {669, 243}, .caption = QStringLiteral("AUDIO TECHNIKA"),
                               .font = arial(-27, colors::windowText, true), .cursor = Cursor::Hand});
    page.bindClick(audio, Action::show(audioOverview));

    band(page, {956, 424, 48, 324}, colors::logoBlue);
    plusBox(page, {606, 235});
    plusBox(page, {409, 563});

    // Connector bands: drawn, but not part of the entries.
    band(page, {20, 404, 47, 344}, colors::band);
    band(page, {492, 250, 114, 18}, colors::band);
    band(page, {456, 578, 95, 18}, colors::band);

    clickArea(page, {.box = {586, 219, 339, 79}, .sharesClickOf = &audio});
    clickArea(page, {.box = {131, 547, 345, 79}, .sharesClickOf = &video});

    addPictureLoad(page, lower, QStringLiteral("data\\uvod002.jpg"));
    addPictureLoad(page, upper, QStringLiteral("data\\uvod003.jpg"));
}

} // namespace veloran
