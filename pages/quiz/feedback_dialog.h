#pragma once

#include <QColor>
#include <QString>

namespace veloran {

class Page;

// The parts the two answer dialogs share: the coloured strip with its caption
// and the "×" that closes the dialog, and the grey line along the four edges.
void feedbackHeader(Page& dialog, const QString& caption, QColor strip, const QString& closeHint);
void feedbackEdges(Page& dialog);

} // namespace veloran
