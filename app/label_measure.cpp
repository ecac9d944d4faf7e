/*
 * Holds the one measuring function shared by all labels; setLabelMeasure must run before the first
 * measureLabel, and a later call replaces it.
 */
#include "app/label_measure.h"

#include <stdexcept>

namespace veloran {

namespace {
LabelMeasure measure = nullptr;
}

void setLabelMeasure(LabelMeasure given)
{
    measure = given;
}

void measureLabel(Label& label, const FontSpec& pageFont)
{
    if (!measure)
        throw std::logic_error("a label is measured before the label layout is in use");
    measure(label, pageFont);
}

} // namespace veloran
