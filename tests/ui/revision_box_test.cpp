/*
 * Drives the revision pages through shipped, streamed and failing videos, and checks paging, the
 * return state and recovery. Open adds three German pages and waits until paging is possible,
 * while Plays waits until the video is on screen and paging is free again. VideoServer answers on
 * threads of its own according to its mood, so a test sets the mood before it pages to the video.
 * The server has to exist by then too, since its constructor points the settings at its port.
 */
#include "ui/revision_box.h"

#include <QtCore/qnamespace.h>
#include <httplib.h>

#include <atomic>
#include <thread>

#include "core/global.h"
#include "core/settings.h"
#include "ui/hud_fixture.h"

namespace lift::test {
namespace {

using testing::ElementsAre;

/// Serves the fixtures' video as "/bars_de.mp4" on this device.
class VideoServer {
 public:
  enum class Mood { Working, NotFound, Corrupt, Stalling };

  VideoServer() : video_(ReadFile(TheEngine().assets.Require(AssetKind::Video, "bars"))) {
    server_.set_keep_alive_max_count(1);
    server_.Get("/bars_de.mp4", [this](const httplib::Request&, httplib::Response& response) {
      ++requests;
      // Blocks the handler while the mood is Stalling. The request has been counted by then, and
      // is answered according to the new mood once Recover has changed it.
      mood.wait(Mood::Stalling);
      if (mood == Mood::NotFound) {
        response.status = 404;
      } else {
        response.set_content(
            mood == Mood::Corrupt ? std::string(video_.rbegin(), video_.rend()) : video_,
            "video/mp4");
      }
    });
    // Binding comes before the thread starts, so the port is known here and the socket is ready to
    // listen on.
    Settings::Current().videoBaseUrl =
        "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1")) + "/";
    thread_ = std::jthread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~VideoServer() {
    // A handler still waiting on the mood must be released, or joining the thread would hang.
    Recover();
    server_.stop();
  }

  void Recover() {
    mood = Mood::Working;
    // The changed value alone does not wake handlers that are already waiting.
    mood.notify_all();
  }

  std::atomic<Mood> mood = Mood::Working;
  std::atomic<int> requests = 0;

 private:
  std::string video_;
  httplib::Server server_;
  // Declared last, so it is joined before the server and the video it uses are destroyed.
  std::jthread thread_;
};

class Revision : public HudTest {
 protected:
  /// Opens three pages, of which the second is a video, in German.
  void Open() {
    Global::Instance().Language = "de";
    RevisionBox::Instance().AddRevision("a", {"<b>Wire &amp; drum</b>\nBody\nMore", "", "Last"},
                                        {"wide"}, {"", "bars"}, 1, "Revised");
    RevisionBox::Instance().UpdateRevision(false, "a");
    ASSERT_TRUE(device.RunUntil([&] { return device.CanTap("RightButton"); }));
  }
  bool Plays() {
    return device.RunUntil(
        [&] { return device.IsShown("videoImage") && device.CanTap("RightButton"); }, 20);
  }
};

TEST_F(Revision, PagesBothWaysThroughAShippedVideoAndSendsItsReturnState) {
  Open();
  EXPECT_EQ(device.TextOf("HeadLineText"), "Wire & drum");
  EXPECT_EQ(device.TextOf("RevisionText"), "Body\nMore");
  EXPECT_FALSE(device.IsShown("LeftButton"));

  device.Tap("RightButton");
  ASSERT_TRUE(Plays());
  EXPECT_FALSE(device.IsShown("RevisionText") || device.IsShown("LoadingText"));
  device.Tap("RightButton");
  EXPECT_EQ(device.TextOf("StepText"), "3 von 3");
  EXPECT_EQ(device.TextOf("RevisionText"), "");
  EXPECT_FALSE(device.IsShown("videoImage"));

  device.Tap("LeftButton");
  // Page 2 has no text of its own, so the headline of page 1 stands over the video again.
  EXPECT_EQ(device.TextOf("HeadLineText"), "Wire & drum");
  ASSERT_TRUE(Plays());
  // This is longer than the loading timeout, which must no longer strike once the video plays.
  device.FastForward(20);
  EXPECT_FALSE(device.IsShown("VideoErrorWindow"));
  device.Tap("RightButton");
  device.Tap("RightButton");
  EXPECT_THAT(Sent(), ElementsAre("held Revised"));
}

TEST_F(Revision, ClosingStopsTheVideo) {
  RevisionBox::Instance().AddRevision("a", {"Only"}, {}, {"bars"}, 0, "Revised");
  RevisionBox::Instance().UpdateRevision(true, "a");
  ASSERT_TRUE(Plays());
  device.Tap("RightButton");
  EXPECT_FALSE(device.Find("videoImage").IsActive());
  EXPECT_EQ(device.log.Count("Stopping Video Player"), 1);
}

TEST_F(Revision, StreamsTheVideoOfTheLanguageEvenWhenCollapsedWhileLoading) {
  VideoServer server;
  server.mood = VideoServer::Mood::Stalling;
  Open();
  device.Tap("RightButton");
  EXPECT_TRUE(device.IsShown("LoadingText"));
  EXPECT_FALSE(device.CanTap("RightButton") || device.CanTap("LeftButton"));
  device.PressKeys({Qt::Key_H});
  device.RunFor(0.3);
  device.PressKeys({Qt::Key_H});
  // The video is released after the box was collapsed and expanded again, so loading has to
  // survive both.
  server.Recover();
  EXPECT_TRUE(Plays());
  EXPECT_GT(server.requests, 0);
  EXPECT_FALSE(TheEngine().IsWaitingForOutsideWork());
}

class FailingVideo : public Revision, public testing::WithParamInterface<VideoServer::Mood> {};

TEST_P(FailingVideo, KeepsOfferingAnotherTryAndTheWayHome) {
  VideoServer server;
  server.mood = GetParam();
  Open();
  device.Tap("RightButton");
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (GetParam() == VideoServer::Mood::Stalling) {
      device.FastForward(14.8);
      EXPECT_FALSE(device.IsShown("VideoErrorWindow"));
    }
    // A stalled load is still without an error at 14.8 s. The limit of 14 s is shorter, so the
    // other two moods must be reported by their own failure and not by the timeout.
    ASSERT_TRUE(device.RunUntil([&] { return device.CanTap("RetryButton"); }, 14));
    EXPECT_EQ(
        device.TextOf("VideoErrorText").ends_with("\n\nTimeout while waiting for video to load..."),
        GetParam() == VideoServer::Mood::Stalling);
    EXPECT_FALSE(device.CanTap("RightButton") || device.IsShown("LoadingText"));
    EXPECT_TRUE(device.CanTap("GoToScene"));
    EXPECT_FALSE(TheEngine().IsWaitingForOutsideWork());
    // The first retry meets the same failure, the second a working server.
    if (attempt == 1) server.Recover();
    device.Tap("RetryButton");
  }
  EXPECT_TRUE(Plays());
  EXPECT_FALSE(device.IsShown("VideoErrorWindow"));
}

INSTANTIATE_TEST_SUITE_P(Server, FailingVideo,
                         testing::Values(VideoServer::Mood::NotFound, VideoServer::Mood::Corrupt,
                                         VideoServer::Mood::Stalling));

}  // namespace
}  // namespace lift::test
