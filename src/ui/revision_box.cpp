/*
 * Shows pages of text, pictures and videos when a state with a stored row arrives. UpdateRevision
 * copies the row into open_, StartRevison waits and opens the box, and from then on each page
 * change goes through UpdatePage, which first stops the old video. PlayMovie runs as a routine
 * beside the page and shares player_ with StopMovie. Leaving the last page closes the box and then
 * sends the return state.
 */
#include "ui/revision_box.h"

#include <algorithm>

#include "core/callback.h"
#include "core/settings.h"
#include "core/text_util.h"
#include "engine/instance.h"
#include "engine/rich_text.h"
#include "engine/text.h"
#include "engine/video_player.h"

namespace lift {

namespace {

constexpr double kVideoTimeout = 15;

/// On the video server if there is one, or else among the shipped videos; empty when it is not.
std::string VideoAddress(const std::string& name) {
  const std::string translated = InRunLanguage(name);
  const std::string& server = Settings::Current().videoBaseUrl;
  // A file missing on the server is noticed later, when the player fails or the time runs out.
  if (!server.empty()) return server + translated + ".mp4";
  const Assets& assets = TheEngine().assets;
  return assets.Find(AssetKind::Video, translated)
      .value_or(assets.Find(AssetKind::Video, name).value_or(""));
}

}  // namespace

RevisionBox& RevisionBox::Instance() { return FindOrCreateInstance<RevisionBox>("RevisionBox"); }

RevisionBox::RevisionBox() : ExpandableItem("RevisionBox") {
  Receive("NextPage", &RevisionBox::NextPage);
  Receive("PreviousPage", &RevisionBox::PreviousPage);
  Receive("VideoErrorClicked", &RevisionBox::VideoErrorClicked);
}

// Defined here because the header only declares VideoPlayer, and unique_ptr needs the complete
// type to delete it.
RevisionBox::~RevisionBox() = default;

void RevisionBox::Start() {
  SetActive(true);
  HideInstant();
  Center();
  StopMovie();
}

void RevisionBox::AddRevision(const std::string& state, const std::vector<std::string>& text,
                              const std::vector<std::string>& image,
                              const std::vector<std::string>& video, float delay,
                              const std::string& returnState) {
  RevisionContent row{{}, delay, returnState};
  // The texts set the number of pages: 3 texts with 1 image give 3 pages, the last two without an
  // image, and surplus images are dropped.
  for (std::size_t i = 0; i < text.size(); ++i) {
    row.pages.push_back(
        {text[i], i < image.size() ? image[i] : "", i < video.size() ? video[i] : ""});
  }
  rows_.Add({state}, row);
}

bool RevisionBox::HasState(const std::string& state) const { return rows_.First(state) != nullptr; }

void RevisionBox::UpdateRevision(bool /*help*/, const std::string& state) {
  const RevisionContent* row = rows_.First(state);
  if (!row) return;
  open_ = *row;
  page_ = 0;
  StartRoutine(StartRevison(row->delay));
}

Routine RevisionBox::StartRevison(float delay) {
  co_await Seconds(delay);
  Show();
  UpdatePage();
}

void RevisionBox::NextPage() {
  if (!IsVisible) return;
  // With 2 pages, page_ goes from 0 to 1 and the next press closes the box. Adding to page_
  // instead of subtracting from the size keeps an empty list from wrapping round.
  if (page_ + 1 < open_.pages.size()) {
    ++page_;
    UpdatePage();
    return;
  }
  StopMovie();
  Hide();
  SetActive(false);
  SendSimCallback(open_.returnState, Delivery::Once);
}

void RevisionBox::PreviousPage() {
  if (!IsVisible || page_ == 0) return;
  --page_;
  UpdatePage();
}

void RevisionBox::VideoErrorClicked() {
  if (IsVisible) UpdatePage();
}

void RevisionBox::UpdatePage() {
  // Comes first, because it also unlocks the buttons and would undo the loading state that
  // PlayMovie sets below.
  StopMovie();
  Part("LeftButton").SetActive(page_ > 0);
  if (open_.pages.empty()) return;

  const int number = static_cast<int>(page_) + 1;
  Log::Info("CurrentPage: " + std::to_string(number));
  Part<ui::Label>("StepText").SetText(CountText(number, static_cast<int>(open_.pages.size())));
  WritePageText();

  const Page& page = open_.pages[page_];
  const auto picture = Part<ui::Image>("RevisionImage");
  picture.SetActive(page.video.empty());
  Part("RevisionText").SetActive(page.video.empty());
  if (!page.video.empty()) {
    Log::Info("Here rev is: " + page.video);
    movie_ = StartRoutine(PlayMovie(page.video));
  } else if (HasPicture(page.image)) {
    picture.SetSprite(page.image);
  }
}

void RevisionBox::WritePageText() {
  // Looks back in page order, so that paging backwards never puts a later headline over a video.
  std::string text;
  for (std::size_t i = page_ + 1; i > 0 && text.empty(); --i) {
    text = ReplaceAll(Localised(open_.pages[i - 1].text), "&amp;", "&");
  }
  if (text.empty()) return;

  // Without a line break, find gives npos and min turns that into the text's length, so the whole
  // text is the headline and the body is empty.
  const std::size_t lineEnd = std::min(text.find('\n'), text.size());
  const std::string headline = text.substr(0, lineEnd);
  Part<ui::Label>("HeadLineText").SetText(ReplaceAll(ReplaceAll(headline, "<b>", ""), "</b>", ""));
  Part<ui::Label>("RevisionText").SetText(Trimmed(text.substr(lineEnd)));
}

// Takes the name by value, as the routine goes on after its caller has returned.
Routine RevisionBox::PlayMovie(std::string video) {
  SetLoading(true);
  const std::string address = VideoAddress(video);
  Log::Info("Trying to play movie from url: " + address);
  if (address.empty()) {
    ShowVideoError("There is no video " + video);
    co_return;
  }

  const ui::Element output = Part("videoImage");
  player_ = std::make_unique<VideoPlayer>(address, output);
  const VideoPlayer& player = *player_;
  const double deadline = TheEngine().clock.Now() + kVideoTimeout;
  while (!player.HasFrame() && !player.Failed() && TheEngine().clock.Now() < deadline) {
    co_await EndOfFrame();
  }
  // After the first frame the routine stays to watch for a failure. A video that runs well is
  // ended by StopMovie.
  if (player.HasFrame()) {
    output.SetActive(true);
    SetLoading(false);
    while (!player.Failed()) co_await EndOfFrame();
  }
  // Must come before the reset, since player refers to the object that player_ owns.
  ShowVideoError(player.Failed() ? player.ErrorText()
                                 : "Timeout while waiting for video to load...");
  player_.reset();
}

void RevisionBox::ShowVideoError(const std::string& message) {
  Log::Warning("The video failed: " + message);
  Part("videoImage").SetActive(false);
  Part("LoadingText").SetActive(false);
  Part("VideoErrorWindow").SetActive(true);
  Part<ui::Label>("VideoErrorText")
      .SetText(Localised("something_wrong") + "\n\n" + AsPlainText(message));
}

void RevisionBox::StopMovie() {
  if (Part("videoImage").IsActive()) Log::Info("Stopping Video Player");
  // The routine goes first: it holds a reference to the player and would read it after the reset.
  StopRoutine(movie_);
  player_.reset();
  Part("videoImage").SetActive(false);
  Part("VideoErrorWindow").SetActive(false);
  SetLoading(false);
}

void RevisionBox::SetLoading(bool loading) {
  Part("LoadingText").SetActive(loading);
  Part("LeftButton").SetInteractable(!loading);
  Part("RightButton").SetInteractable(!loading);
}

}  // namespace lift
