/*
 * Builds the table of courses on first use and answers lookups in it by name or id. Lookups share
 * FindRow, which gives a pointer into the searched vector or null; the scene helpers turn that
 * null into -1 or "". Select keeps the address of a course for Current to read.
 */
#include "core/course_setup.h"

#include <algorithm>

namespace lift {
namespace {

CourseSetup LiftCourse(const std::string& name, const std::string& lift, int courseId) {
  // Module ids are the course id times ten plus the module's position, so course 4 has 40 to 44
  // and 45 as its end screen.
  const int first = courseId * 10;
  CourseSetup course{name,
                     courseId,
                     "language_" + lift,
                     {lift, "common"},
                     {{first, "Introduction", "intro", "sim_introduction_" + lift},
                      {first + 1, "Components", "comp", "sim_components_" + lift},
                      {first + 2, "Inspection", "insp", "sim_inspection_" + lift},
                      {first + 3, "Operation", "oper", "sim_operations_" + lift},
                      {first + 4, "Emergency", "emerg", "sim_break_down_" + lift}}};
  // "kestor-us" reads its own folder before "kestor" and "common". Where both names are equal, the
  // folder is already listed.
  if (name != lift) course.assetFolders.insert(course.assetFolders.begin(), name);
  return course;
}

CourseSetup AnchorCourse() {
  return {"anchor",
          3,
          "language_anchor",
          {"anchor", "common"},
          {{30, "Introduction", "intro", "sim_introduction_anchor"},
           {31, "Components", "comp", "sim_components_anchor"},
           {32, "Inspection", "insp", "sim_inspection_anchor"},
           {33, "Installation", "inst", "sim_installation_anchor"}}};
}

// `field` is a member pointer that serves as the projection. The result is valid only while `rows`
// is neither changed nor destroyed.
template <class Row, class Key, class Field>
const Row* FindRow(const std::vector<Row>& rows, const Key& key, Field field) {
  const auto found = std::ranges::find(rows, key, field);
  return found == rows.end() ? nullptr : &*found;
}

// Null until Select is called, which makes Current fall back to the first course. It doesn't own
// the course, so that object must outlive its use.
const CourseSetup* selected = nullptr;

}  // namespace

const std::vector<CourseSetup>& CourseSetup::All() {
  static const std::vector<CourseSetup> courses{
      LiftCourse("kestor", "kestor", 4), LiftCourse("kestor-us", "kestor", 4),
      LiftCourse("vorn", "vorn", 2), LiftCourse("pelvor", "pelvor", 1), AnchorCourse()};
  return courses;
}

const CourseSetup* CourseSetup::Find(std::string_view name) {
  return FindRow(All(), name, &CourseSetup::name);
}

const CourseSetup& CourseSetup::Current() { return selected ? *selected : All().front(); }

void CourseSetup::Select(const CourseSetup& course) { selected = &course; }

const CourseModule* CourseSetup::FindModule(int id) const {
  return FindRow(modules, id, &CourseModule::id);
}

const CourseModule* CourseSetup::FindModule(std::string_view moduleName) const {
  return FindRow(modules, moduleName, &CourseModule::name);
}

int CourseSetup::SceneIdOf(std::string_view moduleName) const {
  const CourseModule* module = FindModule(moduleName);
  return module ? module->id : -1;
}

std::string CourseSetup::SceneNameOf(std::string_view moduleName) const {
  const CourseModule* module = FindModule(moduleName);
  return module ? module->sceneName : "";
}

}  // namespace lift
