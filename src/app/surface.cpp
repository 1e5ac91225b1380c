/*
 * Keeps one Qt Quick 3D model in step with one mesh primitive. A surface remembers the place,
 * material and lamp that it last handed over, and sets QML properties just for what differs. On
 * the way, places are mirrored into Qt's right-handed space and colours become linear. Textures
 * come from a cache that the caller owns and surfaces share.
 */
#include "app/surface.h"

#include <QImage>
#include <QMatrix4x4>
#include <QQmlComponent>
#include <QQuick3DGeometry>
#include <QQuick3DTextureData>
#include <algorithm>
#include <cmath>
#include <glm/gtc/color_space.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace lift {
namespace {

// Copies the raw memory of the items, so `T` must be plain data without pointers of its own.
template <class T>
QByteArray BytesOf(const std::vector<T>& items) {
  return {reinterpret_cast<const char*>(items.data()), qsizetype(items.size() * sizeof(T))};
}

/// Rounding alone, such as a cross-fade that blends a pose with itself, moves a part by less than
/// this share of a metre or of its scale; such a move is never seen.
constexpr float kUnseenMove = 1e-5f;

bool MovesVisibly(const Mat4& from, const Mat4& to) {
  for (int column = 0; column < 4; ++column) {
    for (int row = 0; row < 4; ++row) {
      const float was = from[column][row];
      // An entry of 0 may drift by 0.00001 and one of 200 by 0.002 before it counts as a move.
      if (std::abs(to[column][row] - was) > kUnseenMove * std::max(1.0f, std::abs(was))) {
        return true;
      }
    }
  }
  return false;
}

// glm stores columns first while `QMatrix4x4` reads rows first, hence the transposition.
QMatrix4x4 ToQt(const Mat4& matrix) { return QMatrix4x4(glm::value_ptr(matrix)).transposed(); }

QVector3D ToLinear(const Color& color) {
  // Qualified because the matrix overload above hides the one in `lift`. Alpha is left out, since
  // it is not a colour value to convert.
  return lift::ToQt(glm::convertSRGBToLinear(Vec3(color.r, color.g, color.b)));
}

std::unique_ptr<QObject> MakeGeometry(const Primitive& primitive) {
  using Attribute = QQuick3DGeometry::Attribute;
  auto geometry = std::make_unique<QQuick3DGeometry>();
  geometry->setVertexData(BytesOf(primitive.vertices));
  geometry->setIndexData(BytesOf(primitive.indices));
  geometry->setStride(sizeof(Vertex));
  geometry->addAttribute(Attribute::PositionSemantic, offsetof(Vertex, position),
                         Attribute::F32Type);
  geometry->addAttribute(Attribute::NormalSemantic, offsetof(Vertex, normal), Attribute::F32Type);
  geometry->addAttribute(Attribute::TexCoord0Semantic, offsetof(Vertex, uv), Attribute::F32Type);
  geometry->addAttribute(Attribute::ColorSemantic, offsetof(Vertex, color), Attribute::F32Type);
  geometry->addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
  // Not the mesh's real extent but a tiny box about the model's origin, which `Place` moves to the
  // centre of the primitive.
  geometry->setBounds({-0.01f, -0.01f, -0.01f}, {0.01f, 0.01f, 0.01f});
  return geometry;
}

std::unique_ptr<QObject> MakePixels(const Texture& texture, bool withAlpha) {
  // The first `QImage` merely borrows the texture's memory; the conversion makes the copy. With
  // alpha, colours are multiplied by it, so a red of 200 at alpha 128 becomes 100; without, alpha
  // is set to opaque. Both formats take 4 bytes a pixel, so rows have no padding.
  const QImage image =
      QImage(texture.rgba.data(), texture.width, texture.height, QImage::Format_RGBA8888)
          .convertToFormat(withAlpha ? QImage::Format_RGBA8888_Premultiplied
                                     : QImage::Format_RGBX8888);
  auto pixels = std::make_unique<QQuick3DTextureData>();
  pixels->setSize(image.size());
  pixels->setFormat(QQuick3DTextureData::RGBA8);
  pixels->setTextureData({reinterpret_cast<const char*>(image.bits()), image.sizeInBytes()});
  return pixels;
}

}  // namespace

Surface::Surface(QQmlComponent& type, QObject& stage, const Primitive& primitive,
                 Textures& textures)
    : textures_(textures),
      center_(primitive.bounds.Center()),
      geometry_(MakeGeometry(primitive)),
      model_(
          type.createWithInitialProperties({{"parent", QVariant::fromValue(&stage)},
                                            {"geometry", QVariant::fromValue(geometry_.get())}})),
      look_(model_->property("look").value<QObject*>()) {}

Surface::~Surface() = default;

// Tells whether the view has to be drawn again. A move made while hidden is caught here too, since
// `world_` still holds the last place handed over.
bool Surface::Show(const Mat4& world) {
  const bool appears = !std::exchange(visible_, true);
  if (appears) model_->setProperty("visible", true);
  // Compared with the place last handed over, so that many small steps still add up to a move.
  const bool moves = !world_ || MovesVisibly(*world_, world);
  if (moves) {
    world_ = world;
    Place(world);
  }
  return appears || moves;
}

bool Surface::Hide() {
  const bool disappears = std::exchange(visible_, false);
  if (disappears) model_->setProperty("visible", false);
  return disappears;
}

bool Surface::IsDressedAs(const Material& material, const Lamp& lamp) const {
  return material_ == material && lamp_ == lamp;
}

// Material and lamp are compared apart, so a change of lamp does not set the material's properties
// again.
void Surface::Dress(const Material& material, const Lamp& lamp) {
  if (Changes(material_, material)) Paint(material);
  if (Changes(lamp_, lamp)) Illuminate(lamp);
}

void Surface::Place(const Mat4& world) {
  // Qt Quick 3D is right-handed, like the file that the mesh came from.
  const Mat4 matrix = Transform{.scale = MirrorVector(Vec3(1))}.ToMatrix() * world;
  look_->setProperty("world", ToQt(matrix));
  // The inverse transpose keeps normals upright on unevenly scaled surfaces: a scale of (2, 1, 1)
  // halves their x instead of doubling it. The caller must not pass a matrix whose determinant is
  // 0.
  look_->setProperty("normalToWorld", ToQt(glm::transpose(glm::inverse(matrix))));
  model_->setProperty("position", ToQt(Vec3(matrix * glm::vec4(center_, 1))));
  // Taken from `world` and not from `matrix`, which holds the extra mirroring: a scale of (-1, 1,
  // 1) counts as mirrored, an ordinary one does not.
  model_->setProperty("mirrored", glm::determinant(world) < 0);
}

void Surface::Paint(const Material& material) {
  look_->setProperty("baseColor",
                     QVector4D(ToLinear(material.color), std::min(material.color.a, 1.0f)));
  look_->setProperty("emissive", ToLinear(material.emissive));
  // A roughness of 0.4 on full metal gives 0.6 * 0.7 = 0.42; a roughness of 1 gives 0 whatever the
  // metal.
  look_->setProperty("gloss", (1 - material.roughness) * (0.2f + 0.5f * material.metallic));
  look_->setProperty("shell", material.shell ? 1.0 : 0.0);
  look_->setProperty("alphaCutoff", material.alphaCutoff);
  model_->setProperty("pixels", QVariant::fromValue(PixelsOf(material)));
  model_->setProperty("repeats", !material.texture || material.texture->repeats);
  model_->setProperty("blended", !material.IsOpaque());
  model_->setProperty("cutOut", material.alphaCutoff > 0);
  model_->setProperty("doubleSided", material.doubleSided);
}

void Surface::Illuminate(const Lamp& lamp) {
  // Scaled after the conversion, so an intensity of 2 doubles the linear light.
  look_->setProperty("lampColor", ToLinear(lamp.light.color) * lamp.light.intensity);
  look_->setProperty("lampPosition",
                     QVector4D(ToQt(MirrorVector(lamp.position)), lamp.light.range));
}

QObject* Surface::PixelsOf(const Material& material) {
  if (!material.texture) return nullptr;
  const bool withAlpha = material.blendsAlpha || material.alphaCutoff > 0;
  // The key includes the use of alpha, as the two kinds of pixels differ: a texture shared by an
  // opaque and a blended material gets two entries. A new entry starts out empty and is filled in
  // place through the reference.
  auto& pixels = textures_[{material.texture.get(), withAlpha}];
  if (!pixels) pixels = MakePixels(*material.texture, withAlpha);
  return pixels.get();
}

}  // namespace lift
