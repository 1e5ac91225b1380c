/*
 * Gives the engine an empty store and the shared asset folders behind the caller's, then selects
 * the first course, so the list of courses must not be empty.
 */
#include "support/bench.h"

#include "app/application.h"
#include "support/platform.h"

namespace lift::test {
namespace {

Assets WithSharedRoots(std::vector<std::string> roots) {
  roots.push_back(FixturesFolder());
  roots.push_back(AssetsFolder() + "/common");
  return Assets(std::move(roots));
}

}  // namespace

Bench::Bench(std::vector<std::string> roots)
    : engine(WithSharedRoots(std::move(roots)), Store({})) {
  CourseSetup::Select(CourseSetup::All().front());
}

}  // namespace lift::test
