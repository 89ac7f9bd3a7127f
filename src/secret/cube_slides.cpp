// The ends of the secret cube's slides: where each move saves the new layout
// and where the cube comes to rest in it. The rest labels stand a frame or
// two after these, so a rebuild that jumps to a rest label runs none of them.

#include <string>

#include "root/game_root.h"
#include "secret/cube.h"

namespace game {

using rt::Value;

namespace {
// The children made afresh in the new layout.
constexpr const char* kRelayoutSet[] = {"su",
                                        "amadoi",
                                        "huyuu",
                                        "kadou",
                                        "zobbit_1F_1",
                                        "kumo_L",
                                        "ball_ike_pocha",
                                        "su_ue",
                                        "shikaku10",
                                        "shikaku_amadoi",
                                        "shikaku_ike_mae",
                                        "shikaku_yellow",
                                        "shikaku_huyuu_ie",
                                        "shikaku7",
                                        "shikaku11",
                                        "shikaku_kadan_ue",
                                        "shikaku_kadan_shita"};
}  // namespace

void SecretCube::remove_relayout_set() {
  for (const char* name : kRelayoutSet)
    while (rt::Clip* c = child(name).get()) c->remove_from_parent();
  set("slide_on", 1);
}

// 443: sideways; with water running the cube waits for the 5F river to drain.
void SecretCube::slid_sideways() {
  GameRoot* root = root_of(*this);
  if (!root) return;
  root->save_F("S_medal", "slide_lvl", 1);
  if (root->S_medal().get("suigen") == Value(1)) {
    stop();
    child("kawa_5F").goto_and_play("off");
  }
}

// 474: upright; every vertical slide moves the wife in or out.
void SecretCube::slid_upright() {
  stop();
  GameRoot* root = root_of(*this);
  if (!root) return;
  root->save_F("S_medal", "slide_lvl", 2);
  root->save_F("S_medal", "nyoubou", root->S_medal().get("nyoubou") == Value(0) ? 1 : 0);
}

// 494: back from upright to sideways.
void SecretCube::rest_sideways() {
  remove_relayout_set();
  goto_and_stop("slide_yoko_stay");
}

// 513: back to normal; the water runs again, or the right cloud ends its run.
void SecretCube::slid_back() {
  stop();
  GameRoot* root = root_of(*this);
  if (root) {
    root->save_F("S_medal", "slide_lvl", 0);
    if (root->S_medal().get("suigen") == Value(1)) {
      child("kawa_5F").goto_and_play("on");
      if (root->S_medal().get("lever_ichi") == Value(1)) root->save_F("S_medal", "kawa_1F", 1);
    } else {
      child("kumo_R").goto_and_play("owari");
    }
  }
  remove_relayout_set();
  goto_and_stop("slide_stay");
}

}  // namespace game
