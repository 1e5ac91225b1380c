#pragma once

#include <memory>
#include <string>
#include <vector>

#include "scene/listener_rows.h"
#include "ui/expandable_item.h"

namespace lift {

class VideoPlayer;

/// The step listener that recaps a group of steps on pages with a picture or a video.
///
/// Paging is locked until a video has delivered its first frame. If it fails, or takes more than 15
/// seconds, the page offers another try.
class RevisionBox : public ExpandableItem {
 public:
  static RevisionBox& Instance();
  RevisionBox();
  ~RevisionBox() override;

  /// Opens `delay` seconds after `state`, with one page for each text id. A text's first line is
  /// the headline; a page with the id "" goes on under the headline before it. A page with a video
  /// name shows that in place of picture and body. Missing names count as "".
  void AddRevision(const std::string& state, const std::vector<std::string>& text,
                   const std::vector<std::string>& image, const std::vector<std::string>& video,
                   float delay, const std::string& returnState);
  /// A state's first row counts. The help switch makes no difference.
  void UpdateRevision(bool help, const std::string& state);
  bool HasState(const std::string& state) const;

  /// On the last page, closes the box and sends the return state.
  void NextPage();
  void PreviousPage();
  /// Loads the page's video again.
  void VideoErrorClicked();

 private:
  struct Page {
    std::string text;
    std::string image;
    std::string video;
  };
  struct RevisionContent {
    std::vector<Page> pages;
    float delay = 0;
    std::string returnState;
  };

  void Start() override;
  Routine StartRevison(float delay);
  void UpdatePage();
  void WritePageText();
  Routine PlayMovie(std::string video);
  void ShowVideoError(const std::string& message);
  void StopMovie();
  void SetLoading(bool loading);

  ListenerRows<RevisionContent> rows_;
  RevisionContent open_;
  /// Counted from 0.
  std::size_t page_ = 0;
  /// Watches the player.
  RoutineId movie_ = 0;
  /// Held here, not by the routine, so that a page's video is gone before the next one's begins:
  /// two decoders at once hold far more memory than one.
  std::unique_ptr<VideoPlayer> player_;
};

}  // namespace lift
