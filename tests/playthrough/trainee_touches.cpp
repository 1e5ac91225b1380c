// How the trainee finds and touches the object that is due.

#include <stdexcept>

#include "engine/animation.h"
#include "engine/camera.h"
#include "playthrough/progress.h"
#include "playthrough/sight.h"
#include "playthrough/trainee.h"
#include "scene/mouse_over_object.h"
#include "ui/click_icon.h"

namespace lift::test {
namespace {

/// In the pixels of a window that is 390 high.
constexpr float kSmallestSpot = 32;

bool IsTouchable(const SceneObject* object) {
  return object && object->collider && object->collider->enabled &&
         ActiveWindows::Instance()->ReadyForClick() && !MouseOverObject::Instance()->IsDisabled() &&
         Script().IsListening();
}

/// Clips longer than this are rides that a step interrupts, such as a stop on the way up.
constexpr float kLongestClip = 20;

/// A clip that ends and is still under way, such as a hand that carries a part to its place.
const ClipState* FindMovingClip() {
  for (const auto& object : TheEngine().Objects()) {
    const auto* mixer = object->IsActive() ? object->GetComponent<Animation>() : nullptr;
    if (!mixer) continue;
    for (const ClipState& clip : mixer->States()) {
      if (clip.IsPlaying() && clip.weight > 0 && clip.wrap != WrapMode::Loop &&
          clip.Length() <= kLongestClip && clip.Time() < clip.Length()) {
        return &clip;
      }
    }
  }
  return nullptr;
}

}  // namespace

bool Trainee::TouchDueObject() {
  const Move* move = DueMove();
  if (!move || (mischief_ && !mischief_->OneIn(15))) return false;
  const SceneObject* object = TheEngine().FindObject(move->object);
  if (!IsTouchable(object)) {
    // After a side road the main road's object may be gone.
    if (mischief_ && !ClickIcon::Instance()->IsActive) ++tries_;
    return false;
  }
  if (mischief_ && !mischief_->OneIn(3)) {
    mischief_->TouchAnyObject();
    return true;
  }
  const auto point = Aim(*object, move->hinted && !mischief_);
  if (!point) return false;

  const std::size_t due = DueRow();
  Study("touch-" + move->object);
  device_.TapAt(*point);
  if (DueRow() != due || ClickIcon::Instance()->IsActive) return true;
  if (!mischief_) throw std::runtime_error("A touch on " + move->object + " did nothing");
  ++tries_;
  return true;
}

/// Where to touch; none when the object cannot be touched just now.
std::optional<Vec2> Trainee::Aim(const SceneObject& object, bool hinted) {
  if (!MainCamera()) throw std::runtime_error("The scene has no Main Camera to aim with");
  // A careless trainee may have caused the view, and only needs some way on.
  if (mischief_) {
    const auto spot = FindSpot(object);
    return spot && spot->across >= kSmallestSpot / 2 ? std::optional(spot->centre) : std::nullopt;
  }
  // A screenshot shows the state that the step changes, once what the last step moved is still.
  if (album_ && !device_.RunUntil([] { return !FindMovingClip(); }, kLongestClip)) {
    faults_.insert(FindMovingClip()->Name() + " still moves " + Log::Decimal(kLongestClip) +
                   " s before " + DueName());
  }
  // A door may still be opening, or a picture fading.
  constexpr int kLooks = 8;
  for (int look = 1;; ++look) {
    if (hinted) device_.Press("HintButton");
    device_.RunFor(0.4);
    if (!IsTouchable(&object)) return std::nullopt;
    const auto spot = FindSpot(object);
    const bool small = !spot || spot->across < kSmallestSpot;
    const bool unseen = hinted && !IsHintSeenOn(object);
    if ((small || unseen) && look < kLooks) continue;

    const std::string subject = object.Name() + " (for " + DueName() + ")";
    if (!spot) {
      Study("unreachable-" + object.Name());
      throw std::runtime_error(subject + " is out of the picture or covered");
    }
    if (small) faults_.insert(subject + " is only " + Log::Decimal(spot->across) + " px across");
    if (unseen) faults_.insert("no hint is seen on " + subject);
    return spot->centre;
  }
}

}  // namespace lift::test
