// Every kept order of tests/data/endings.txt played through the real binary on a
// fresh save: the deal reaches the ending it is kept for and scores what that
// ending gives (a new order 30; all ten at "MAX" the once-only 1000; the first
// clear the first five medals, 5 x 50, with the same once-only 1000).

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/binary_run.h"

namespace {

struct KeptOrder {
  std::string ending;
  std::string seed;
  std::vector<int> taps;
  int line = 0;
};

void PrintTo(const KeptOrder& o, std::ostream* os) { *os << o.ending << " (line " << o.line << ")"; }

std::vector<KeptOrder> kept_orders() {
  std::vector<KeptOrder> orders;
  std::ifstream in(std::string(QUORREL_TEST_DATA) + "/endings.txt");
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    if (text.empty() || text[0] == '#') continue;
    KeptOrder o;
    o.line = line;
    std::istringstream s(text);
    std::string seed;
    s >> o.ending >> seed;
    o.seed = seed.substr(0, seed.find(':'));
    for (int n; s >> n;) o.taps.push_back(n);
    orders.push_back(o);
  }
  return orders;
}

// What the trace says of the ending the tenth step picked; all ten at "MAX" may
// come with any of them.
const char* ending_trace(const std::string& ending) {
  if (ending == "all_max") return "ending: ";
  if (ending == "clear") return "ending: the clear scene";
  if (ending == "clear_sub") return "ending: the sub-clear scene";
  if (ending == "ring") return "ending: the pipe ring\n";
  return "ending: plain finish";
}

class KeptEnding : public testing::TestWithParam<KeptOrder> {};

TEST_P(KeptEnding, ReachesItsEndingAndScores) {
  const KeptOrder& o = GetParam();
  ASSERT_EQ(o.taps.size(), 10u) << "line " << o.line;
  const std::string dir = std::filesystem::path(testing::TempDir()) /
                          ("quorrel-ending-" + std::to_string(::getpid()) + "-" + std::to_string(o.line));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::string deal = "deal";
  std::string order_key = "s_";
  for (int n : o.taps) deal += " " + std::to_string(n), order_key += "p" + std::to_string(n);
  std::string levels;
  for (int n = 1; n <= 10; ++n) levels += " root.m" + std::to_string(n);
  const auto run = testkit::run_quorrel(
      QUORREL_BINARY, dir,
      "set store.iroiro.s_usrId \"42\"\n"
      "until root@label == \"title\" within 400\n"
      "click title_btn\n" +
          deal +
          "\n"
          "until root.game_owari == 1 within 20000\n"
          "print store.iroiro.score_i store.medal.medal_ok store.iroiro." +
          order_key + levels + "\n",
      {"--seed", o.seed});
  ASSERT_EQ(run.code, 0) << "line " << o.line << ": " << run.err << run.out;
  const std::string trace = testkit::read_file(dir + "/data/trace.log");
  EXPECT_NE(trace.find(ending_trace(o.ending)), std::string::npos) << "line " << o.line;
  int at_max = 0;
  for (int n = 1; n <= 10; ++n) {
    at_max += run.out.find("root.m" + std::to_string(n) + "=MAX\n") != std::string::npos;
  }
  if (o.ending == "all_max") {
    EXPECT_EQ(at_max, 10) << run.out;
  }
  const int score = 30 + (at_max == 10 || o.ending == "clear" ? 1000 : 0) + (o.ending == "clear" ? 250 : 0);
  EXPECT_NE(run.out.find("store.iroiro.score_i=" + std::to_string(score) + "\n"), std::string::npos)
      << "line " << o.line << "\n" << run.out;
  EXPECT_NE(run.out.find("store.iroiro." + order_key + "=1\n"), std::string::npos) << run.out;
  // The first clear opens the secret mode; nothing else does.
  const bool opened = run.out.find("store.medal.medal_ok=1\n") != std::string::npos;
  EXPECT_EQ(opened, o.ending == "clear") << run.out;
  std::filesystem::remove_all(dir);
}

std::string case_name(const testing::TestParamInfo<KeptOrder>& info) {
  return info.param.ending + "_line" + std::to_string(info.param.line);
}

INSTANTIATE_TEST_SUITE_P(EndingsFile, KeptEnding, testing::ValuesIn(kept_orders()), case_name);

TEST(EndingsFile, KeepsEveryEndingThatMustBeReachable) {
  std::vector<std::string> names;
  for (const KeptOrder& o : kept_orders()) names.push_back(o.ending);
  for (const char* must : {"clear", "clear_sub", "finish"})
    EXPECT_NE(std::find(names.begin(), names.end(), must), names.end()) << must;
}

}  // namespace
