// The driver's script language, parsed without running anything.

#include "app/script.h"

#include <gtest/gtest.h>

#include "support/clip_kit.h"

namespace {

using app::Action;
using app::Expr;
using app::Op;
namespace cmd = app::cmd;

// Both checks are non-fatal, so a bad line is reported with its text and the test goes on. With no
// action the fallback is a Sounds, and a caller's std::get for another command then throws
// std::bad_variant_access, which fails that test instead of reading a wrong value.
Action parse_ok(const std::string& line) {
  auto p = app::parse_line(line);
  EXPECT_TRUE(p.error.empty()) << line << ": " << p.error;
  EXPECT_TRUE(p.action.has_value()) << line;
  return p.action.value_or(cmd::Sounds{});
}

TEST(ScriptParse, EachCommandTakesItsArguments) {
  EXPECT_EQ(std::get<cmd::Frames>(parse_ok("frames 30")).n, 30);
  EXPECT_EQ(std::get<cmd::Frames>(parse_ok("  frames\t0  ")).n, 0);

  // The compared value is JSON, so a text needs its quotes in the script. The parsed value holds
  // the bare text, and the trailing within clause is split off before the value is read.
  auto until = std::get<cmd::Until>(parse_ok("until walker@label == \"idle\" within 40"));
  EXPECT_EQ(until.within, 40);
  EXPECT_EQ(until.cond.expr.kind, Expr::Kind::kLabel);
  EXPECT_EQ(*until.cond.value.text(), "idle");
  EXPECT_EQ(std::get<cmd::Until>(parse_ok("until root.m3 >= 2")).within, app::kDefaultWithin);
  // "within" inside the value is the value's.
  auto quoted = std::get<cmd::Until>(parse_ok("until root.s == \"go within 5\""));
  EXPECT_EQ(*quoted.cond.value.text(), "go within 5");
  EXPECT_EQ(quoted.within, app::kDefaultWithin);

  EXPECT_EQ(std::get<cmd::Click>(parse_ok("click panel.p3")).path.names,
            (std::vector<std::string>{"panel", "p3"}));
  // The parser keeps * as an ordinary path segment and resolves nothing.
  EXPECT_EQ(std::get<cmd::Press>(parse_ok("press footer.*.ok_btn")).path.names,
            (std::vector<std::string>{"footer", "*", "ok_btn"}));
  // The word root adds no segment: alone it gives an empty path, and in front of other names it is
  // dropped.
  EXPECT_TRUE(std::get<cmd::Click>(parse_ok("click root")).path.names.empty());

  auto tap = std::get<cmd::Tap>(parse_ok("tap 240 -12.5"));
  EXPECT_EQ(tap.at, (rt::Point{240, -12.5}));

  // The text runs to the end of the line: blanks around it are trimmed, those between its words
  // stay.
  auto type = std::get<cmd::Type>(parse_ok("type name_field  hello world  "));
  EXPECT_EQ(type.text, "hello world");
  EXPECT_EQ(type.path.text, "name_field");

  EXPECT_TRUE(std::holds_alternative<cmd::KeyBack>(parse_ok("key back")));
  EXPECT_TRUE(std::holds_alternative<cmd::Deactivate>(parse_ok("deactivate")));
  EXPECT_TRUE(std::holds_alternative<cmd::Activate>(parse_ok("activate")));
  EXPECT_TRUE(std::holds_alternative<cmd::Sounds>(parse_ok("sounds")));
  EXPECT_EQ(std::get<cmd::Deal>(parse_ok("deal 1 10 4")).panels, (std::vector<int>{1, 10, 4}));
  // The file name takes the rest of the line, so it may hold blanks without quotes.
  EXPECT_EQ(std::get<cmd::Shot>(parse_ok("shot out/title 1.jpg")).file, "out/title 1.jpg");

  // The size is asserted because the indexing below would be out of bounds on a shorter list. In a
  // store expression the first dot after the store's name ends that name and later dots belong to
  // the key: store.prefs.vol.x is store prefs, key vol.x.
  auto print = std::get<cmd::Print>(parse_ok("print root.m3 walker@frame store.prefs.vol.x"));
  ASSERT_EQ(print.exprs.size(), 3u);
  EXPECT_EQ(print.exprs[1].kind, Expr::Kind::kFrame);
  EXPECT_EQ(print.exprs[2].kind, Expr::Kind::kStore);
  EXPECT_EQ(print.exprs[2].name, "prefs");
  EXPECT_EQ(print.exprs[2].key, "vol.x");

  // The value is read as one piece of JSON, so the blanks after its commas do not split it. The
  // last segment of the target is the variable, what stands before it the path.
  auto set = std::get<cmd::Set>(parse_ok("set root.list [1, \"a\", true, null]"));
  EXPECT_EQ(set.target.name, "list");
  EXPECT_TRUE(set.target.path.names.empty());
  ASSERT_TRUE(set.value.is_list());
  EXPECT_EQ(set.value.as_list()->size(), 4u);
  // unset is a word of the script language beside JSON, and it differs from null.
  EXPECT_TRUE(std::get<cmd::Set>(parse_ok("set store.s.k unset")).value.is_unset());
}

TEST(ScriptParse, ExpectTakesEveryComparison) {
  const std::pair<const char*, Op> cases[] = {{"==", Op::kEq}, {"!=", Op::kNe}, {"<", Op::kLt},
                                              {">", Op::kGt},  {"<=", Op::kLe}, {">=", Op::kGe}};
  for (auto [text, op] : cases) {
    // The two-character signs must be taken whole: reading <= as < would leave "= 3" as the value.
    // In root.a.b the variable is b and the path holds just a.
    auto e = std::get<cmd::Expect>(parse_ok(std::string("expect root.a.b ") + text + " 3"));
    EXPECT_EQ(e.cond.op, op) << text;
    EXPECT_EQ(e.cond.expr.path.names, std::vector<std::string>{"a"});
    EXPECT_EQ(e.cond.expr.name, "b");
    EXPECT_EQ(e.cond.value.to_number(), 3);
  }
}

// An empty result has neither action nor error, so callers must check both before they treat a
// line as a command or a failure.
TEST(ScriptParse, CommentsAndBlankLinesAreNothing) {
  for (const char* line : {"", "   ", "# a note", "   # indented note", "\t"}) {
    auto p = app::parse_line(line);
    EXPECT_FALSE(p.action.has_value()) << line;
    EXPECT_TRUE(p.error.empty()) << line;
  }
  EXPECT_EQ(std::get<cmd::Frames>(parse_ok("frames 3 # then look")).n, 3);
  // A # inside a JSON text is the text's.
  auto set = std::get<cmd::Set>(parse_ok("set root.t \"a # b \\\" # c\" # note"));
  EXPECT_EQ(*set.value.text(), "a # b \" # c");
}

TEST(ScriptParse, MalformedLinesSayWhy) {
  // Each reason is a part of the message, not the whole of it. A within without a number is not
  // taken as a clause: it stays in the value, and "1 within" is no JSON. A * may stand inside a
  // path but not as the variable's name.
  const std::pair<const char*, const char*> cases[] = {
      {"jump 3", "unknown command 'jump'"},
      {"frames", "usage: frames N"},
      {"frames -1", "usage: frames N"},
      {"frames 2.5", "usage: frames N"},
      {"frames 3 4", "usage: frames N"},
      {"until root.a == 1 within", "bad value"},
      {"until root.a 1", "expected EXPR OP VALUE"},
      {"until root.a =< 1", "unknown comparison '=<'"},
      {"click", "usage: click PATH"},
      {"click a b", "usage: click PATH"},
      {"click a..b", "bad path"},
      {"press .a", "bad path"},
      {"tap 10", "usage: tap X Y"},
      {"tap ten 10", "usage: tap X Y"},
      {"type name_field", "usage: type PATH TEXT"},
      {"key home", "usage: key back"},
      {"deactivate now", "takes no arguments"},
      {"sounds all", "takes no arguments"},
      {"deal", "usage: deal"},
      {"deal 0", "panel numbers are 1 to 10"},
      {"deal 3 11", "panel numbers are 1 to 10"},
      {"print", "usage: print EXPR"},
      {"print root", "expected PATH.variable"},
      {"print counter", "expected PATH.variable"},
      {"print walker@frames", "expected @frame or @label"},
      {"print store.prefs", "expected store.NAME.KEY"},
      {"print store.prefs.", "expected store.NAME.KEY"},
      {"print root.*", "bad variable name"},
      {"expect root.a == abc", "bad value 'abc'"},
      {"expect root.a ==", "expected EXPR OP VALUE"},
      {"expect root.a == [1,", "bad value"},
      {"set root.a", "usage: set EXPR VALUE"},
      {"set walker@frame 3", "only PATH.variable or store.NAME.KEY"},
      {"set root.a 1 2", "bad value"},
      {"shot", "usage: shot FILE"},
  };
  for (auto [line, why] : cases) {
    auto p = app::parse_line(line);
    EXPECT_FALSE(p.action.has_value()) << line;
    EXPECT_NE(p.error.find(why), std::string::npos) << line << " gave: " << p.error;
  }
}

TEST(ScriptParse, ScriptStopsAtTheFirstBadLineWithItsNumber) {
  auto ok = app::parse_script("# setup\nframes 2\n\nprint root.a\r\n");
  ASSERT_TRUE(ok.ok());
  ASSERT_EQ(ok.script.commands.size(), 2u);
  EXPECT_EQ(ok.script.commands[0].line, 2);
  EXPECT_EQ(ok.script.commands[1].line, 4);

  auto bad = app::parse_script("frames 2\n# fine\nfrobnicate\nframes x\n");
  ASSERT_FALSE(bad.ok());
  EXPECT_EQ(bad.error->line, 3);
  EXPECT_EQ(bad.error->message(), "error: line 3: unknown command 'frobnicate'");
}

TEST(ScriptParse, UnreadableFileIsLineZero) {
  // Real lines count from 1, so 0 marks an error that belongs to the file as a whole.
  auto p = app::load_script("/nonexistent/dir/x.script");
  ASSERT_FALSE(p.ok());
  EXPECT_EQ(p.error->message(), "error: line 0: cannot read /nonexistent/dir/x.script");
}

TEST(ScriptValues, ReadJsonOrUnsetAndPrintJson) {
  // Printing normalises: -2e3 comes back as -2000, blanks between elements go, and an object's
  // keys come out sorted, b and a as a and b. Text beyond ASCII is printed as it is, not escaped.
  const std::pair<const char*, const char*> round_trips[] = {
      {"3", "3"},
      {"0.5", "0.5"},
      {"-2e3", "-2000"},
      {"\"text\"", "\"text\""},
      {"\"日本\"", "\"日本\""},
      {"true", "true"},
      {"null", "null"},
      {"unset", "unset"},
      {"[1, \"a\", [false]]", "[1,\"a\",[false]]"},
      {"{\"b\": 1, \"a\": null}", "{\"a\":null,\"b\":1}"},
  };
  for (auto [in, out] : round_trips) {
    auto v = app::parse_value(in);
    ASSERT_TRUE(v.has_value()) << in;
    EXPECT_EQ(app::format_value(*v), out) << in;
  }
  // A value must use up its whole input, so "1 2" fails, and the word unset is case-sensitive.
  for (const char* bad : {"", "abc", "'x'", "[1,", "1 2", "Unset"}) {
    EXPECT_FALSE(app::parse_value(bad).has_value()) << bad;
  }
  EXPECT_EQ(app::format_value(rt::Value(std::nan(""))), "NaN");
  // An unset value prints as unset on its own but as null inside a list, which keeps the list
  // valid JSON.
  EXPECT_EQ(app::format_value(rt::Value::list({rt::Value()})), "[null]");
}

TEST(ScriptValues, ClipPrintsAsItsPath) {
  testkit::ClipKit kit;
  auto& root_table = kit.define("r", 1);
  root_table.children = {{"panel", "p", 1, 1, {}}};
  kit.define("p", 1).children = {{"p3", "q", 1, 1, {}}};
  kit.define("q", 1);
  rt::Clip* root = kit.root("r");
  rt::Clip* p3 = root->child("panel").get()->child("p3").get();
  ASSERT_NE(p3, nullptr);
  // A clip prints as a quoted path that leaves the root out. The root has no path of its own and
  // prints as "root".
  EXPECT_EQ(app::format_value(rt::Value(rt::ClipRef(p3))), "\"panel.p3\"");
  EXPECT_EQ(app::format_value(rt::Value(rt::ClipRef(root))), "\"root\"");
}

TEST(ScriptValues, ComparisonsFollowTheLooseRules) {
  struct Case {
    rt::Value left;
    Op op;
    rt::Value right;
    bool holds;
  };
  // A number equals the text that reads as that number. Unset equals null but not 0, and it is not
  // below 1 either. Two texts are compared as texts.
  const Case cases[] = {
      {3, Op::kEq, "3", true},         {rt::Value(), Op::kEq, rt::Value::null(), true},
      {rt::Value(), Op::kNe, 0, true}, {2, Op::kLt, 3, true},
      {3, Op::kLe, 3, true},           {3, Op::kGe, 4, false},
      {"b", Op::kGt, "a", true},       {rt::Value(), Op::kLt, 1, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(app::holds(c.left, c.op, c.right), c.holds)
        << app::format_value(c.left) << " " << app::op_text(c.op) << " "
        << app::format_value(c.right);
  }
}

}  // namespace
