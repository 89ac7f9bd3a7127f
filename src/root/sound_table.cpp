// The game's table of sounds by label, and how a recipe becomes finished PCM.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "root/sound_recipes.h"
#include "root/sound_table.h"
#include "runtime/trace.h"

namespace game {

using namespace rt;

namespace {

using synth::Track;
using namespace sounds;

// One row of the table. A positive loop_seconds both marks a row as music and gives the exact
// length it is cut to.
struct Recipe {
  std::string_view label;
  double loop_seconds;  // 0 for an effect
  void (*render)(Track&);
};

// A new sound needs a row here; the label list and lookups follow from it. Labels should be
// unique, because find returns the first match.
constexpr Recipe kRecipes[] = {
    {"f_push", 0, footer_push},
    {"egg_go", 0, confirm},
    {"p_push", 0, panel_push},
    {"p_over", 0, panel_over},
    {"shutsugen", 0, appear},
    {"lv_up", 0, level_up},
    {"medal_get", 0, medal},
    {"braboo", 0, applause},
    {"boo", 0, groan},
    {"hatch", 0, hatch},
    {"seisei", 0, well_up},
    {"bound1", 0, bounce1},
    {"bound2", 0, bounce2},
    {"bound3", 0, bounce3},
    {"h_push", 0, hint_push},
    {"f_over", 0, place},
    {"skip", 0, whoosh},
    {"lvl0", piece_seconds(kTitleBpm), title_music},
    {"game_start", piece_seconds(kDealBpm), deal_music},
    {"lvl2", piece_seconds(kWorldBpm), world_music},
    {"lvl3", piece_seconds(kSweepBpm), sweep_music},
};

// Built at compile time and sized from the table. It has static storage, so the span from
// sound_labels stays valid.
constexpr auto kLabels = [] {
  std::array<std::string_view, std::size(kRecipes)> labels;
  for (size_t i = 0; i < labels.size(); ++i) labels[i] = kRecipes[i].label;
  return labels;
}();

// Exact, case-sensitive match; null when the label is unknown.
const Recipe* find(std::string_view label) {
  for (const Recipe& r : kRecipes)
    if (r.label == label) return &r;
  return nullptr;
}

// Scales by the largest absolute sample: a top of 0.45 with a peak of 0.9 doubles everything.
// Silent or empty input returns early, which avoids a division by zero.
void normalize(Pcm& pcm, float peak) {
  float top = 0;
  for (float s : pcm) top = std::max(top, std::abs(s));
  if (top <= 0) return;
  for (float& s : pcm) s *= peak / top;
}

// Notes still sounding at the loop's end carry on over its start, so the seam is inaudible.
void fold_into_loop(Pcm& pcm, size_t length) {
  // With a length of 100, sample 100 is added to 0 and sample 129 to 29. Input shorter than the
  // loop is padded with silence by the resize.
  for (size_t i = length; i < pcm.size(); ++i) pcm[i % length] += pcm[i];
  pcm.resize(length);
}

// Runs before normalize, so the threshold applies to the recipe's own levels.
void trim_silent_tail(Pcm& pcm) {
  while (!pcm.empty() && std::abs(pcm.back()) < 1e-5f) pcm.pop_back();
}

}  // namespace

Pcm render_sound(std::string_view label) {
  const Recipe* recipe = find(label);
  Pcm pcm;
  if (!recipe) {
    trace("sound: no sound for label \"" + std::string(label) + "\", a blip instead");
    blip(pcm);
  } else {
    recipe->render(pcm);
  }
  // Music keeps its full loop length, even if it ends quietly, because trimming would shift the
  // beat at the seam.
  if (recipe && recipe->loop_seconds > 0)
    fold_into_loop(pcm, static_cast<size_t>(std::lround(recipe->loop_seconds * kSampleRate)));
  else
    trim_silent_tail(pcm);
  // Comes last because folding adds samples together and can raise the peak.
  normalize(pcm, 0.9f);
  return pcm;
}

bool is_known_sound(std::string_view label) { return find(label) != nullptr; }

// An unknown label gives false, although render_sound still returns a blip for it.
bool is_music(std::string_view label) {
  const Recipe* r = find(label);
  return r && r->loop_seconds > 0;
}

std::span<const std::string_view> sound_labels() { return kLabels; }

rt::SoundBook sound_book() { return {sound_labels(), render_sound}; }

}  // namespace game
