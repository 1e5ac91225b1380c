#pragma once

#include "scenarios/scenario.h"

namespace lift {

/// What the inspections of all lifts share: the trip down the ladder to the basement and back.
class Inspection : public Scenario {
 protected:
  using Scenario::Scenario;

  static constexpr Vec3 kOnGallery{0, 0, 0};
  static constexpr Vec3 kInBasement{0, -2.2378f, 0};
  static constexpr Vec3 kOutOfSight{10, 0, 0};

  /// Appends one plain step for each name, and chimes when it is done.
  static void TouchSteps(const StateNames& names);
  /// Appends the steps from the first touch on the ladder to the last. `check` is the kind of the
  /// five steps in the basement.
  static void BasementSteps(States::CheckCon check);
  /// The camera and the technician on the ladder. The clips of the way up end in "2".
  static void DefineLadder(const std::string& attachClip, const std::string& detachClip);

  /// Numbers the ladder and the up button.
  std::string MapName(const std::string& name) override;
};

/// The road that the Kestor and the Pelvor share, from the gallery door to the operating stick.
/// These are the rows that never differ; a module adds the rest, with all its weight blends.
class GalleryDoorInspection : public Inspection {
 protected:
  using Inspection::Inspection;

  /// Appends the steps from the right wire guide to the operating stick.
  static void StepsFromWireGuide(States::CheckCon basement, const std::string& pressStop,
                                 const std::string& releaseStop);

  /// All but the rows of the gallery door, the sticker, the bolts and the wire guide.
  static void DefineGalleryRoad();
  /// `readingTime` lies between a touch in the basement and the next help text. `weightChecked` is
  /// the state that zooms on the counterweight.
  static void DefineBasementRoad(Duration readingTime, const std::string& weightChecked);
  /// From the bottom obstruction stop to the last question.
  static void DefineSendingRoad(Duration lookUpDelay, Duration questionDelay);
};

}  // namespace lift
