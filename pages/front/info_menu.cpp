/*
 * Draws the parts shared by the information pages: the row of buttons that links them, the title
 * bar, name bars and panels. The row comes from a local table, and one loop turns each table entry
 * into cells, a sign, a word and a click area. The caller's own entry goes through the same steps
 * but is disabled and gets no action.
 */
#include "pages/front/info_menu.h"

#include "pages/body/panels.h"
#include "pages/front/dialog_button.h"

namespace veloran {

namespace {

// One button of the row. The entry decides whether the button is live and target is the page it
// shows, so the two must belong together: Author goes with page 5, and Form005 passes Author.
struct InfoButton {
    InfoEntry entry;
    DialogButton drawing;
    QPoint signAt;
    QString sign;
    FontSpec signFont;
    QString hint;
    int target;
};

FontSpec boldArialBlack(int height, QColor colour)
{
    FontSpec font = arialBlack(height, colour);
    font.bold = true;
    return font;
}

} // namespace

void infoMenu(Page& page, InfoEntry ownEntry)
{
    // The slashes stand two pixels left of the laid-out place: our bold face
    // sets them wider, and they would touch the cell's right side.
    const InfoButton buttons[] = {
        {InfoEntry::Controls, {{77, 673, 40, 25}, 86, {123, 677}, QStringLiteral("OVLÁDÁNÍ")}, {84, 668},
         QStringLiteral("::::"), arialBlack(-21, colors::olive), QStringLiteral("> Ovládání programu"), 3},
        {InfoEntry::Introduction, {{341, 673, 40, 25}, 54, {387, 677}, QStringLiteral("ÚVOD")}, {358, 668},
         QStringLiteral("*"), arial(-47, colors::green, true), QStringLiteral("> Úvodem"), 4},
        {InfoEntry::Literature, {{573, 673, 40, 25}, 107, {619, 677}, QStringLiteral("LITERATURA")}, {577, 670},
         QStringLiteral("////"), boldArialBlack(-21, colors::maroon), QStringLiteral("> Literatura a zdroje"), 6},
        {InfoEntry::Author, {{845, 673, 40, 25}, 67, {892, 677}, QStringLiteral("AUTOR")}, {857, 668},
         QStringLiteral(":-)"), arialBlack(-21, colors::grey), QStringLiteral("> Autor..."), 5},
    };

    // The about page's band starts a little further left; it has no entry of its own.
    const QRect connector = ownEntry == InfoEntry::None ? QRect(152, 677, 761, 17) : QRect(160, 677, 753, 17);
    // Drawn before the buttons, whose cells are then placed along it. Both variants end at the
    // same x: 152 + 761 = 160 + 753 = 913.
    band(page, connector, colors::band);

    for (const InfoButton& b : buttons) {
        // No table entry is None, so passing None makes this true for every button.
        const bool live = b.entry != ownEntry;
        dialogButtonCells(page, b.drawing);
        text(page, {.at = b.signAt, .caption = b.sign, .font = b.signFont, .enabled = live});
        dialogButtonWord(page, b.drawing, live);
        const QRect& cell = b.drawing.whiteCell;
        // The white cell and the black part share one pixel column, hence the minus one: the first
        // button is 40 - 1 + 86 = 125 wide.
        const QRect whole(cell.x(), cell.y(), cell.width() - 1 + b.drawing.blackWidth, cell.height());
        // Stays empty for the page's own entry, so its click area has a hint but nothing to run.
        std::optional<Action> action;
        if (live)
            action = Action::show(b.target);
        clickArea(page, {.box = whole, .onClick = action, .hint = b.hint, .enabled = live});
    }
}

void infoTitleBar(Page& page, const QString& title)
{
    text(page, {.at = {24, 69}, .caption = title, .font = arial(-15, colors::white, true), .background = colors::green,
                .size = {1000, 17}, .autoSize = false, .alignment = Alignment::Center});
    text(page, {.at = {11, 61}, .caption = QStringLiteral("i"),
                .font = FontSpec{.name = QStringLiteral("Times New Roman"), .height = -27, .color = colors::green,
                                 .bold = true, .italic = true}});
}

void nameBar(Page& page, QRect box, const QString& caption)
{
    // Only the corner and the width of the box are used; its height has no effect on the bar.
    sectionBar(page, box.topLeft(), caption, box.width(), Alignment::Right);
}

void panel(Page& page, QRect box, QColor fill)
{
    shape(page, {.box = box, .type = ShapeType::RoundRect, .fill = fill, .outline = std::nullopt});
}

} // namespace veloran
