/*
 * Gives each page kind its fixed client size and first placement; a value outside the enum yields
 * an invalid QSize.
 */
#include "app/page_kind.h"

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

} // namespace veloran
