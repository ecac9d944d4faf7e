/*
 * Turns a list of path entries into topic buttons, in list order, deciding for each whether it can
 * be clicked and which action it carries.
 */
#include "pages/body/content_path.h"

#include "app/page.h"
#include "pages/body/topic_button.h"

namespace veloran {

void contentPath(Page& page, const ContentPathSpec& spec)
{
    for (const PathEntry& entry : spec.entries) {
        std::optional<Action> action;
        // An entry without a page (-1), or naming the page being built, keeps an empty action, and
        // topicButton then adds no click area. Page 0 is a valid target.
        if (entry.page >= 0 && entry.page != page.number())
            action = spec.switching ? Action::switchTo(entry.page) : Action::show(entry.page);
        topicButton(page, {.box = entry.box,
                           .caption = entry.caption,
                           .subtitle = entry.subtitle,
                           .marker = spec.root ? Marker::Open : Marker::OnRoute,
                           .captionAt = entry.captionAt,
                           .subtitleAt = entry.subtitleAt,
                           .onClick = action,
                           .clickArea = entry.clickArea});
    }
}

} // namespace veloran
