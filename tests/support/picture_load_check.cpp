/*
 * Compares a page's recorded picture loads with the expected list index by index, so order counts,
 * and follows each load's image name back to the page's element.
 */
#include "support/picture_load_check.h"

#include <gtest/gtest.h>

#include "app/page.h"

namespace veloran::testing {

void expectPictureLoads(const Page& page, const ExpectedLoads& expected)
{
    SCOPED_TRACE(page.name().toStdString());
    // A fatal check: the loop below indexes the loads by the expected count.
    ASSERT_EQ(page.loads().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const PictureLoad& load = page.loads()[i];
        EXPECT_EQ(load.path, QStringLiteral("data\\") + expected[i].first);
        const Image* image = page.imageNamed(load.image);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->box.topLeft(), expected[i].second.topLeft());
        if (!image->autoSize) {
            EXPECT_EQ(image->box, expected[i].second);
        }
        EXPECT_NE(image->picture(), nullptr) << load.path.toStdString();
    }
}

} // namespace veloran::testing
