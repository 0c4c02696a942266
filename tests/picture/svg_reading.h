// Reading the wheel's SVG back for the tests: its elements with their
// attributes and text, and the box each text takes on the page.
#pragma once

#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// One start tag as Elements reads it; the group fields are copied from the innermost open <g> when
// the element is read.
struct Element {
  std::string tag;
  std::map<std::string, std::string> attributes;
  std::string text;        // the text up to the element's end tag, unescaped
  std::string group;       // class of the <g> it stands in ("" at the top)
  std::string groupTitle;  // that group's <title>
  std::map<std::string, std::string> groupAttributes;
  // Returns NaN when the attribute is absent, so any comparison with it is false; text that is not
  // a number makes std::stod throw.
  double Number(const std::string& name) const {
    const auto it = attributes.find(name);
    return it == attributes.end() ? NAN : std::stod(it->second);
  }
};

// Only amp, lt, gt and quot are named; every other entity between '&' and ';', such as &#39;,
// becomes an apostrophe.
inline std::string Unescaped(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '&') {
      out += text[i];
      continue;
    }
    const std::size_t end = text.find(';', i);
    const std::string_view entity = text.substr(i + 1, end - i - 1);
    out += entity == "amp"    ? "&"
           : entity == "lt"   ? "<"
           : entity == "gt"   ? ">"
           : entity == "quot" ? "\""
                              : "'";
    i = end;
  }
  return out;
}

// Every element of the document, in order, with the group it is in.
inline std::vector<Element> Elements(const std::string& svg) {
  std::vector<Element> elements;
  std::vector<Element> groups;
  std::size_t at = 0;
  while ((at = svg.find('<', at)) != std::string::npos) {
    // Closing a group pops it, so later elements take the enclosing group's class and title.
    if (svg.compare(at, 4, "</g>") == 0) {
      if (!groups.empty()) groups.pop_back();
      at += 4;
      continue;
    }
    // Other end tags, the XML declaration and comments are stepped over one character at a time
    // and never become elements.
    if (svg[at + 1] == '/' || svg[at + 1] == '?' || svg[at + 1] == '!') {
      ++at;
      continue;
    }
    const std::size_t close = svg.find('>', at);
    const std::string_view head(svg.data() + at + 1, close - at - 1);
    Element element;
    // The tag ends at the first blank or slash; each attribute's name runs back from '="' to the
    // last blank before it.
    std::size_t i = head.find_first_of(" /");
    element.tag = std::string(head.substr(0, i));
    while (i != std::string_view::npos && i < head.size()) {
      const std::size_t eq = head.find("=\"", i);
      if (eq == std::string_view::npos) break;
      std::size_t nameStart = head.find_last_of(' ', eq) + 1;
      const std::size_t valueEnd = head.find('"', eq + 2);
      element.attributes[std::string(head.substr(nameStart, eq - nameStart))] =
          Unescaped(head.substr(eq + 2, valueEnd - eq - 2));
      i = valueEnd + 1;
    }
    const bool empty = head.ends_with("/");
    // Text is read only for elements with an end tag; <g> and <svg> hold other elements, so they
    // keep none.
    if (!empty && element.tag != "g" && element.tag != "svg") {
      const std::size_t end = svg.find("</" + element.tag + ">", close);
      element.text = Unescaped(std::string_view(svg).substr(close + 1, end - close - 1));
    }
    if (!groups.empty()) {
      element.group = groups.back().attributes["class"];
      element.groupAttributes = groups.back().attributes;
      element.groupTitle = groups.back().text;
    }
    // This runs after the title copied its group's fields, so the <title> itself sees the earlier
    // title, while its later siblings see the new one.
    if (element.tag == "title" && !groups.empty()) groups.back().text = element.text;
    // A self-closing <g> has no </g> to pop it, so only open groups are pushed.
    if (element.tag == "g" && !empty) groups.push_back(element);
    elements.push_back(element);
    at = close + 1;
  }
  return elements;
}

// The box a text takes: generous widths per character of DejaVu Sans (the
// first font named), the full font size high about the letters' middle.
struct Box {
  double left, top, right, bottom;
  std::string what;
};

// Advances in ems of the font size: "10°" is 0.64 + 0.64 + 0.42 = 1.70; U+FE0E, a variation
// selector, takes no width.
inline double Advance(char32_t c) {
  if (c == 0xFE0E) return 0;
  if (c >= 0x2600 && c <= 0x26FF) return 1.0;
  if (c >= '0' && c <= '9') return 0.64;
  if (c == 0xB0) return 0.42;
  if (c == 0x2032 || c == '\'') return 0.3;
  if (c == ' ') return 0.33;
  if (c >= 'A' && c <= 'Z') return 0.76;
  return 0.66;
}

// The code point comes from the lead byte's length, then width = sum of advances × font size, ×
// 1.1 with any font-weight. "10°" at size 20, x 100, y 50, start anchor: width 34, left 100, right
// 134, middle 43, top 33, bottom 53.
inline Box TextBox(const Element& text) {
  const double size = text.Number("font-size");
  double width = 0;
  const std::string& s = text.text;
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    char32_t code = length == 1 ? c : c & (0x3F >> (length - 1));
    for (int k = 1; k < length; ++k) code = (code << 6) | (s[i + k] & 0x3F);
    width += Advance(code);
    i += length;
  }
  width *= size * (text.attributes.count("font-weight") ? 1.1 : 1.0);
  const double x = text.Number("x");
  const double middle = text.Number("y") - 0.35 * size;
  const auto anchor = text.attributes.find("text-anchor");
  const std::string how = anchor == text.attributes.end() ? "start" : anchor->second;
  const double left = how == "middle" ? x - width / 2 : how == "end" ? x - width : x;
  return {left, middle - size / 2, left + width, middle + size / 2,
          text.attributes.at("class") + " '" + s + "'"};
}

// Boxes must overlap by more than `slack` on both axes: a.right 134 and b.left 133.6 give 134.1 <
// 134, false, so they do not overlap.
inline bool Overlap(const Box& a, const Box& b, double slack = 0.5) {
  return a.left + slack < b.right && b.left + slack < a.right && a.top + slack < b.bottom &&
         b.top + slack < a.bottom;
}
