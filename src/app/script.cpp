/*
 * Turns script text into typed commands, and values back into text. load_script reads the source,
 * parse_script cuts it into numbered lines, and parse_line strips the comment and hands the first
 * word and its arguments to LineParser, which builds one Action. Helpers report failure with an
 * empty optional and leave the reason in why; LineParser puts the command's name before a helper's
 * reason and parse_script adds the line number. Parsing works on views into the text, so whatever
 * a command keeps is copied into strings.
 */
#include "app/script.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "runtime/clip.h"
#include "runtime/json.h"

namespace app {
namespace {

// Newline is left out because parse_script has already split on it. Carriage return counts as
// space, so a script with CRLF line ends parses the same.
bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
  return s;
}

// A `#` outside a double-quoted string starts a comment.
std::string_view strip_comment(std::string_view line) {
  bool in_string = false;
  for (size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    // The character after a backslash is skipped, so an escaped quote does not close the string.
    // In set store.a.b "x#1" # note, only the part from the second # is cut.
    if (in_string && c == '\\') {
      ++i;
    } else if (c == '"') {
      in_string = !in_string;
    } else if (c == '#' && !in_string) {
      return line.substr(0, i);
    }
  }
  return line;
}

// The first word of s, and what follows it (trimmed).
std::pair<std::string_view, std::string_view> first_word(std::string_view s) {
  s = trim(s);
  size_t end = 0;
  while (end < s.size() && !is_space(s[end])) ++end;
  return {s.substr(0, end), trim(s.substr(end))};
}

// The words are views into s, not copies; until() relies on this to turn a word's address back
// into an offset.
std::vector<std::string_view> words(std::string_view s) {
  std::vector<std::string_view> out;
  while (true) {
    auto [w, rest] = first_word(s);
    if (w.empty()) return out;
    out.push_back(w);
    s = rest;
  }
}

// A count of ticks or a panel number: digits only.
std::optional<long> parse_count(std::string_view s) {
  long n = 0;
  // At most nine digits keeps the value within a 32-bit long, and the test of the first character
  // refuses a minus sign, which from_chars would accept.
  if (s.empty() || s.size() > 9 || s.front() < '0' || s.front() > '9') return std::nullopt;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return n;
}

std::optional<double> parse_number(std::string_view s) {
  double d = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), d);
  // from_chars reads inf and nan as numbers, so finiteness needs its own test. Trailing text, as
  // in 1.5px, fails the comparison with end.
  if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(d)) {
    return std::nullopt;
  }
  return d;
}

// A dot or @ would be taken for a separator, so no name may hold one. A lone * passes as the path
// wildcard; parse_expr refuses it as a variable.
bool valid_name(std::string_view n) {
  if (n.empty()) return false;
  for (char c : n) {
    if (is_space(c) || c == '.' || c == '@') return false;
  }
  return true;
}

std::optional<Expr> parse_expr(std::string_view text, std::string& why) {
  Expr e;
  e.text = std::string(text);
  const std::string_view kStore = "store.";
  // Tested first, so text that begins with this prefix is never read as a clip path. The store
  // name ends at the next dot and the key keeps any further ones: store.save.a.b gives name save
  // and key a.b.
  if (text.substr(0, kStore.size()) == kStore) {
    std::string_view rest = text.substr(kStore.size());
    size_t dot = rest.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == rest.size()) {
      why = "expected store.NAME.KEY, got '" + e.text + "'";
      return std::nullopt;
    }
    e.kind = Expr::Kind::kStore;
    e.name = std::string(rest.substr(0, dot));
    e.key = std::string(rest.substr(dot + 1));
    return e;
  }
  size_t at = text.rfind('@');
  // An @ wins over dots; without one the last dot splits, so panel.p3.x is variable x of panel.p3.
  // A split at 0 leaves no path, so a variable of the root has to be written root.x.
  size_t split = at != std::string_view::npos ? at : text.rfind('.');
  if (split == std::string_view::npos || split == 0) {
    why = "expected PATH.variable, PATH@frame, PATH@label or store.NAME.KEY, got '" + e.text + "'";
    return std::nullopt;
  }
  std::string_view tail = text.substr(split + 1);
  if (at != std::string_view::npos) {
    if (tail != "frame" && tail != "label") {
      why = "expected @frame or @label, got '" + e.text + "'";
      return std::nullopt;
    }
    e.kind = tail == "frame" ? Expr::Kind::kFrame : Expr::Kind::kLabel;
  } else {
    if (!valid_name(tail) || tail == "*") {
      why = "bad variable name in '" + e.text + "'";
      return std::nullopt;
    }
    e.kind = Expr::Kind::kVariable;
    e.name = std::string(tail);
  }
  auto path = parse_path(text.substr(0, split), why);
  if (!path) return std::nullopt;
  e.path = std::move(*path);
  return e;
}

std::optional<Op> parse_op(std::string_view s) {
  static const std::pair<std::string_view, Op> kOps[] = {{"==", Op::kEq}, {"!=", Op::kNe},
                                                         {"<", Op::kLt},  {">", Op::kGt},
                                                         {"<=", Op::kLe}, {">=", Op::kGe}};
  for (auto& [text, op] : kOps) {
    if (s == text) return op;
  }
  return std::nullopt;
}

std::optional<rt::Value> parse_value_or_why(std::string_view text, std::string& why) {
  auto v = parse_value(text);
  if (!v) why = "bad value '" + std::string(text) + "' (JSON or unset)";
  return v;
}

std::optional<Condition> parse_condition(std::string_view text, std::string& why) {
  auto [expr_text, rest] = first_word(text);
  // The value is all that follows the operator, so JSON with spaces in it works. The operator
  // needs space around it: root.x==1 is a single word and is refused.
  auto [op_word, value_text] = first_word(rest);
  if (expr_text.empty() || op_word.empty() || value_text.empty()) {
    why = "expected EXPR OP VALUE";
    return std::nullopt;
  }
  auto expr = parse_expr(expr_text, why);
  if (!expr) return std::nullopt;
  auto op = parse_op(op_word);
  if (!op) {
    why = "unknown comparison '" + std::string(op_word) + "' (== != < > <= >=)";
    return std::nullopt;
  }
  auto value = parse_value_or_why(value_text, why);
  if (!value) return std::nullopt;
  return Condition{std::move(*expr), *op, std::move(*value), std::string(trim(text))};
}

// Parses the arguments of one command; the error names the command.
class LineParser {
 public:
  // Both views point into the line given to parse_line, so the parser must not outlive it. args
  // arrives trimmed.
  LineParser(std::string_view name, std::string_view args) : name_(name), args_(args) {}

  std::optional<Action> parse() {
    if (name_ == "frames") return frames();
    if (name_ == "until") return until();
    if (name_ == "click") return with_path<cmd::Click>();
    if (name_ == "press") return with_path<cmd::Press>();
    if (name_ == "tap") return tap();
    if (name_ == "type") return type();
    if (name_ == "key") return key();
    if (name_ == "deactivate") return bare(cmd::Deactivate{});
    if (name_ == "activate") return bare(cmd::Activate{});
    if (name_ == "sounds") return bare(cmd::Sounds{});
    if (name_ == "deal") return deal();
    if (name_ == "print") return print();
    if (name_ == "expect") return expect();
    if (name_ == "set") return set();
    if (name_ == "shot") return shot();
    return fail("unknown command '" + std::string(name_) + "'");
  }
  std::string why;

 private:
  // The reason must not be empty: parse_script takes an empty error with no action for a blank
  // line and would skip the command silently.
  std::nullopt_t fail(std::string w) {
    why = std::move(w);
    return std::nullopt;
  }
  std::nullopt_t usage(const char* form) { return fail("usage: " + std::string(form)); }
  // Keeps a helper's reason, prefixed with the command.
  std::nullopt_t failed() { return fail(std::string(name_) + ": " + why); }

  std::optional<Action> frames() {
    auto w = words(args_);
    auto n = w.size() == 1 ? parse_count(w[0]) : std::nullopt;
    if (!n) return usage("frames N");
    return cmd::Frames{*n};
  }
  std::optional<Action> until() {
    std::string_view cond_text = args_;
    long within = kDefaultWithin;
    auto w = words(args_);
    // The limit is an optional tail, taken only when the last word is a plain count. until root.x
    // == 3 within 50 gives limit 50 and a condition that ends before within. In until root.s == "a
    // within 5" the last word still carries the quote, so it is no count and the string stays
    // whole.
    if (w.size() >= 2 && w[w.size() - 2] == "within") {
      if (auto n = parse_count(w.back())) {
        within = *n;
        cond_text = args_.substr(0, w[w.size() - 2].data() - args_.data());
      }
    }
    auto cond = parse_condition(cond_text, why);
    if (!cond) return failed();
    return cmd::Until{std::move(*cond), within};
  }
  template <class C>
  std::optional<Action> with_path() {
    auto w = words(args_);
    if (w.size() != 1) return fail("usage: " + std::string(name_) + " PATH");
    auto path = parse_path(w[0], why);
    if (!path) return failed();
    return C{std::move(*path)};
  }
  std::optional<Action> tap() {
    auto w = words(args_);
    auto x = w.size() == 2 ? parse_number(w[0]) : std::nullopt;
    auto y = w.size() == 2 ? parse_number(w[1]) : std::nullopt;
    if (!x || !y) return usage("tap X Y");
    return cmd::Tap{{*x, *y}};
  }
  std::optional<Action> type() {
    auto [path_text, text] = first_word(args_);
    // The text is the rest of the line as written: inner spaces and quotes are kept, and only the
    // ends are trimmed.
    if (path_text.empty() || text.empty()) return usage("type PATH TEXT");
    auto path = parse_path(path_text, why);
    if (!path) return failed();
    return cmd::Type{std::move(*path), std::string(text)};
  }
  std::optional<Action> key() {
    if (args_ != "back") return usage("key back");
    return cmd::KeyBack{};
  }
  std::optional<Action> bare(Action a) {
    if (!args_.empty()) return fail(std::string(name_) + " takes no arguments");
    return a;
  }
  std::optional<Action> deal() {
    cmd::Deal d;
    for (auto w : words(args_)) {
      auto n = parse_count(w);
      if (!n || *n < 1 || *n > 10)
        return fail("deal: panel numbers are 1 to 10, got '" + std::string(w) + "'");
      d.panels.push_back(static_cast<int>(*n));
    }
    if (d.panels.empty()) return usage("deal N N N ...");
    return d;
  }
  std::optional<Action> print() {
    cmd::Print p;
    for (auto w : words(args_)) {
      auto e = parse_expr(w, why);
      if (!e) return failed();
      p.exprs.push_back(std::move(*e));
    }
    if (p.exprs.empty()) return usage("print EXPR ...");
    return p;
  }
  std::optional<Action> expect() {
    auto cond = parse_condition(args_, why);
    if (!cond) return failed();
    return cmd::Expect{std::move(*cond)};
  }
  std::optional<Action> set() {
    auto [target_text, value_text] = first_word(args_);
    if (target_text.empty() || value_text.empty()) return usage("set EXPR VALUE");
    auto target = parse_expr(target_text, why);
    if (!target) return failed();
    // A clip's frame and label can be read by print, expect and until but not assigned, so they
    // are refused before the value is looked at.
    if (target->kind != Expr::Kind::kVariable && target->kind != Expr::Kind::kStore) {
      return fail("set: only PATH.variable or store.NAME.KEY can be set");
    }
    auto value = parse_value_or_why(value_text, why);
    if (!value) return failed();
    return cmd::Set{std::move(*target), std::move(*value)};
  }
  std::optional<Action> shot() {
    if (args_.empty()) return usage("shot FILE");
    return cmd::Shot{std::string(args_)};
  }

  std::string_view name_, args_;
};

// Lists can hold themselves; a deep nest prints as null instead of recursing on.
constexpr int kMaxNesting = 32;

// JSON, except that unset alone prints as the word, a clip as the text of its
// path, and NaN and the infinities as the game's texts of them.
std::string format_nested(const rt::Value& v, int depth) {
  using K = rt::Value::Kind;
  // The outermost value is depth 0, so depths 0 to 32 print and whatever lies at depth 33 becomes
  // null.
  if (depth > kMaxNesting) return "null";
  switch (v.kind()) {
    case K::kUnset:
      return depth == 0 ? "unset" : "null";
    case K::kNumber:
      return std::isfinite(v.to_number()) ? rt::to_json(v) : v.to_text();
    case K::kClip:
      return v.clip() ? rt::to_json(rt::Value(v.clip()->path())) : "null";
    case K::kList: {
      std::string out = "[";
      for (const auto& e : *v.as_list()) {
        if (out.size() > 1) out += ",";
        out += format_nested(e, depth + 1);
      }
      return out + "]";
    }
    case K::kObject: {
      std::string out = "{";
      for (const auto& [k, e] : *v.as_object()) {
        if (out.size() > 1) out += ",";
        out += rt::to_json(rt::Value(k)) + ":" + format_nested(e, depth + 1);
      }
      return out + "}";
    }
    default:
      return rt::to_json(v);
  }
}

}  // namespace

std::optional<ClipPath> parse_path(std::string_view text, std::string& why) {
  ClipPath p{{}, std::string(text)};
  size_t start = 0;
  while (true) {
    size_t dot = text.find('.', start);
    std::string_view seg = text.substr(start, dot == std::string_view::npos ? dot : dot - start);
    // A leading, trailing or doubled dot gives an empty segment, which fails here. For the last
    // segment substr takes npos as the rest of the text.
    if (!valid_name(seg)) {
      why = "bad path '" + std::string(text) + "'";
      return std::nullopt;
    }
    p.names.emplace_back(seg);
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  // A leading `root` names the root itself; the rest starts at its children.
  if (p.names.front() == "root") p.names.erase(p.names.begin());
  // Just the first name is dropped: root alone leaves no names, root.panel leaves panel, and
  // panel.root keeps both.
  return p;
}

std::string ScriptError::message() const {
  return "error: line " + std::to_string(line) + ": " + why;
}

ParsedLine parse_line(std::string_view line) {
  auto [name, args] = first_word(strip_comment(line));
  if (name.empty()) return {};
  LineParser p(name, args);
  ParsedLine out;
  out.action = p.parse();
  if (!out.action) out.error = p.why;
  return out;
}

ParsedScript parse_script(std::string_view text) {
  ParsedScript out;
  int number = 0;
  while (!text.empty()) {
    // Blank and comment lines count too, so the number matches the line in the file.
    ++number;
    size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    auto parsed = parse_line(line);
    if (!parsed.error.empty()) {
      // out still holds the commands before the bad line, so callers must test ok() before they
      // use the script.
      out.error = ScriptError{number, parsed.error};
      return out;
    }
    if (parsed.action) out.script.commands.push_back({number, std::move(*parsed.action)});
  }
  return out;
}

ParsedScript load_script(const std::string& file) {
  std::string text;
  bool read = false;
  // With an error code is_directory does not throw; for a missing file it gives false, the open
  // below fails, and read stays false.
  std::error_code ec;
  if (file == "-") {
    text.assign(std::istreambuf_iterator<char>(std::cin), {});
    read = !std::cin.bad();
  } else if (std::filesystem::is_directory(file, ec)) {
    ParsedScript out;
    out.error = ScriptError{0, "cannot read " + file + ": it is a folder"};
    return out;
  } else if (std::ifstream in(file, std::ios::binary); in) {
    std::ostringstream buf;
    // An empty file sets the fail bit of buf, not of in, so it still counts as read and gives a
    // script with no commands.
    buf << in.rdbuf();
    text = buf.str();
    read = !in.bad();
  }
  if (!read) {
    ParsedScript out;
    out.error = ScriptError{0, "cannot read " + file};
    return out;
  }
  return parse_script(text);
}

std::optional<rt::Value> parse_value(std::string_view text) {
  text = trim(text);
  // Tested before JSON, which has no such word; in quotes, "unset" is an ordinary string.
  if (text == "unset") return rt::Value();
  return rt::parse_json(text);
}

std::string format_value(const rt::Value& v) { return format_nested(v, 0); }

const char* op_text(Op op) {
  switch (op) {
    case Op::kEq:
      return "==";
    case Op::kNe:
      return "!=";
    case Op::kLt:
      return "<";
    case Op::kGt:
      return ">";
    case Op::kLe:
      return "<=";
    case Op::kGe:
      return ">=";
  }
  return "?";
}

// The ordering comes from rt::Value's own operators. kNe is the negation of ==, so exactly one of
// kEq and kNe holds for a pair of values.
bool holds(const rt::Value& left, Op op, const rt::Value& right) {
  switch (op) {
    case Op::kEq:
      return left == right;
    case Op::kNe:
      return !(left == right);
    case Op::kLt:
      return left < right;
    case Op::kGt:
      return left > right;
    case Op::kLe:
      return left <= right;
    case Op::kGe:
      return left >= right;
  }
  return false;
}

}  // namespace app
