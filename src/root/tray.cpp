#include "root/tray.h"

#include "clips/class_names.h"
#include "clips/palette.h"
#include "clips/register.h"
#include "online/online.h"
#include "root/game_root.h"
#include "root/panel.h"
#include "runtime/stage.h"
#include "runtime/trace.h"

namespace game {

using rt::ChildSpec;
using rt::run;
using rt::Value;

namespace {

constexpr int kPanelCount = 10;

// Ten fixed places, two rows of five: p1..p5 above, p6..p10 below.
rt::Placement panel_place(int n) {
  const int col = (n - 1) % 5, row = (n - 1) / 5;
  return {-184.0 + 92.0 * col, -36.0 + 70.0 * row};
}

std::string panel_name(int n) { return "p" + std::to_string(n); }

}  // namespace

// One panel turns over per pass of "on".."8"; the results show one per pass
// of "be".."40". The panels' span starts after "retry", so a retry deals ten
// fresh face-down panels.
const rt::ClipTable& PanelTray::table() {
  static const rt::ClipTable t = [] {
    rt::ClipTable t;
    t.class_name = cls::kTray;
    t.frames = 40;
    t.labels = {{"retry", 2}, {"on", 3}, {"finish", 20}, {"be", 34}};
    t.scripts = {
        {1, run(&PanelTray::shift_down)},      {2, run(&PanelTray::shuffle_and_open_orders)},
        {5, run(&PanelTray::turn_next_panel)}, {8, run(&PanelTray::deal_next_or_ready)},
        {33, run(&PanelTray::start_results)},  {40, run(&PanelTray::show_next_result_or_score)},
    };
    t.children.push_back(ChildSpec{"tenmetsu_waku", cls::kBlinkingPanel, 1, 40});
    for (int n = 1; n <= kPanelCount; ++n)
      t.children.push_back(ChildSpec{panel_name(n), cls::kPanel, 3, 40, panel_place(n)});
    return t;
  }();
  return t;
}

PanelTray::PanelTray() : rt::Clip(table()) {
  bind("p_array_org", p_array_org), bind("p_array", p_array), bind("kkk", kkk);
  bind("junban_array", junban_array), bind("L_s_order", L_s_order);
  bind("junban_string", junban_string), bind("ten", ten), bind("k", k);
  bind("max_i", max_i), bind("ii", ii), bind("c_all", c_all);
  for (int n = 1; n <= kPanelCount; ++n) bind("c" + std::to_string(n), c[n - 1]);
}

// ---- frame 1: below the letterbox band, once --------------------------------------

void PanelTray::shift_down() {
  if (GameRoot* root = root_of(*this)) set_y(y() + root->kakushukuSlideY);
}

// ---- frame 2 ("retry"): the shuffle and the list of new orders ----------------------

void PanelTray::shuffle_and_open_orders() {
  rt::List numbers;
  for (int n = 1; n <= kPanelCount; ++n) numbers.push_back(n);
  p_array_org = Value::list(numbers);
  p_array = Value::list();
  auto from = p_array_org.as_list();
  auto to = p_array.as_list();
  for (int i = 0; i < kPanelCount; ++i) {
    kkk = stage()->random().draw(static_cast<uint32_t>(from->size()));
    const auto at = from->begin() + kkk.to_int();
    to->push_back(*at);
    from->erase(at);
  }
  junban_array = Value::list();
  GameRoot* root = root_of(*this);
  if (!root) return;
  rt::Store& iroiro = root->S_iroiro();
  Value stored = iroiro.get("s_order");
  if (stored == Value(0)) {
    // A direct write: it reaches the device with the next flush of "iroiro".
    iroiro.set("s_order", Value::list());
    L_s_order = iroiro.get("s_order");
  } else if (stored.is_list()) {
    L_s_order = stored;
  } else {
    rt::trace("tray: s_order holds no list; new orders start a fresh one");
    L_s_order = Value::list();
  }
}

// ---- frames 5 and 8: one panel turns over per pass ------------------------------------

void PanelTray::turn_next_panel() {
  auto order = p_array.as_list();
  if (!order || order->empty()) return;
  const int n = order->front().to_int();
  order->erase(order->begin());
  child(panel_name(n)).goto_and_play("on");
}

void PanelTray::deal_next_or_ready() {
  auto order = p_array.as_list();
  if (order && !order->empty()) return goto_and_play("on");
  stop();
  if (GameRoot* root = root_of(*this)) deal_ready(*root);
}

void PanelTray::deal_ready(GameRoot& root) {
  root.bgm_F("game_start");
  auto footer = root.child("footer");
  footer.child("retry").goto_and_stop("on");
  for (int n = 1; n <= kPanelCount; ++n) child(panel_name(n)).goto_and_stop("on_stay");
  root.tweet_on_F("hikaeme");
  if (root.S_medal().get("medal_ok") == Value(1)) footer.child("f_medal").goto_and_stop("on_stay");
  if (root.S_iroiro().get("how_to_shoki") == Value(0)) {
    footer.child("how_to").goto_and_stop("on");
    root.save_F("S_iroiro", "how_to_shoki", 1);
  }
}

// ---- frames 33 and 40 ("finish", "be"): the results, then the score ------------------

void PanelTray::start_results() { k = 1; }

void PanelTray::show_next_result_or_score() {
  if (k <= Value(kPanelCount)) {
    child(panel_name(k.to_int())).goto_and_play("finish");
    k = k + Value(1);
    return goto_and_play("be");
  }
  stop();
  if (GameRoot* root = root_of(*this)) score_deal(*root);
}

std::string order_key(const Value& names) {
  std::string key = "s_";
  if (auto items = names.as_list())
    for (const Value& name : *items) key += name.to_text();
  return key;
}

void PanelTray::score_deal(GameRoot& root) {
  junban_string = order_key(junban_array);
  store_order(root);
  root.score_mugen_F(ten.to_uint());
  int at_max = 0;
  for (int n = 1; n <= kPanelCount; ++n)
    if (root.get("m" + std::to_string(n)) == Value("MAX")) ++at_max;
  max_i = at_max;
  if (at_max >= kPanelCount) root.score_gentei_F(root.get("ten_cong").to_uint(), "s_cong");
  // The client takes the reply and removes the sent orders; a failed upload leaves s_order
  // for the next one.
  root.platform().online.ReqUploadOrder(nullptr);
  unlock_achievements(root);
  cheer_by_level_sum(root);
  auto footer = root.child("footer");
  if (root.S_medal().get("medal_ok") == Value(1)) footer.child("f_medal").goto_and_stop("on_stay");
  footer.child("retry").goto_and_stop("tenmetsu");
  root.set("game_owari", 1);
  root.tweet_on_F("hakkiri");
}

// A new order is worth more and waits in s_order for its upload.
void PanelTray::store_order(GameRoot& root) {
  const std::string key = junban_string.to_text();
  if (root.S_iroiro().get(key) == Value(1)) {
    ten = root.get("ten_panel10_nashi");
    return;
  }
  root.shoki_F("S_iroiro", key, 1);
  ten = root.get("ten_panel10_ari");
  if (auto orders = L_s_order.as_list()) orders->push_back(key);
  root.save_F("S_iroiro", "s_order", L_s_order);
}

void PanelTray::unlock_achievements(GameRoot& root) {
  const int top = max_i.to_int();
  for (int i = 0; i <= top; ++i) {
    const std::string level = i < kPanelCount ? std::to_string(i) : "max";
    root.platform().online.GameService_UnlockAchievement("achievement_quorrel_box_lvl_" + level);
  }
}

// An item at "MAX" counts its maximum; a level above its maximum counts as it is.
void PanelTray::cheer_by_level_sum(GameRoot& root) {
  uint32_t sum = 0;
  for (int n = 1; n <= kPanelCount; ++n) {
    ii = n;
    const std::string m = "m" + std::to_string(n);
    const Value level = root.get(m);
    c[n - 1] = level == Value("MAX") ? root.get(m + "max").to_uint() : level.to_uint();
    sum += c[n - 1];
  }
  c_all = sum;
  if (sum > 35)
    root.se_F("braboo");
  else if (sum < 20)
    root.se_F("boo");
}

// ---- picture ---------------------------------------------------------------------------

std::optional<rt::Rect> PanelTray::art_bounds() const { return rt::Rect{-240, -84, 480, 162}; }

void PanelTray::draw(rt::Canvas& c) const {
  c.rounded_rect(-240, -84, 480, 162, 16);
  c.fill(palette::kTray, true);
  c.stroke(rt::Color::hex(0x3B2A1E), 3);
}

bool panel_armed(const rt::Clip& root, int n) {
  const rt::Clip* tray = root.child("panel").get();
  const Panel* panel = tray ? tray->child(panel_name(n)).as<Panel>() : nullptr;
  return panel && panel->armed();
}

void register_tray_clips(rt::ClipRegistry& registry) {
  registry.add<PanelTray>();
  register_panel_clips(registry);
}

}  // namespace game
