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
using PageFactories = std::vector<PageFactory>;

// Every page that has its own description, gathered from the groups' lists
// (pages/<group>/<group>_list.cpp).
const PageFactories& pageFactories();

PageFactories frontPages();
PageFactories audioPages();
PageFactories videoPages();
PageFactories physicsPages();
PageFactories indexPages();
PageFactories quizPages();

// A page whose content is still to be written: its window properties and its
// chrome with the page's deviations.
std::unique_ptr<Page> createPlaceholderPage(int number, Program& program);

template <class P>
std::unique_ptr<Page> make(Program& program)
{
    return std::make_unique<P>(program);
}

} // namespace veloran
