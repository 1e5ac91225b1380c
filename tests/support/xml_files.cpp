/*
 * Builds the XML by joining strings, so a text with & or < must come in already escaped.
 */
#include "support/xml_files.h"

namespace lift::test {

std::string TextsXml(const TextRows& rows) {
  std::string xml = "<texts>";
  for (const auto& [id, text] : rows) {
    xml += "<text><id>" + id + "</id><string>" + text + "</string></text>";
  }
  return xml + "</texts>";
}

void WriteQuestions(const ScratchFolder& assets, const std::string& name,
                    const std::vector<std::string>& questions) {
  std::string xml = "<questions>";
  for (const std::string& question : questions) xml += "<question>" + question + "</question>";
  // The name goes in without folder or ending: "pool" becomes questions/pool.xml.
  assets.Write("questions/" + name + ".xml", xml + "</questions>");
}

// The text doubles as the id, so two questions with the same text share one. The number is written
// as given, without a check.
std::string QuestionXml(const std::string& text, int correct) {
  return "<id>" + text + "</id><text>" + text +
         "</text><answer1>A</answer1><answer2>B</answer2><answer3>C</answer3><correct>" +
         std::to_string(correct) + "</correct>";
}

}  // namespace lift::test
