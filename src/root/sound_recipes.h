#pragma once
// The recipes behind the table of sounds, one function a sound. Only the
// table's own files include this.

#include "runtime/synth.h"

namespace game::sounds {

namespace synth = rt::synth;

// Effects.
void footer_push(synth::Track& t);
void confirm(synth::Track& t);
void panel_push(synth::Track& t);
void panel_over(synth::Track& t);
void appear(synth::Track& t);
void level_up(synth::Track& t);
void medal(synth::Track& t);
void applause(synth::Track& t);
void groan(synth::Track& t);
void hatch(synth::Track& t);
void well_up(synth::Track& t);
void bounce1(synth::Track& t);
void bounce2(synth::Track& t);
void bounce3(synth::Track& t);
void hint_push(synth::Track& t);
void place(synth::Track& t);
void whoosh(synth::Track& t);

// A short neutral blip for a label with no sound of its own.
void blip(synth::Track& t);

// Music: each piece is kPieceBeats long at its tempo and loops seamlessly.
inline constexpr double kPieceBeats = 16;
inline constexpr double kTitleBpm = 126, kDealBpm = 150, kWorldBpm = 138, kSweepBpm = 168;
constexpr double piece_seconds(double bpm) { return kPieceBeats * 60 / bpm; }
void title_music(synth::Track& t);
void deal_music(synth::Track& t);
void world_music(synth::Track& t);
void sweep_music(synth::Track& t);

}  // namespace game::sounds
