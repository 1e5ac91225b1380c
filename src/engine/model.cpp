#include "engine/model.h"

#include "engine/content_error.h"

namespace lift {

std::shared_ptr<const Model> LoadModel(const std::string& path) {
  throw ContentError(path + ": models cannot be read yet");
}

void Instantiate(const std::shared_ptr<const Model>&, Engine&) {}

}  // namespace lift
