#pragma once

#include "engine/component.h"
#include "engine/math.h"

// Scripts that fade their object and its direct children, all in one colour, by 1 alpha a second.

namespace lift {

class ColorFade : public Component {
 protected:
  explicit ColorFade(Color color) : color_(color) {}

  /// Moves the alpha on by one frame; false when the fade is over.
  virtual bool Ramp(float frameTime) = 0;
  /// The ramp towards transparent.
  bool RampDown(float frameTime);
  void Paint();

  Color color_;
  bool running_ = false;

 private:
  void Update() override;
};

/// Fades from the object's own colour, then hides everything and takes it out of picking.
class FadeOutObject : public ColorFade {
 public:
  FadeOutObject() : ColorFade({1, 1, 1, 1}) {}
  static FadeOutObject& Instance();

  void StartFade();

 private:
  bool Ramp(float frameTime) override;
};

/// A fade whose starting point the caller sets.
class AlphaFade : public ColorFade {
 public:
  /// Paints everything white with this alpha.
  void SetAlpha(float a);

 protected:
  AlphaFade() : ColorFade({0, 0, 0, 0}) {}
};

class FadeIn : public AlphaFade {
 public:
  static FadeIn& Instance();

  void StartFade() { running_ = true; }

 private:
  bool Ramp(float frameTime) override;
};

class FadeOut : public AlphaFade {
 public:
  static FadeOut& Instance();

  /// The alpha only moves if the object is not transparent already.
  void StartFade();

 private:
  bool Ramp(float frameTime) override;

  bool ramping_ = false;
};

}  // namespace lift
