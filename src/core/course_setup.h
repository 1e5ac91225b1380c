#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lift {

/// One module of a course, which is one lesson to the LMS.
struct CourseModule {
  /// The lesson id and scene id.
  int id;
  /// "Introduction", "Components", "Inspection", "Operation", "Emergency" or "Installation".
  std::string name;
  /// What the module's text ids begin with: "intro", "comp", "insp", "oper", "emerg" or "inst".
  std::string textKey;
  std::string sceneName;
};

/// The fixed settings of a course: the one place that tells the courses apart.
struct CourseSetup {
  static constexpr bool IsScorm = false;
  static constexpr bool IsApp = true;
  static constexpr int LMSCustomerId = 13;

  /// Every course; the first is the default.
  static const std::vector<CourseSetup>& All();
  /// Null for an unknown name.
  static const CourseSetup* Find(std::string_view name);
  /// The course of this run.
  static const CourseSetup& Current();
  /// `course` is one of `All()`.
  static void Select(const CourseSetup& course);

  /// The module of that id, or of that name; null when the course has none.
  const CourseModule* FindModule(int id) const;
  const CourseModule* FindModule(std::string_view moduleName) const;
  int CourseModules() const { return static_cast<int>(modules.size()); }

  // The modules by name: -1 and "" in a course without that module.
  int IntroductionSceneId() const { return SceneIdOf("Introduction"); }
  int ComponentsSceneId() const { return SceneIdOf("Components"); }
  int InspectionSceneId() const { return SceneIdOf("Inspection"); }
  int OperationSceneId() const { return SceneIdOf("Operation"); }
  int EmergencySceneId() const { return SceneIdOf("Emergency"); }
  std::string IntroductionSceneName() const { return SceneNameOf("Introduction"); }
  std::string ComponentsSceneName() const { return SceneNameOf("Components"); }
  std::string InspectionSceneName() const { return SceneNameOf("Inspection"); }
  std::string OperationSceneName() const { return SceneNameOf("Operation"); }
  std::string EmergencySceneName() const { return SceneNameOf("Emergency"); }
  int SceneIdOf(std::string_view moduleName) const;
  std::string SceneNameOf(std::string_view moduleName) const;

  /// The id after the last module's, which stands for the end screen.
  int EndSceneId() const { return modules.back().id + 1; }

  /// As given on the command line.
  std::string name;
  int CourseId;
  std::string langaugeFileName;
  /// The folders of `assets/` that the course reads, the overriding one first.
  std::vector<std::string> assetFolders;
  /// In the order in which they are taken, beginning with the introduction.
  std::vector<CourseModule> modules;
};

}  // namespace lift
