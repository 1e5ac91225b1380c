#include "core/text_util.h"

#include "core/course_setup.h"
#include "core/global.h"
#include "engine/content_error.h"
#include "engine/instance.h"
#include "engine/text.h"
#include "engine/xml.h"

namespace lift {

TextUtil& TextUtil::Instance() { return FindOrCreateInstance<TextUtil>("TextUtil"); }

void TextUtil::Awake() { Object().KeepAcrossScenes(); }

std::string TextUtil::GetString(const std::string& id) {
  const std::string& language = Global::Instance().Language;
  if (!textloaded_ || languageLoaded_ != language) {
    texts_.clear();
    rowOfId_.clear();
    Log::Info("Loaded language: " + language);
    loadText(CourseSetup::Current().langaugeFileName + "_" + language);
    loadText("language_general_" + language);
    textloaded_ = true;
    languageLoaded_ = language;
  }
  const auto found = rowOfId_.find(id);
  return found == rowOfId_.end() ? id : texts_[found->second];
}

void TextUtil::loadText(const std::string& filename) {
  const std::vector<std::string> paths = TheEngine().assets.FindAll(AssetKind::Text, filename);
  if (paths.empty()) {
    Log::Error("XML File could not be found: " + filename);
    return;
  }
  const std::size_t firstRowOfFile = texts_.size();
  for (const std::string& path : paths) {
    try {
      ReadRows(path, firstRowOfFile);
    } catch (const ContentError& error) {
      Log::Error(error.what());
    }
  }
  Log::Info("To rich text");
  RichText(texts_);
}

void TextUtil::ReadRows(const std::string& path, std::size_t firstRowOfFile) {
  const XmlNode document = XmlNode::Load(path);
  const std::size_t firstRowOfFolder = texts_.size();
  for (const XmlNode* row : document.List("texts>0>text")) {
    const std::optional<std::string> id = row->Value("id");
    if (!id) continue;

    const auto [entry, isNew] = rowOfId_.try_emplace(*id, texts_.size());
    const bool overridden = entry->second >= firstRowOfFile && entry->second < firstRowOfFolder;
    if (!isNew && !overridden) {
      Log::Info("Warning: There is alread an id named '" + *id + "' added to the text list");
    }
    const std::optional<std::string> text = row->Value("string");
    if (!text) Log::Warning("Couldn't find text for id: '" + *id + "'");
    texts_.push_back(text.value_or(""));
  }
}

std::vector<std::string>& TextUtil::RichText(std::vector<std::string>& richtext) {
  for (std::string& text : richtext) {
    text = ReplaceAll(ReplaceAll(ReplaceAll(text, "&lt;", "<"), "&gt;", ">"), "&amp;", "&");
  }
  return richtext;
}

std::string Localised(const std::string& id) { return TextUtil::Instance().GetString(id); }

std::string CountText(int count, int total) {
  return std::to_string(count) + " " + Localised("one_ten") + " " + std::to_string(total);
}

std::string InRunLanguage(const std::string& name) {
  const std::string& language = Global::Instance().Language;
  return language == "us" ? name : name + "_" + language;
}

std::string VersionText() { return std::string("version ") + Global::VersionNumber; }

void TranslateUI::TraverseAndTranslate() {
  for (const ui::Element& element : Object().element.Subtree()) {
    const auto label = element.As<ui::Label>();
    if (!label.IsLabel() || !label.IsActive()) continue;
    const std::string text = label.Text();
    if (text.find('#') == std::string::npos) continue;

    // The first character may be longer than one byte.
    std::size_t second = 1;
    while (second < text.size() && (text[second] & 0xC0) == 0x80) ++second;
    label.SetText(Localised(text.substr(second)));
  }
}

void Version::Start() { Object().element.As<ui::Label>().SetText(VersionText()); }

}  // namespace lift
