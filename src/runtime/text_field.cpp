/*
 * Draws a text in its box and, for an input field, edits the end of that text as UTF-8. Typed
 * bytes are decoded one character at a time to test them against the filter, then appended as they
 * came. Typing and backspace change a copy and store it through set_text.
 */
#include "runtime/text_field.h"

#include <algorithm>

namespace rt {

namespace {

constexpr Color kFieldFill = Color::hex(0xf4f4f4);
constexpr Color kFieldBorder = Color::hex(0x7a7a7a);
constexpr double kFieldInset = 4;

bool continuation(unsigned char b) { return (b & 0xc0) == 0x80; }

// One character of utf8 from at; advances at. U+FFFD for a malformed sequence.
char32_t next_char(const std::string& s, size_t& at) {
  const auto lead = static_cast<unsigned char>(s[at++]);
  int extra = lead < 0x80             ? 0
              : (lead & 0xe0) == 0xc0 ? 1
              : (lead & 0xf0) == 0xe0 ? 2
              : (lead & 0xf8) == 0xf0 ? 3
                                      : -1;
  if (extra < 0) return 0xfffd;
  // Drops the length bits of the lead byte: with two bytes to follow, the mask is 0x3f >> 2 =
  // 0x0f.
  char32_t ch = extra == 0 ? lead : lead & (0x3f >> extra);
  for (int i = 0; i < extra; ++i) {
    // The byte that breaks a sequence is not consumed, so the next call reads it as a start.
    if (at >= s.size() || !continuation(static_cast<unsigned char>(s[at]))) return 0xfffd;
    ch = ch << 6 | (static_cast<unsigned char>(s[at++]) & 0x3f);
  }
  return ch;
}

size_t count_chars(const std::string& s) {
  size_t n = 0;
  for (char b : s) n += !continuation(static_cast<unsigned char>(b));
  return n;
}

}  // namespace

TextField::TextField() = default;

TextField::TextField(std::string text, Rect box, TextStyle style)
    : text_(std::move(text)), box_(box), style_(style) {}

void TextField::draw(Canvas& c) const { c.text(text_, box_, style_); }

InputField::InputField(std::string filter, size_t max_chars)
    : filter_(std::move(filter)), max_chars_(max_chars) {}

// The filter is a list of ASCII characters and ranges "a-z"; a '-' first or
// last stands for itself.
bool InputField::accepts(char32_t ch) const {
  if (filter_.empty()) return true;
  for (size_t i = 0; i < filter_.size(); ++i) {
    const auto lo = static_cast<unsigned char>(filter_[i]);
    // For "a-z" the index jumps to the z; in "a-" nothing follows the dash, so both characters
    // stand alone.
    if (i + 2 < filter_.size() && filter_[i + 1] == '-') {
      const auto hi = static_cast<unsigned char>(filter_[i + 2]);
      if (ch >= lo && ch <= hi) return true;
      i += 2;
    } else if (ch == lo) {
      return true;
    }
  }
  return false;
}

void InputField::type(const std::string& utf8) {
  std::string t = text();
  size_t chars = count_chars(t);
  for (size_t at = 0; at < utf8.size();) {
    const size_t from = at;
    const char32_t ch = next_char(utf8, at);
    // The limit counts characters, not bytes, and 0 means none.
    if (max_chars_ != 0 && chars >= max_chars_) break;
    // A refused character is skipped, not the rest: with "0-9", typing "1a2" adds "12".
    if (ch == 0xfffd || !accepts(ch)) continue;
    t.append(utf8, from, at - from);
    ++chars;
  }
  set_text(std::move(t));
}

void InputField::backspace() {
  std::string t = text();
  if (t.empty()) return;
  size_t end = t.size() - 1;
  while (end > 0 && continuation(static_cast<unsigned char>(t[end]))) --end;
  // Cuts from the lead byte, so a character of several bytes goes whole.
  t.erase(end);
  set_text(std::move(t));
}

void InputField::draw(Canvas& c) const {
  const Rect& b = box();
  c.rect(b.x, b.y, b.w, b.h);
  c.fill(kFieldFill, true);
  c.stroke(kFieldBorder, 1);
  // The text sits a little in from the border, centred on the line.
  const Rect line = c.measure_text(text().empty() ? "0" : text(), style());
  // A line taller than the box starts at its top edge, not above it.
  c.text(text(),
         {b.x + kFieldInset, b.y + std::max(0.0, (b.h - line.h) / 2), b.w - 2 * kFieldInset, b.h},
         style());
}

}  // namespace rt
