#include <QApplication>

#include <gtest/gtest.h>

#include "drawing/fonts.h"
#include "drawing/label_layout.h"

// Every test runs inside one QApplication on the offscreen platform, so fonts,
// images and widgets work without a display.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    veloran::fonts::useBundledFonts();
    QApplication app(argc, argv);
    veloran::fonts::load();
    veloran::useLabelLayout();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
