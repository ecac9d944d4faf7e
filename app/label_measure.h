#pragma once

namespace veloran {

class Label;
struct FontSpec;

// A label's lines, and an auto-sized label's box, come from its font's
// metrics, which only the drawing code knows. It hands its measuring over
// once at start-up; pages measure their labels through it.
using LabelMeasure = void (*)(Label& label, const FontSpec& pageFont);
void setLabelMeasure(LabelMeasure measure);

// Measures with what was handed over; with nothing handed over a label cannot
// be measured, and this throws std::logic_error.
void measureLabel(Label& label, const FontSpec& pageFont);

} // namespace veloran
