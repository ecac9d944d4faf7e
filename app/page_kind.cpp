#include "app/page_kind.h"

#include "ui/colors.h"

namespace veloran {

QSize clientSize(PageKind kind)
{
    switch (kind) {
    case PageKind::Content: return {1024, 768};
    case PageKind::Intro: return {640, 480};
    case PageKind::Dialog: return {524, 193};
    case PageKind::Concept: return {874, 630};
    }
    return {};
}

Placement placement(PageKind kind)
{
    return kind == PageKind::Content ? Placement::ScreenCenter : Placement::DesktopCenter;
}

QColor background(PageKind kind)
{
    return kind == PageKind::Intro || kind == PageKind::Dialog ? colors::band : colors::white;
}

PageKind kindOfPage(int number)
{
    if (number == 0)
        return PageKind::Intro;
    if (number == 20 || number == 899 || number == 900)
        return PageKind::Dialog;
    if (number >= 500 && number < 600)
        return PageKind::Concept;
    return PageKind::Content;
}

} // namespace veloran
