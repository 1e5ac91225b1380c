/*
 * Builds the engine and the QML window, joins the two, and carries each frame from one to the
 * other. The constructor puts the settings and scripts in place before a scene can load; after
 * that, `Step` advances the engine and copies its scene and overlay to the window. The window's
 * size flows the other way, through `FitCanvas` into `engine_.screen`. When the engine wants
 * another interface it calls `ReplaceInterface`, and the QML root answers with the canvas item.
 */
#include "app/application.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/host.h"
#include "app/input_router.h"
#include "core/scripts.h"
#include "scenarios/scripts.h"
#include "scene/scripts.h"
#include "ui/scripts.h"

namespace lift {
namespace {

Assets CourseAssets(const Application::Options& options) {
  std::vector<std::string> roots = options.extraAssetRoots;
  for (const auto& folder : options.course->assetFolders) {
    // With an extra root "/x" and a course folder "common", the list is "/x" and then
    // `AssetsFolder()` + "/common".
    roots.push_back(AssetsFolder() + '/' + folder);
  }
  return Assets(std::move(roots));
}

/// Left to itself, glibc keeps the freed meshes and video frames of every thread: about 100 MB.
void ReturnLargeBlocksToTheSystem() {
#ifdef __GLIBC__
  // Blocks from 1 MiB up get a mapping of their own, which goes back to the system when they are
  // freed. Setting the threshold also stops glibc from raising it by itself.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  mallopt(M_ARENA_MAX, 2);
#endif
}

}  // namespace

std::string AssetsFolder() {
  const QDir program(QCoreApplication::applicationDirPath());
  // `filePath` leaves an absolute path as it is, so the installed folder may be given as absolute
  // or as relative to the program.
  const QString folder = program.exists("assets/common") ? "assets" : LIFT_INSTALLED_ASSETS;
  return QDir::cleanPath(program.filePath(folder)).toStdString();
}

Application::Options Application::Options::Shipped() {
  Options options;
  options.settings.Override(AssetsFolder() + "/common/settings.json");
  return options;
}

// The members are destroyed in reverse order of declaration, so the view and the window go before
// the router and the host that the window points to.
Application::Application(const Options& options)
    : engine_(CourseAssets(options), Store(options.storeFile)),
      host_(std::make_unique<Host>()),
      inputRouter_(std::make_unique<InputRouter>()),
      window_(std::make_unique<QQuickView>()) {
  ReturnLargeBlocksToTheSystem();
  CourseSetup::Select(*options.course);
  Settings::Current() = options.settings;
  RegisterCoreScripts(engine_.scripts);
  RegisterSceneScripts(engine_.scripts);
  RegisterUiScripts(engine_.scripts);
  RegisterScenarioScripts(engine_.scripts);
  engine_.interfaceHost = this;

  // Left to itself, font fallback picks Japanese letter forms for Chinese text.
  QFont::insertSubstitution("Inter", "Noto Sans CJK SC");

  window_->setTitle("Lift Trainer");
  window_->setMinimumSize({480, 320});
  window_->resize(static_cast<int>(options.windowSize.x), static_cast<int>(options.windowSize.y));
  window_->setResizeMode(QQuickView::SizeRootObjectToView);
  window_->rootContext()->setContextProperty("host", host_.get());
  window_->setSource(QUrl("qrc:/qml/Main.qml"));
  // The "Stage" item exists once the source is loaded, so `setSource` has to come first.
  sceneView_ = std::make_unique<SceneView>(*ui::Element(window_->rootObject()).Get("Stage").Item());
  window_->installEventFilter(inputRouter_.get());
  QObject::connect(window_.get(), &QWindow::widthChanged, host_.get(), [this] { FitCanvas(); });
  QObject::connect(window_.get(), &QWindow::heightChanged, host_.get(), [this] { FitCanvas(); });
  // The resize above came before the connections, so the first size is passed on by hand.
  FitCanvas();
  window_->show();
  // Keys go to the active window alone, and without a window manager nothing else makes it active.
  window_->requestActivate();

  if (!options.firstScene.empty()) engine_.LoadScene(options.firstScene);
}

// `engine_` is declared first and would be destroyed last, after the window; hence it is emptied
// here, while all members still exist.
Application::~Application() {
  // Scripts hold handles on the window's items, so they go first.
  engine_.Clear();
}

void Application::Step(float seconds) {
  engine_.Step(seconds);
  sceneView_->Sync();
  ShowOverlay();
}

ui::Element Application::ReplaceInterface(const std::string& source) {
  QUrl url;
  // An empty source stays an empty URL; resolving it would give the folder "qrc:/qml/" itself.
  if (!source.empty()) url = QUrl("qrc:/qml/").resolved(QString::fromStdString(source));
  QQuickItem* canvas = nullptr;
  QMetaObject::invokeMethod(window_->rootObject(), "replaceInterface",
                            Q_RETURN_ARG(QQuickItem*, canvas), Q_ARG(QUrl, url));
  return ui::Element(canvas);
}

void Application::FitCanvas() {
  // A side of 0 counts as 1, so the scale is worked out from positive sizes.
  engine_.screen.size = {std::max(window_->width(), 1), std::max(window_->height(), 1)};
  window_->rootObject()->setProperty("canvasScale", engine_.screen.CanvasScale());
}

void Application::ShowOverlay() {
  if (shownOverlay_ == engine_.overlay) return;
  // `overlay` refers to the stored copy, which the next frame is compared with.
  const Overlay& overlay = shownOverlay_ = engine_.overlay;
  const Color& color = overlay.labelColor;
  QQuickItem* item = ui::Element(window_->rootObject()).Get("Overlay").Item();
  item->setProperty("coverPicture", QString::fromStdString(overlay.coverPicture));
  item->setProperty("coverAlpha", overlay.coverAlpha);
  item->setProperty("label", QString::fromStdString(overlay.label));
  item->setProperty("labelHeight", overlay.labelHeight);
  item->setProperty("labelColor", QColor::fromRgbF(color.r, color.g, color.b, color.a));
  item->setProperty("notice", QString::fromStdString(overlay.notice));
}

}  // namespace lift
