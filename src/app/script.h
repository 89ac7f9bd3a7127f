#pragma once
// The headless driver's script language: one command a line, `#` starts a
// comment. The whole script is parsed before the game starts, so a typo fails
// at once instead of after a long run.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/geometry.h"
#include "runtime/value.h"

namespace app {

// Dotted instance names from the root's children; no names is the root itself.
// A name "*" matches any one child: the first, front to back, under which the
// rest of the path resolves.
struct ClipPath {
  std::vector<std::string> names;
  std::string text;  // as written
};

// What a script can read: `PATH.variable`, `PATH@frame`, `PATH@label`, `store.NAME.KEY`.
struct Expr {
  enum class Kind { kVariable, kFrame, kLabel, kStore };
  Kind kind = Kind::kVariable;
  ClipPath path;     // variable, frame, label
  std::string name;  // the variable, or the store
  std::string key;   // the store's key
  std::string text;  // as written
};

enum class Op { kEq, kNe, kLt, kGt, kLe, kGe };

// `EXPR OP VALUE`
struct Condition {
  Expr expr;
  Op op = Op::kEq;
  rt::Value value;
  std::string text;  // as written
};

namespace cmd {
struct Frames {
  long n;
};
struct Until {
  Condition cond;
  long within;
};
struct Click {
  ClipPath path;
};
struct Tap {
  rt::Point at;
};
struct Press {
  ClipPath path;
};
struct Type {
  ClipPath path;
  std::string text;
};
struct KeyBack {};
struct Deactivate {};
struct Activate {};
struct Deal {
  std::vector<int> panels;
};
struct Print {
  std::vector<Expr> exprs;
};
struct Expect {
  Condition cond;
};
struct Set {
  Expr target;
  rt::Value value;
};
struct Shot {
  std::string file;
};
struct Sounds {};
}  // namespace cmd

using Action = std::variant<cmd::Frames, cmd::Until, cmd::Click, cmd::Tap, cmd::Press, cmd::Type,
                            cmd::KeyBack, cmd::Deactivate, cmd::Activate, cmd::Deal, cmd::Print,
                            cmd::Expect, cmd::Set, cmd::Shot, cmd::Sounds>;

struct Command {
  int line = 0;
  Action action;
};

struct Script {
  std::vector<Command> commands;
};

struct ScriptError {
  int line = 0;
  std::string why;
  // "error: line N: why", the form every driver failure is reported in.
  std::string message() const;
};

struct ParsedScript {
  Script script;
  std::optional<ScriptError> error;
  bool ok() const { return !error; }
};

constexpr long kDefaultWithin = 20000;

// One line: an action, nothing (blank or comment), or why it does not parse.
struct ParsedLine {
  std::optional<Action> action;
  std::string error;
};
ParsedLine parse_line(std::string_view line);

// The whole script; stops at the first line that does not parse.
ParsedScript parse_script(std::string_view text);
// Reads FILE, or standard input for "-", and parses it; an unreadable file is
// an error on line 0.
ParsedScript load_script(const std::string& file);

// A path as scripts write it (`panel.p3`, `root`, `footer.*.ok_btn`).
std::optional<ClipPath> parse_path(std::string_view text, std::string& why);

// Values as scripts write them: JSON, or the word `unset`.
std::optional<rt::Value> parse_value(std::string_view text);
// JSON for print; `unset` alone prints as the word, a clip as the text of its path.
std::string format_value(const rt::Value& v);

// Condition text such as "==".
const char* op_text(Op op);
bool holds(const rt::Value& left, Op op, const rt::Value& right);

}  // namespace app
