/*
 * Turns a module's text file into a map from step name to alternative moves, cutting each line at
 * '=', then '|', then '>', and taking the hint flags out before the names are read.
 */
#include "playthrough/route.h"

#include <QCoreApplication>
#include <QFile>

namespace lift::test {
namespace {

std::string Field(const QString& text, char separator, int index) {
  return text.section(separator, index, index).trimmed().toStdString();
}

}  // namespace

Route LoadRoute(const std::string& course, const std::string& module) {
  Route route;
  QFile file(QCoreApplication::applicationDirPath() +
             QString::fromStdString("/routes/" + course + '/' + module + ".txt"));
  // A tour asks for no touches and has no file.
  if (!file.open(QIODevice::ReadOnly)) return route;

  while (!file.atEnd()) {
    const QString line = QString::fromUtf8(file.readLine()).section('#', 0, 0).trimmed();
    if (line.isEmpty()) continue;
    // A step that has several lines collects the moves of all of them, in file order.
    auto& moves = route[Field(line, '=', 0)];
    // Section -1 is the text after the last '=', or the whole line when there is none, so a lone
    // "click_door" gives the move {"click_door", ""}.
    for (QString move : line.section('=', -1).split('|')) {
      const bool hinted = !move.contains("!nohint");
      const bool choiceHinted = hinted && !move.contains("!nochoicehint");
      move.remove("!nohint").remove("!nochoicehint");
      moves.push_back({Field(move, '>', 0), Field(move, '>', 1), hinted, choiceHinted});
    }
  }
  return route;
}

}  // namespace lift::test
