#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/component.h"

namespace lift {

/// The texts of the run's language: the course's language file, then the general one. They are
/// read at the first lookup and again after the language has changed. The first row of an id wins.
class TextUtil : public Component {
 public:
  static TextUtil& Instance();

  /// The text of `id`, or `id` itself when there is none.
  std::string GetString(const std::string& id);

  /// Adds the rows of a language file from every asset folder that has it, so that a variant of a
  /// course needs to hold only the rows that differ. Then decodes all texts loaded so far.
  void loadText(const std::string& filename);

  /// Decodes "&lt;", "&gt;" and "&amp;", in this order and in place.
  static std::vector<std::string>& RichText(std::vector<std::string>& richtext);

 private:
  void Awake() override;
  void ReadRows(const std::string& path, std::size_t firstRowOfFile);

  std::vector<std::string> texts_;
  std::unordered_map<std::string, std::size_t> rowOfId_;
  bool textloaded_ = false;
  std::string languageLoaded_;
};

/// Short for `TextUtil::Instance().GetString(id)`.
std::string Localised(const std::string& id);

/// "3 of 10" in the run's language.
std::string CountText(int count, int total);

/// The name of a file's translation: `name` itself in English, else with "_" and the language code.
std::string InRunLanguage(const std::string& name);

/// The word "version" and the program's version number.
std::string VersionText();

/// At scene start, gives every active label at or below its object that contains "#" the text
/// whose id is the label's text without its first character.
class TranslateUI : public Component {
 public:
  void TraverseAndTranslate();

 private:
  void Start() override { TraverseAndTranslate(); }
};

/// Shows the program's version in the label of its object.
class Version : public Component {
 private:
  void Start() override;
};

}  // namespace lift
