// Explores tap orders of a whole deal with every real clip in place and prints,
// for each ending of the deal (clear, clear_sub, ring, finish, all_max), orders
// that reach it, in the form of tests/data/endings.txt.
//
//   quorrel_endings_search [--beam N] [--seed N] [--jobs N] [--random N] [--aim-max]
//                          [--show ORDER [--log]]
//
// A beam search over prefixes: each prefix is played from a fresh game through
// real taps, scored by how far the hobbit's program got and by the items' levels,
// and the best N are extended by every untapped panel. Prefixes are played in
// forked workers, so the game runs as it does in the binary, one per process.

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "root/game_root.h"
#include "runtime/trace.h"
#include "support/game_kit.h"

namespace {

using Order = std::vector<int>;
bool g_log = false;      // --log: the turn log of each shown order on standard error
bool g_aim_max = false;  // --aim-max: the levels weigh most, to look for all ten at "MAX"

// Root variables that play() copies into Outcome::vars as text. The score reads them by name, and
// a name not listed here would read as empty and add nothing; all_max() needs m1 to m10 and throws
// without them.
const char* const kWatched[] = {
    "m1",         "m2",          "m3",          "m4",         "m5",       "m6",         "m7",
    "m8",         "m9",          "m10",         "max_i",      "hashi",    "hashi_ok",   "hashigo",
    "hashigo_ok", "tsubo",       "tsubo_sechi", "tsubo_ware", "fire",     "bigfire",    "vase",
    "tsubo_flower", "tsubo_tsuta", "suigen",    "paip",       "ball_ok",  "paip_wakka", "paip5_ok",
    "paip6_ok",   "paip_hole",   "dandan_taki", "dodai",      "hone",     "hone_rakka", "ikikaeri",
    "bane_ok",    "taki_go",     "tsuukoudome", "seiki",      "ana_ok",   "taki",       "tane",
    "cong_chu",   "game_owari",  "teashi_ok",   "tounyu",     "hobbit_paip_in"};

// Result of one played order. It crosses from worker to parent as text, so a new field has to be
// added to both encode() and decode().
struct Outcome {
  Order taps;
  bool stuck = false;      // a step did not close
  int frame = 0;           // the world's frame after the last step
  int best_frame = 0;      // the furthest frame the world stood on
  std::string ending;      // after ten steps: clear, clear_sub, ring, finish
  bool scored = false;     // game_owari reached
  std::map<std::string, std::string> vars;
  double score = 0;
};

std::string join(const Order& o) {
  std::string s;
  for (size_t i = 0; i < o.size(); ++i) s += (i ? " " : "") + std::to_string(o[i]);
  return s;
}

// Turns a level's text into a share of its maximum: "MAX" is 1, "3" of 5 is 0.6, "12" of 9 is
// capped at 1, and text that does not start with a number is 0.
double level_of(const std::string& v, int max) {
  if (v == "MAX") return 1.0;
  char* end = nullptr;
  const double d = std::strtod(v.c_str(), &end);
  if (end == v.c_str()) return 0;
  return std::min(d, double(max)) / max;
}

// Plays `taps` in a new game dealt from `seed`, then reads the world and the watched variables
// while the kit still exists. A short order is scored as it stands after its last tap.
Outcome play(const Order& taps, uint64_t seed) {
  Outcome out;
  out.taps = taps;
  std::vector<std::string> endings;
  rt::TraceSink previous = rt::set_trace_sink([&](std::string_view line) {
    const auto at = line.find("ending: ");
    if (at != std::string_view::npos) endings.emplace_back(line.substr(at + 8));
    if (g_log) std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
  });
  {
    testkit::GameKitOptions options;
    options.seed = seed;
    testkit::GameKit kit(options);
    kit.to_dealt_tray();
    auto world = [&] { return kit.find("all"); };
    for (int n : taps) {
      const std::string path = "panel.p" + std::to_string(n);
      auto armed = [&] { return kit.find(path) && kit.find(path)->current_label() == "on_stay"; };
      bool ok = kit.until(armed, 6000) && kit.click(path);
      ok = ok && kit.until(
                     [&] {
                       // Sampled during the wait because the world can step back before the step
                       // closes; reading the frame only at the end would miss the furthest one.
                       if (rt::Clip* w = world()) out.best_frame = std::max(out.best_frame, w->current_frame());
                       return kit.root().get("quorrel_chu") == rt::Value(0);
                     },
                     6000);
      if (!ok) {
        // The remaining taps are not played, but out.taps keeps the whole order.
        out.stuck = true;
        break;
      }
    }
    // Only a full order of ten taps can finish the deal. The wait goes on past the last step until
    // game_owari is 1, and running out of time leaves `scored` false.
    if (!out.stuck && taps.size() == 10) {
      out.scored = kit.until(
          [&] {
            if (rt::Clip* w = world()) out.best_frame = std::max(out.best_frame, w->current_frame());
            return kit.root().get("game_owari") == rt::Value(1);
          },
          8000);
    }
    if (rt::Clip* w = world()) out.frame = w->current_frame();
    for (const char* v : kWatched) out.vars[v] = kit.root().get(v).to_text();
  }
  // The sink refers to the local `endings` and must be gone before this function returns. It is
  // swapped out after the kit's block, so lines traced while the kit is torn down still reach it.
  rt::set_trace_sink(previous);
  // The last ending line decides. "sub-clear" is tested first because it also contains "clear"; a
  // text that matches none of the three counts as "finish", and no line at all leaves the ending
  // empty.
  if (!endings.empty()) {
    const std::string& e = endings.back();
    out.ending = e.find("sub-clear") != std::string::npos ? "clear_sub"
                 : e.find("clear") != std::string::npos   ? "clear"
                 : e.find("pipe ring") == 0               ? "ring"
                                                          : "finish";
  }
  // How far the hobbit's program got counts most; then the items' levels.
  static const int kMax[] = {5, 5, 2, 4, 9, 7, 6, 2, 6, 3};
  double levels = 0;
  for (int i = 0; i < 10; ++i) levels += level_of(out.vars["m" + std::to_string(i + 1)], kMax[i]);
  auto num = [&](const char* v) { return std::atof(out.vars[v].c_str()); };
  auto is = [&](const char* v, const char* want) { return out.vars[v] == want ? 1.0 : 0.0; };
  // Up to five points: an unbroken tsubo_sechi, m3 at 1, m7 at 6, m8 at 2 and m1 at 5. "MAX"
  // counts as well for the last three, and since a variable has one value, each pair adds at most
  // 1.
  const double clear_terms = is("tsubo_sechi", "1") * (1 - is("tsubo_ware", "1")) + is("m3", "1") +
                             (is("m7", "6") + is("m7", "MAX")) + (is("m8", "2") + is("m8", "MAX")) +
                             (is("m1", "5") + is("m1", "MAX"));
  // Ten items at "MAX" then give 100 points instead of 10, which outweighs the other terms.
  if (g_aim_max) levels *= 10;
  // A best frame of 250 adds 2.5 and a max_i of 4 adds 12. hashi at 3 earns 2 points, one here and
  // one from the range test below, while 1 or 2 earns a single point. The 50 taken off a stuck
  // order sinks it below orders that closed.
  out.score = out.best_frame / 100.0 + 3 * num("max_i") + levels + clear_terms +
              2 * is("hashigo", "1") + is("hashi", "3") - 3 * is("tsubo_ware", "1") +
              is("dandan_taki", "1") + is("paip5_ok", "1") + is("ball_ok", "1") +
              is("tsubo_tsuta", "1") + is("tsubo_flower", "1") + is("hashigo_ok", "1") +
              is("paip_hole", "1") + is("seiki", "1") + num("paip") / 2 +
              (num("hashi") >= 1 && num("hashi") <= 3 ? 1 : 0) + (out.stuck ? -50 : 0);
  return out;
}

std::string describe(const Outcome& o) {
  std::ostringstream s;
  s << join(o.taps) << " | frame " << o.frame << " best " << o.best_frame << " score " << o.score;
  if (!o.ending.empty()) s << " ending " << o.ending << (o.scored ? " scored" : " NOT scored");
  if (o.stuck) s << " STUCK";
  s << " |";
  for (const auto& [k, v] : o.vars) s << " " << k << "=" << v;
  return s.str();
}

// One line per outcome over the pipe: score, frame, best, ending, scored, stuck, taps, vars.
std::string encode(const Outcome& o) {
  std::ostringstream s;
  s << o.score << '\t' << o.frame << '\t' << o.best_frame << '\t' << (o.ending.empty() ? "-" : o.ending)
    << '\t' << o.scored << '\t' << o.stuck << '\t' << join(o.taps) << '\t';
  // Variables are separated by spaces, so decode() relies on values without any. An empty value
  // travels as two quote characters, and decode() keeps them, so describe() shows the quotes.
  for (const auto& [k, v] : o.vars) s << k << '=' << (v.empty() ? "\"\"" : v) << ' ';
  return s.str();
}

// Reads the fields in exactly the order encode() writes them. "-" becomes an empty ending again,
// and the flags are compared with "1", as a bool is streamed.
Outcome decode(const std::string& line) {
  Outcome o;
  std::istringstream s(line);
  std::string field;
  std::getline(s, field, '\t'), o.score = std::stod(field);
  std::getline(s, field, '\t'), o.frame = std::stoi(field);
  std::getline(s, field, '\t'), o.best_frame = std::stoi(field);
  std::getline(s, field, '\t'), o.ending = field == "-" ? "" : field;
  std::getline(s, field, '\t'), o.scored = field == "1";
  std::getline(s, field, '\t'), o.stuck = field == "1";
  std::getline(s, field, '\t');
  std::istringstream taps(field);
  for (int n; taps >> n;) o.taps.push_back(n);
  std::getline(s, field);
  std::istringstream vars(field);
  for (std::string kv; vars >> kv;) {
    const auto eq = kv.find('=');
    if (eq != std::string::npos) o.vars[kv.substr(0, eq)] = kv.substr(eq + 1);
  }
  return o;
}

// Plays every order in forked workers; results in the orders' order.
std::vector<Outcome> play_all(const std::vector<Order>& orders, uint64_t seed, int jobs) {
  std::vector<Outcome> results(orders.size());
  struct Worker {
    pid_t pid;
    FILE* in;
  };
  std::vector<Worker> workers;
  for (int w = 0; w < jobs; ++w) {
    int fds[2];
    if (pipe(fds) != 0) std::abort();
    const pid_t pid = fork();
    if (pid == 0) {
      close(fds[0]);
      FILE* outf = fdopen(fds[1], "w");
      // Orders are dealt out in strides, so no queue is needed: with 3 jobs and 8 orders, worker 1
      // plays 1, 4 and 7. The index goes in front of each line for the parent to sort by.
      for (size_t i = w; i < orders.size(); i += jobs)
        std::fprintf(outf, "%zu\t%s\n", i, encode(play(orders[i], seed)).c_str());
      // _Exit flushes no streams, so the pipe has to be closed by hand first. In return, output
      // the parent had buffered before the fork is not written a second time by the child.
      std::fclose(outf);
      std::_Exit(0);
    }
    // Closed before the next fork. Otherwise the parent and later workers would hold this write
    // end open, and the read loop below would not see the end of the pipe when its worker
    // finishes.
    close(fds[1]);
    workers.push_back({pid, fdopen(fds[0], "r")});
  }
  // Pipes are drained one after another. A later worker whose pipe fills up simply waits until its
  // turn comes, so order of finishing does not matter.
  for (Worker& w : workers) {
    // getline allocates and grows this buffer across calls, so it is freed once, after the loop.
    char* line = nullptr;
    size_t cap = 0;
    while (getline(&line, &cap, w.in) > 0) {
      std::string l(line);
      if (!l.empty() && l.back() == '\n') l.pop_back();
      const auto tab = l.find('\t');
      results[std::stoul(l.substr(0, tab))] = decode(l.substr(tab + 1));
    }
    std::free(line);
    std::fclose(w.in);
    waitpid(w.pid, nullptr, 0);
  }
  return results;
}

// Expects `vars` to be filled by play(): at() throws on a missing name.
bool all_max(const Outcome& o) {
  for (int n = 1; n <= 10; ++n)
    if (o.vars.at("m" + std::to_string(n)) != "MAX") return false;
  return true;
}

struct Found {
  std::map<std::string, std::vector<Outcome>> by_ending;
  // Takes full orders with an ending and keeps the first five per name, so the caller's order of
  // adding decides which stay. An order with all items at "MAX" is listed twice, under its ending
  // and under "all_max".
  void add(const Outcome& o) {
    if (o.taps.size() != 10 || o.ending.empty()) return;
    auto keep = [&](const std::string& name) {
      auto& list = by_ending[name];
      if (list.size() < 5) list.push_back(o);
    };
    keep(o.ending + (o.scored ? "" : "_unscored"));
    if (o.scored && all_max(o)) keep("all_max");
  }
};

}  // namespace

int main(int argc, char** argv) {
  int beam = 200, jobs = 8, random_count = 0;
  uint64_t seed = 7;
  std::vector<Order> shows;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto next = [&] { return i + 1 < argc ? std::string(argv[++i]) : std::string(); };
    if (a == "--beam") beam = std::stoi(next());
    else if (a == "--jobs") jobs = std::stoi(next());
    else if (a == "--seed") seed = std::stoull(next());
    else if (a == "--random") random_count = std::stoi(next());
    else if (a == "--log") g_log = true;
    else if (a == "--aim-max") g_aim_max = true;
    else if (a == "--show") {
      Order o;
      std::istringstream s(next());
      for (int n; s >> n;) o.push_back(n);
      shows.push_back(o);
    } else {
      std::fprintf(stderr, "usage: %s [--beam N] [--seed N] [--jobs N] [--random N] [--aim-max] [--log] [--show \"ORDER\"]\n",
                   argv[0]);
      return 2;
    }
  }
  // --show takes precedence: the given orders are played and described, and no search runs.
  if (!shows.empty()) {
    for (const Outcome& o : play_all(shows, seed, jobs)) std::printf("%s\n", describe(o).c_str());
    return 0;
  }
  Found found;
  if (random_count > 0) {
    // One seed drives both the deal and the shuffles, so a run can be repeated.
    std::mt19937_64 gen(seed);
    std::vector<Order> orders;
    for (int i = 0; i < random_count; ++i) {
      Order o{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
      std::shuffle(o.begin(), o.end(), gen);
      orders.push_back(o);
    }
    std::vector<Outcome> res = play_all(orders, seed, jobs);
    // Sorted before adding, so the five kept for each ending are the best scored.
    std::sort(res.begin(), res.end(), [](auto& a, auto& b) { return a.score > b.score; });
    for (const Outcome& o : res) found.add(o);
    for (size_t i = 0; i < std::min<size_t>(10, res.size()); ++i)
      std::printf("%s\n", describe(res[i]).c_str());
  } else {
    // The search starts from one empty prefix. With the default beam, and nothing stuck, it plays
    // 10, 90 and 720 orders, cuts those 720 to 200, and plays 200 * 7 = 1400 at depth 4.
    std::vector<Order> frontier{{}};
    for (int depth = 1; depth <= 10; ++depth) {
      std::vector<Order> next;
      std::set<Order> seen;
      for (const Order& p : frontier)
        for (int n = 1; n <= 10; ++n) {
          if (std::find(p.begin(), p.end(), n) != p.end()) continue;
          Order o = p;
          o.push_back(n);
          if (seen.insert(o).second) next.push_back(o);
        }
      std::vector<Outcome> res = play_all(next, seed, jobs);
      // Has an effect only at depth 10, as shorter orders are turned away. This comes before the
      // sort, so the orders kept are the first in playing order, not the best scored.
      for (const Outcome& o : res) found.add(o);
      // Stable, so equal scores stay in playing order and the cut at the beam's width does not
      // vary between runs.
      std::stable_sort(res.begin(), res.end(), [](auto& a, auto& b) { return a.score > b.score; });
      frontier.clear();
      // Stuck prefixes are passed over without using up a place in the beam.
      for (size_t i = 0; i < res.size() && frontier.size() < size_t(beam); ++i)
        if (!res[i].stuck) frontier.push_back(res[i].taps);
      std::fprintf(stderr, "depth %d: %zu played; best: %s\n", depth, res.size(),
                   res.empty() ? "-" : describe(res[0]).c_str());
    }
  }
  std::printf("# found with --seed %llu\n", static_cast<unsigned long long>(seed));
  // Each line holds the ending's name, the seed and the taps, such as "ring 7: 3 1 2" followed by
  // the other seven.
  for (const auto& [name, list] : found.by_ending)
    for (const Outcome& o : list)
      std::printf("%s %llu: %s\n", name.c_str(), static_cast<unsigned long long>(seed),
                  join(o.taps).c_str());
  return 0;
}
