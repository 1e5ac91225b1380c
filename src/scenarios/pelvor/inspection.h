#pragma once

#include "scenarios/inspection.h"

namespace lift {

/// The periodic inspection of the Pelvor lift, which pauses for a revision page at six steps.
class SimInspectionV : public GalleryDoorInspection {
 public:
  SimInspectionV();

 private:
  void DefineExercise() override;
  static void DefineGallery();
  static void DefineCar();
  static void DefineAutomaticAscent();
  /// Opens the pages after `step`, and begins the rows that follow once they are read.
  static Cue AfterRevising(const std::string& step, const std::vector<Cue::Page>& pages);

  std::string MapName(const std::string& name) override;
  void Broadcast(const std::string& name) override;
};

}  // namespace lift
