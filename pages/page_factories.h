#pragma once

#include <memory>
#include <vector>

namespace veloran {

class Page;
class Program;

struct PageFactory {
    int number;
    std::unique_ptr<Page> (*create)(Program&);
};

// Every page that has its own description (pages/<group>/formNNN.cpp).
const std::vector<PageFactory>& pageFactories();

// A page whose content is still to be written: its window properties and its
// chrome with the page's deviations.
std::unique_ptr<Page> createPlaceholderPage(int number, Program& program);

template <class P>
std::unique_ptr<Page> make(Program& program)
{
    return std::make_unique<P>(program);
}

} // namespace veloran
