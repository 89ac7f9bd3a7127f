#pragma once
// The real monster, with its level data and arrows, in the real secret cube
// under a small stand-in nest: `su` holding a nest body `ttt` whose "kirikae"
// runs the browse step on the frame the nest body runs it. Clicks are real
// taps on the clips' own buttons.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/stage.h"
#include "runtime/text_field.h"
#include "secret/level_data.h"
#include "secret/monster.h"
#include "secret_kit.h"

namespace monsterkit {

using rt::Value;
using secretkit::Keys;
using testkit::GameKit;

// The nest body's frames the monster relies on: "kirikae" reaches the browse
// step on frame 209 and stops on 215.
class NestBodyStandIn : public rt::Clip {
 public:
  static const rt::ClipTable& table() {
    static const rt::ClipTable t = [] {
      rt::ClipTable t;
      t.class_name = "test_nest_body";
      t.frames = 215;
      t.labels = {{"on_stay", 1}, {"kirikae", 200}};
      t.scripts = {{1, [](rt::Clip& c) { c.stop(); }},
                   {209,
                    [](rt::Clip& c) {
                      if (auto* m = c.child("monster").as<game::Monster>())
                        m->browse_F(c.get("houkou").to_text());
                    }},
                   {215, [](rt::Clip& c) { c.stop(); }}};
      return t;
    }();
    return t;
  }
  NestBodyStandIn() : rt::Clip(table()) {}
};

// Where the monster stands on the stage.
inline constexpr rt::Point kMonsterOnStage{240, 330};

struct MonsterBench {
  GameKit kit;
  rt::Clip* cube = nullptr;
  NestBodyStandIn* body = nullptr;
  game::Monster* monster = nullptr;

  // Enters the secret mode with the store keys and sets the cube's ball colour,
  // as a hatch leaves it; the monster comes with show_monster().
  void enter(const Keys& keys, const std::string& ball_color = "normal") {
    // The egg picture is another part's; a plain stand-in with the colour labels
    // keeps the card whole where it is not there yet.
    if (!kit.registry.has(game::level_data_cls::kEggPicture)) {
      static const rt::ClipTable egg = [] {
        rt::ClipTable t;
        t.class_name = game::level_data_cls::kEggPicture;
        t.frames = 11;
        int f = 2;
        for (const game::EggColour& c : game::egg_colours()) t.labels.emplace_back(c.key, f++);
        t.scripts = {{1, [](rt::Clip& c) { c.stop(); }}};
        return t;
      }();
      kit.registry.add(egg.class_name, [] { return std::make_shared<rt::Clip>(egg); });
    }
    secretkit::enter_secret(kit, keys);
    cube = kit.find("all_himitsu");
    ASSERT_NE(cube, nullptr);
    cube->set("ball_color", ball_color);
    // The stand-in takes the real nest's place, so su names one clip.
    if (rt::Clip* real = cube->child("su").get()) real->remove_from_parent();
    auto nest = std::make_shared<rt::Clip>();
    nest->set_name("su");
    const rt::Point p = cube->global_to_local(kMonsterOnStage);
    nest->set_position(p.x, p.y);
    auto nest_body = std::make_shared<NestBodyStandIn>();
    nest_body->set_name("ttt");
    body = nest_body.get();
    nest->add_child(nest_body);
    cube->add_child(nest);
  }

  // A fresh monster in the nest body, as the body's timeline brings one.
  void show_monster() {
    if (rt::Clip* old = body->child("monster").get()) body->remove_child(old);
    auto m = kit.stage->make_clip(game::monster_cls::kMonster);
    ASSERT_NE(m, nullptr);
    m->set_name("monster");
    monster = static_cast<game::Monster*>(m.get());
    body->add_child(m);
  }

  rt::Clip* ppp() const { return monster->child("ppp").get(); }
  rt::Clip* panel() const { return monster->child("lvl_data").get(); }
  rt::Clip* card() const { return panel()->child("lvl_data_org").get(); }
  rt::Clip* arrows() const { return monster->child("yazirushi").get(); }

  // A real tap at the centre of a clip, as the driver's click gives one.
  [[nodiscard]] bool tap(rt::Clip* c) {
    if (!c) return false;
    auto box = c->global_bounds();
    if (!box) return false;
    kit.stage->post_tap(box->centre());
    kit.ticks(1);
    return true;
  }
  // An arrow's tap, then the nest body's run to its browse step and stop.
  [[nodiscard]] bool page(const char* arrow) {
    if (!tap(arrows()->child(arrow).get())) return false;
    return kit.until([&] { return body->current_frame() == 215; }, 40);
  }
  // The hatch end at secret level 6: the card and the arrows show.
  void show_card_and_arrows() {
    panel()->goto_and_stop("on");
    arrows()->goto_and_stop("on");
    kit.ticks(1);
  }

  double score() { return kit.root().S_iroiro().get("score_i").to_number(); }
  Value mark(const std::string& key) { return kit.root().S_iroiro().get(key); }
  int unlocks(const std::string& id) {
    int n = 0;
    for (const std::string& c : kit.online.calls) n += c == "GameService_UnlockAchievement " + id;
    return n;
  }
};

inline std::string text_of(rt::Clip* holder, const char* field) {
  if (!holder) return "(no holder)";
  auto* t = holder->child(field).as<rt::TextField>();
  return t ? t->text() : "(no field)";
}

inline std::string label(rt::Clip* c) { return c ? c->current_label() : "(none)"; }

}  // namespace monsterkit
