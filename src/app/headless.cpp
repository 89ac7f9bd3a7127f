// The headless driver: runs a parsed script against the stage on a virtual
// clock. Every tick is one call of Stage::tick, so a run depends only on its
// script, its seed and its replies.

#include <functional>
#include <iostream>

#include "app/script.h"
#include "app/session.h"
#include "runtime/clip.h"
#include "runtime/text_field.h"

namespace app {
namespace {

// A release no clip can take: `press` lifts its finger here.
constexpr rt::Point kOffEveryClip{-1e7, -1e7};

// How a command ended. kExited is a success even when commands remain; kFailed goes with a reason
// in why_.
enum class Step { kNext, kExited, kFailed };

// Runs commands one by one. Each command type has its own perform overload, picked by std::visit,
// so a new type does not compile until it has one.
class Driver {
 public:
  explicit Driver(Session& s) : s_(s) {}

  int run(const Script& script) {
    for (const auto& c : script.commands) {
      Step step = std::visit([this](const auto& a) { return perform(a); }, c.action);
      // Flushed after every command, so a reader on a pipe sees its output at once and ahead of
      // any error line that follows.
      std::cout.flush();
      if (step == Step::kExited) {
        std::cout << "exit\n" << std::flush;
        return 0;
      }
      // The message carries the command's script line. Exit code 3 marks a failed command; 2 is
      // kept for a script that does not load.
      if (step == Step::kFailed) {
        std::cerr << ScriptError{c.line, why_}.message() << '\n';
        return 3;
      }
    }
    return 0;
  }

 private:
  Step fail(std::string why) {
    why_ = std::move(why);
    return Step::kFailed;
  }

  // One tick; true when the game asked to quit during it.
  bool tick() {
    // With a network that is not live, the wait comes before the tick, so real time spent on a
    // reply does not change which tick sees it.
    if (!s_.options.network_live && s_.hooks.wait_network) s_.hooks.wait_network();
    s_.stage->tick();
    return s_.exit_requested;
  }
  Step ticks(long n) {
    for (long i = 0; i < n; ++i) {
      if (tick()) return Step::kExited;
    }
    return Step::kNext;
  }
  // Ticks until done() holds, checking before the first tick and after each.
  // A wait that cannot come true any more ends at once with `hopeless`'s reason.
  Step wait_for(const std::function<bool()>& done, long within, const std::string& what,
                const std::function<std::string()>& detail = {},
                const std::function<std::optional<std::string>()>& hopeless = {}) {
    // With within = 3 the condition is checked four times around three ticks. done() is asked
    // before hopeless, so a condition that already holds wins over a reason to give up.
    for (long i = 0;; ++i) {
      if (done()) return Step::kNext;
      if (hopeless) {
        if (auto why = hopeless()) return fail(*why);
      }
      if (i == within) break;
      if (tick()) return Step::kExited;
    }
    std::string why = what + " did not hold within " + std::to_string(within) + " frames";
    if (detail) why += " (" + detail() + ")";
    return fail(why);
  }

  // Walks the names from index i and returns c itself when none are left. A "*" tries each child
  // from last to first and backs out of those where the rest of the path fails; a plain name
  // follows only the one clip child() returns.
  rt::Clip* resolve_from(rt::Clip* c, const std::vector<std::string>& names, size_t i) const {
    if (i == names.size()) return c;
    if (names[i] == "*") {
      const auto& kids = c->children();
      for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        if (rt::Clip* found = resolve_from(it->get(), names, i + 1)) return found;
      }
      return nullptr;
    }
    rt::Clip* next = c->child(names[i]).get();
    return next ? resolve_from(next, names, i + 1) : nullptr;
  }
  // A path without names is the root itself. why gets the whole path, not the step at which it
  // broke off.
  rt::Clip* resolve(const ClipPath& p, std::string& why) const {
    rt::Clip* root = s_.stage->root();
    rt::Clip* c = root ? resolve_from(root, p.names, 0) : nullptr;
    if (!c) why = "no clip at " + p.text;
    return c;
  }

  // nullopt means the expression could not be evaluated, with the reason in why. A store key that
  // is absent is no failure: it reads as a default Value.
  std::optional<rt::Value> eval(const Expr& e, std::string& why) const {
    if (e.kind == Expr::Kind::kStore) {
      if (!s_.hooks.store_get) {
        why = "store is not available";
        return std::nullopt;
      }
      return s_.hooks.store_get(e.name, e.key).value_or(rt::Value());
    }
    rt::Clip* c = resolve(e.path, why);
    if (!c) return std::nullopt;
    switch (e.kind) {
      case Expr::Kind::kFrame:
        return rt::Value(c->current_frame());
      case Expr::Kind::kLabel: {
        std::string label = c->current_label();
        return label.empty() ? rt::Value::null() : rt::Value(label);
      }
      default:
        break;
    }
    // A text field shows its text as `text` unless the clip binds a variable of that name.
    auto* field = rt::as<rt::TextField>(c);
    if (field && e.name == "text" && !c->has_var("text")) return rt::Value(field->text());
    return c->get(e.name);
  }

  // Posts a tap at the centre of the clip at the path, then the tick that delivers it.
  Step tap_clip(const ClipPath& p, bool release_there) {
    std::string why;
    rt::Clip* c = resolve(p, why);
    if (!c) return fail(why);
    auto bounds = c->global_bounds();
    if (!bounds) return fail(p.text + " has nothing to tap (no bounds)");
    if (release_there) {
      s_.stage->post_tap(bounds->centre());
    } else {
      s_.stage->post({rt::InputKind::kPress, bounds->centre()});
      s_.stage->post({rt::InputKind::kRelease, kOffEveryClip});
    }
    return tick() ? Step::kExited : Step::kNext;
  }
  Step post_and_tick(rt::InputKind kind) {
    s_.stage->post({kind, {}});
    return tick() ? Step::kExited : Step::kNext;
  }

  Step perform(const cmd::Frames& f) { return ticks(f.n); }
  Step perform(const cmd::Until& u) {
    std::string last_why;
    // A path that does not resolve counts as not yet true, so until can wait for a clip that has
    // still to appear. last_why holds either that reason or the last value seen, for the timeout
    // message.
    auto done = [&] {
      auto v = eval(u.cond.expr, last_why);
      if (v) last_why = u.cond.expr.text + "=" + format_value(*v);
      return v && holds(*v, u.cond.op, u.cond.value);
    };
    return wait_for(done, u.within, "until " + u.cond.text, [&] { return last_why; });
  }
  Step perform(const cmd::Click& c) { return tap_clip(c.path, true); }
  Step perform(const cmd::Press& p) { return tap_clip(p.path, false); }
  Step perform(const cmd::Tap& t) {
    s_.stage->post_tap(t.at);
    return tick() ? Step::kExited : Step::kNext;
  }
  // As a person types: a tap on the field, then the keys to whatever took the focus.
  Step perform(const cmd::Type& t) {
    std::string why;
    rt::Clip* c = resolve(t.path, why);
    if (!c) return fail(why);
    if (!rt::as<rt::InputField>(c)) return fail(t.path.text + " is not an input field");
    // The tap runs a tick, which may remove the field; the weak reference shows that, where the
    // raw pointer would dangle.
    rt::ClipRef field(c);
    if (Step step = tap_clip(t.path, true); step != Step::kNext) return step;
    if (!field.get() || s_.stage->focused() != field.get())
      return fail(t.path.text + " did not take the focus: something in front took the tap");
    // No tick follows the typing; the next command that ticks is the first to run the game with
    // the new text.
    s_.stage->type_text(t.text);
    return Step::kNext;
  }
  Step perform(const cmd::KeyBack&) { return post_and_tick(rt::InputKind::kBack); }
  Step perform(const cmd::Deactivate&) { return post_and_tick(rt::InputKind::kDeactivate); }
  Step perform(const cmd::Activate&) { return post_and_tick(rt::InputKind::kActivate); }
  // For each panel in order: wait until it is ready, tap it, wait for the turn to end; after the
  // last one, wait for the score. Each wait has its own limit of kDefaultWithin ticks, so the
  // limits add up.
  Step perform(const cmd::Deal& d) {
    const auto& h = s_.hooks;
    if (!h.panel_ready || !h.panel_path || !h.turn_over || !h.scored) {
      return fail("deal is not available");
    }
    auto no_tray = [&]() -> std::optional<std::string> {
      // Without a tray_coming hook this gives no reason, and the wait runs to its full limit.
      if (!h.tray_coming || h.tray_coming()) return std::nullopt;
      rt::Clip* root = s_.stage->root();
      std::string label = root ? root->current_label() : std::string();
      return "deal: no tray on this screen (root@label=" + format_value(rt::Value(label)) + ")";
    };
    for (int n : d.panels) {
      std::string panel = "deal: panel " + std::to_string(n);
      Step step =
          wait_for([&] { return h.panel_ready(n); }, kDefaultWithin, panel + " ready", {}, no_tray);
      if (step != Step::kNext) return step;
      std::string why;
      auto path = parse_path(h.panel_path(n), why);
      if (!path) return fail(panel + ": " + why);
      step = tap_clip(*path, true);
      if (step != Step::kNext) return step;
      step = wait_for(h.turn_over, kDefaultWithin, panel + " turn over");
      if (step != Step::kNext) return step;
    }
    return wait_for(h.scored, kDefaultWithin, "deal: scored");
  }
  Step perform(const cmd::Print& p) {
    // Output is gathered first, so if one expression fails none of the command's lines are
    // printed.
    std::string out, why;
    for (const auto& e : p.exprs) {
      auto v = eval(e, why);
      if (!v) return fail(why);
      out += e.text + "=" + format_value(*v) + "\n";
    }
    std::cout << out;
    return Step::kNext;
  }
  Step perform(const cmd::Expect& x) {
    std::string why;
    auto v = eval(x.cond.expr, why);
    // Checks once, without a tick: unlike until, a clip that is missing now fails the script.
    if (!v) return fail(why);
    if (!holds(*v, x.cond.op, x.cond.value)) {
      return fail("expect " + x.cond.text + ": " + x.cond.expr.text + "=" + format_value(*v));
    }
    return Step::kNext;
  }
  Step perform(const cmd::Set& st) {
    const Expr& e = st.target;
    if (e.kind == Expr::Kind::kStore) {
      if (!s_.hooks.store_set) return fail("store is not available");
      if (!s_.hooks.store_set(e.name, e.key, st.value)) return fail("cannot set " + e.text);
      return Step::kNext;
    }
    std::string why;
    rt::Clip* c = resolve(e.path, why);
    if (!c) return fail(why);
    auto* field = rt::as<rt::TextField>(c);
    // The same rule as in eval, so a value set as `text` is read back from the same place.
    if (field && e.name == "text" && !c->has_var("text")) {
      field->set_text(st.value.to_text());
    } else {
      c->set(e.name, st.value);
    }
    return Step::kNext;
  }
  Step perform(const cmd::Shot& sh) {
    // Hooks are optional: a command whose hook is unset fails the script instead of being skipped.
    if (!s_.hooks.shot) return fail("shot is not available");
    std::string why;
    if (!s_.hooks.shot(sh.file, why)) return fail("shot " + sh.file + ": " + why);
    return Step::kNext;
  }
  Step perform(const cmd::Sounds&) {
    if (!s_.hooks.sounds) return fail("sounds is not available");
    for (const auto& event : s_.hooks.sounds()) std::cout << "sound=" << event << '\n';
    return Step::kNext;
  }

  Session& s_;
  // Set by fail() and read by run() right after a kFailed step; at other times it means nothing.
  std::string why_;
};

}  // namespace

int run_headless(Session& s, const Script& script) { return Driver(s).run(script); }

// A script that does not load returns 2 before any tick has run.
int run_headless(Session& s) {
  ParsedScript parsed = load_script(s.options.script);
  if (!parsed.ok()) {
    std::cerr << parsed.error->message() << '\n';
    return 2;
  }
  return run_headless(s, parsed.script);
}

}  // namespace app
