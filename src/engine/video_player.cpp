#include "engine/video_player.h"

#include <QMediaPlayer>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/engine.h"

namespace lift {

struct VideoPlayer::Playback {
  void Fail(const QString& message) {
    if (error.empty())
      error = message.isEmpty() ? "The video cannot be played" : message.toStdString();
    loading.reset();
  }

  std::shared_ptr<void> loading = TheEngine().BeginOutsideWork();
  bool hasFrame = false;
  std::string error;
  // A sink of its own, so that a late frame of an earlier video is never taken for one of this.
  QVideoSink sink;
  QMediaPlayer player;
};

VideoPlayer::VideoPlayer(const std::string& address, ui::Element output)
    : playback_(std::make_unique<Playback>()) {
  Playback* playback = playback_.get();
  QMediaPlayer& player = playback->player;
  const QPointer<QVideoSink> screen =
      output ? output.Item()->property("videoSink").value<QVideoSink*>() : nullptr;

  QObject::connect(&playback->sink, &QVideoSink::videoFrameChanged, &player,
                   [playback, screen](const QVideoFrame& frame) {
                     if (!frame.isValid()) return;
                     if (screen) screen->setVideoFrame(frame);
                     playback->hasFrame = true;
                     playback->loading.reset();
                   });
  QObject::connect(
      &player, &QMediaPlayer::errorOccurred, &player,
      [playback](QMediaPlayer::Error, const QString& message) { playback->Fail(message); });

  player.setVideoSink(&playback->sink);
  player.setLoops(QMediaPlayer::Infinite);
  const QString text = QString::fromStdString(address);
  const bool remote = address.starts_with("http://") || address.starts_with("https://");
  player.setSource(remote ? QUrl(text) : QUrl::fromLocalFile(text));
  player.play();
}

VideoPlayer::~VideoPlayer() {
  playback_.reset();
#ifdef __GLIBC__
  // The decoder's threads free some 50 MB in blocks too small to go back to the system by
  // themselves; left in the heap, they would lie under the next video and the scene alike.
  malloc_trim(0);
#endif
}

bool VideoPlayer::HasFrame() const { return playback_->hasFrame; }

const std::string& VideoPlayer::ErrorText() const { return playback_->error; }

}  // namespace lift
