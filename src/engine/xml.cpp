/*
 * Reads an XML file into a tree of plain nodes and looks nodes up by path. Load parses the bytes
 * with pugixml, turns a parse error into a ContentError, and has Convert copy the result, so the
 * tree outlives the pugixml document. List walks a path by cutting segments off its front with
 * TakeSegment, and Value takes the text of the first match.
 */
#include "engine/xml.h"

#include <algorithm>
#include <charconv>
#include <pugixml.hpp>

#include "engine/assets.h"
#include "engine/content_error.h"

namespace lift {
namespace {

// The nameless document node has depth 0 and its root element depth 1, so an element at depth 64
// still loads and one at 65 throws.
constexpr int kDeepestElement = 64;

// Text on both sides of a child element is joined: `a<b/>c` gives the text "ac" and one child. The
// path serves the error message alone.
XmlNode Convert(const pugi::xml_node& source, const std::string& path, int depth) {
  if (depth > kDeepestElement) throw ContentError(path + ": the elements are nested too deeply");
  XmlNode node{source.name(), {}, {}};
  for (const pugi::xml_node& child : source) {
    if (child.type() == pugi::node_element) {
      node.children.push_back(Convert(child, path, depth + 1));
    } else {
      node.text += child.value();
    }
  }
  return node;
}

/// Removes the first segment from `path` and returns it.
std::string_view TakeSegment(std::string_view& path) {
  const std::string_view segment = path.substr(0, path.find('>'));
  // The last segment has no '>' after it, so its size plus one would pass the end, which
  // remove_prefix does not allow. "a>0" leaves "0", and taking "0" leaves an empty path.
  path.remove_prefix(std::min(segment.size() + 1, path.size()));
  return segment;
}

}  // namespace

XmlNode XmlNode::Load(const std::string& path) {
  const std::string bytes = ReadFile(path);
  pugi::xml_document document;
  // Leaving out pugixml's escape and line-end flags is what keeps the text as written. load_buffer
  // parses a copy, so `bytes` is still intact for counting lines below.
  const auto result =
      document.load_buffer(bytes.data(), bytes.size(), pugi::parse_cdata | pugi::parse_ws_pcdata);
  if (!result) {
    const auto before = std::string_view(bytes).substr(0, result.offset);
    const auto line = std::ranges::count(before, '\n') + 1;
    throw ContentError(path + ", line " + std::to_string(line) + ": " + result.description());
  }
  return Convert(document, path, 0);
}

// The pointers lead into this node's own tree, so they hold only while the tree lives and its
// child lists are unchanged.
std::vector<const XmlNode*> XmlNode::List(std::string_view path) const {
  const std::string_view wanted = TakeSegment(path);
  std::vector<const XmlNode*> matches;
  for (const XmlNode& child : children) {
    if (child.name == wanted) matches.push_back(&child);
  }
  if (path.empty()) return matches;

  const std::string_view digits = TakeSegment(path);
  // from_chars leaves the index alone when it finds no number or one too large. Starting at the
  // size sends both cases to the range check, which returns an empty list.
  std::size_t index = matches.size();
  std::from_chars(digits.begin(), digits.end(), index);
  if (index >= matches.size()) return {};
  return path.empty() ? std::vector{matches[index]} : matches[index]->List(path);
}

// A missing node gives nullopt, while a node without text gives an empty string.
std::optional<std::string> XmlNode::Value(std::string_view path) const {
  const auto nodes = List(path);
  if (nodes.empty()) return std::nullopt;
  return nodes.front()->text;
}

}  // namespace lift
