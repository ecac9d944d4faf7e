#include "support/text_fit.h"

#include <sstream>

#include "app/page.h"
#include "ui/text_picture.h"

namespace veloran::testing {

void checkTextPicturesFit(const Page& page, TextFit& result)
{
    for (const auto& element : page.elements()) {
        const auto* image = element->kind() == Element::Kind::Image ? static_cast<const Image*>(element.get()) : nullptr;
        const auto* text = image ? dynamic_cast<const TextPicture*>(image->picture()) : nullptr;
        if (!text)
            continue;
        ++result.textPictures;
        const QRect ink = text->vector().inkBox(0, text->vector().records().size());
        if (QRect(QPoint(-1, -1), image->box.size() + QSize(2, 2)).contains(ink))
            continue;
        std::ostringstream line;
        line << page.name().toStdString() << " text at " << image->box.x() << "," << image->box.y() << " ("
             << image->box.width() << " x " << image->box.height() << "): ink " << ink.x() << "," << ink.y() << " "
             << ink.width() << " x " << ink.height();
        result.overflows.push_back(line.str());
    }
}

} // namespace veloran::testing
