#pragma once

#include <memory>
#include <vector>

namespace veloran {

class Page;
class Program;

// The 87 page numbers in the order start-up builds them (and so reads their
// pictures and reports their errors).
const std::vector<int>& creationOrder();

// Builds page `number` from its description, hidden; OnCreate has not run yet.
std::unique_ptr<Page> createPage(int number, Program& program);

} // namespace veloran
