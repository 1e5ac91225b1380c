#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lift {

/// An XML element. Its text stands exactly as written: white space is kept, no entity is decoded,
/// and CDATA sections give their content. A path alternates names and indexes, as in
/// "texts>0>text", the `text` children of the first `texts` child.
struct XmlNode {
  /// The document in a file: a nameless node whose child is the document element.
  /// Throws a `ContentError` when the file is unreadable or not well-formed.
  static XmlNode Load(const std::string& path);

  /// The nodes at `path`; at most one when it ends in an index.
  std::vector<const XmlNode*> List(std::string_view path) const;
  /// The text of the first node at `path`, if there is one.
  std::optional<std::string> Value(std::string_view path) const;

  std::string name;
  std::string text;
  std::vector<XmlNode> children;
};

}  // namespace lift
