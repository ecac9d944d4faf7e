#pragma once

#include <QList>
#include <QString>

namespace veloran::art {

// One picture file of the data folder as the manifest describes it.
struct PictureEntry {
    QString fileName;   // "audio012.bmp"
    int width = 0;
    int height = 0;
    QString kind;       // drawing to use: "illustration" or a kind name, optionally "kind:variant"
    bool captioned = true; // false where the page asks what the picture shows
    enum class Arrow { None, Left, Right };
    Arrow arrowAtFoot = Arrow::None; // the page's arrow stands at this lower corner of the card
    bool darkFoot = false; // the page writes a white caption over the card's lower edge
    bool darkHead = false; // ... or over its upper edge
    QString subject;    // Czech line printed on the card
    int shownHeight = 0;  // the rows from the top its page leaves in view; 0: all
    QString footKind;     // drawn in the rows below the shown ones, which only some pages show; "" for none
    // White rows and columns round the card, where the page sets something of
    // its own over the picture's edge; the card is laid out in the rest.
    int marginTop = 0;
    int marginRight = 0;
    int marginBottom = 0;
    int marginLeft = 0;
};

// Reads the tab-separated manifest; a malformed line is reported in `error`
// and makes the whole read fail, so a typo never silently drops a picture.
QList<PictureEntry> readManifest(const QString& path, QString* error);

} // namespace veloran::art
