// The music: short looping pieces of a lead, a bass, chords and light percussion.

#include <array>
#include <string>

#include "root/sound_recipes.h"

namespace game::sounds {

using namespace synth;

namespace {
// Seconds per beat; at 126 beats a minute that is about 0.476 s.
double beat_of(double bpm) { return 60.0 / bpm; }
}  // namespace

// Each line of this piece must add up to kPieceBeats, since render_sound cuts the result at that
// length. The lead has two halves of 8 beats, and the bass has four notes of 4.
void title_music(Track& t) {
  double beat = beat_of(kTitleBpm);
  std::string_view lead = "E5:1 G5:1 C6:2 B5:1 G5:1 A5:2 | F5:1 A5:1 G5:1 E5:1 D5:2 C5:2";
  add_melody(t, {.wave = Wave::kTriangle, .env = {0.01, 0.15, 0.6, 0.12}, .gain = 0.35}, lead,
             beat);
  // Doubles the lead an octave up, 12 semitones, from the same string, so an edit to the tune
  // reaches both voices.
  auto shine = parse_steps(lead);
  for (Step& s : shine) s.note += 12;
  add_melody(t, {.env = {0.01, 0.15, 0.5, 0.12}, .gain = 0.06}, shine, beat);
  add_melody(t, {.env = {0.01, 0.2, 0.7, 0.1}, .gain = 0.35}, "C3:4 A2:4 F2:4 G2:4", beat, 0.92);
  // One row per bar, on the roots of the bass line above: C, A, F, G. Change the two together.
  std::array<std::array<double, 3>, 4> chords{{{note_hz("C4"), note_hz("E4"), note_hz("G4")},
                                               {note_hz("A3"), note_hz("C4"), note_hz("E4")},
                                               {note_hz("F3"), note_hz("A3"), note_hz("C4")},
                                               {note_hz("G3"), note_hz("B3"), note_hz("D4")}}};
  // Each chord holds for 3.8 of its 4 beats and its 0.4 s release overlaps the next one. The last
  // chord's release runs past beat 16, and fold_into_loop mixes that tail into the start.
  for (size_t bar = 0; bar < chords.size(); ++bar)
    add_chord(t,
              {.start = bar * 4 * beat,
               .hold = 4 * beat * 0.95,
               .env = {0.3, 0.5, 0.7, 0.4},
               .gain = 0.07},
              chords[bar]);
  // Hats fall on the off-beats, from 0.5 to 15.5.
  for (int b = 0; b < kPieceBeats; ++b) add_hat(t, (b + 0.5) * beat, 0.05);
}

// A short-gated square lead over a triangle bass with a note on each beat; both strings hold four
// bars of 4 beats.
void deal_music(Track& t) {
  double beat = beat_of(kDealBpm);
  add_melody(t, {.wave = Wave::kSquare, .env = {0.004, 0.08, 0.5, 0.05}, .gain = 0.18},
             "G5:0.5 B5:0.5 D6:0.5 B5:0.5 C6:1 A5:1 | B5:0.5 G5:0.5 A5:0.5 F#5:0.5 G5:2 | "
             "E5:0.5 G5:0.5 C6:0.5 E6:0.5 D6:1 B5:1 | A5:0.5 B5:0.5 A5:0.5 F#5:0.5 G5:2",
             beat, 0.7);
  add_melody(
      t, {.wave = Wave::kTriangle, .env = {0.005, 0.1, 0.6, 0.05}, .gain = 0.4},
      "G2:1 D3:1 G2:1 D3:1 | E2:1 B2:1 E2:1 B2:1 | C3:1 G3:1 C3:1 G3:1 | D3:1 A2:1 D3:1 D2:1", beat,
      0.8);
  // Kick on the beat and hat half a beat later, so the two alternate evenly.
  for (int b = 0; b < kPieceBeats; ++b) {
    add_kick(t, b * beat, 0.4);
    add_hat(t, (b + 0.5) * beat, 0.08);
  }
}

void world_music(Track& t) {
  double beat = beat_of(kWorldBpm);
  std::string_view lead =
      "F5:1 A5:0.5 C6:0.5 D6:1 C6:1 | A5:1 G5:0.5 A5:0.5 F5:2 | "
      "G5:1 Bb5:0.5 D6:0.5 C6:1 A5:1 | G5:1 E5:1 F5:2";
  Tone mallet{.env = {0.002, 0.25, 0.15, 0.1}, .gain = 0.45};
  add_melody(t, mallet, lead, beat);
  auto high = parse_steps(lead);
  // Two octaves up, the fourth harmonic of the note, mixed in at gain 0.05 so it colours the
  // mallet's strike rather than doubling the tune.
  for (Step& s : high) s.note += 24;
  mallet.gain = 0.05;
  add_melody(t, mallet, high, beat);
  add_melody(t, {.wave = Wave::kTriangle, .env = {0.005, 0.15, 0.5, 0.08}, .gain = 0.4},
             "F2:2 C3:2 | D3:2 A2:2 | Bb2:2 F2:2 | C3:2 F2:2", beat, 0.6);
  for (int b = 0; b < kPieceBeats; ++b) {
    add_hat(t, b * beat, 0.06);
    // Claps on beats 1, 3, 5 and so on counted from 0, the backbeat of each bar.
    if (b % 2 == 1) add_clap(t, b * beat, 0.15, 31);
  }
}

void sweep_music(Track& t) {
  double beat = beat_of(kSweepBpm);
  add_melody(t, {.wave = Wave::kTriangle, .env = {0.01, 0.2, 0.6, 0.15}, .gain = 0.3},
             "A5:2 D6:2 | B5:2 G5:2 | C#6:2 E6:2 | D6:4", beat, 0.9);
  // The rows follow the bass roots further down, D, G, A, D, one per bar; keep both in the same
  // order.
  std::array<std::array<double, 4>, 4> chords{
      {{note_hz("D6"), note_hz("F#6"), note_hz("A6"), note_hz("D7")},
       {note_hz("G5"), note_hz("B5"), note_hz("D6"), note_hz("G6")},
       {note_hz("A5"), note_hz("C#6"), note_hz("E6"), note_hz("A6")},
       {note_hz("D6"), note_hz("F#6"), note_hz("A6"), note_hz("D7")}}};
  Tone sparkle{.hold = 0.05, .env = {0.002, 0.15, 0, 0.05}, .gain = 0.16};
  for (size_t bar = 0; bar < chords.size(); ++bar)
    for (int i = 0; i < 8; ++i) {
      // Goes up the four notes and back down, indices 0 1 2 3 3 2 1 0, in half-beat steps that
      // fill the bar.
      sparkle.freq = chords[bar][i < 4 ? i : 7 - i];
      // Bar 1, step 5 starts at beat 4 + 2.5 = 6.5, about 2.32 s at this tempo. The one Tone is
      // reused, so pitch and start must both be set before it is added.
      sparkle.start = (bar * 4 + i * 0.5) * beat;
      add_tone(t, sparkle);
    }
  // Writes out eight half-beat notes per root, 32 in all, which makes the 16 beats of the piece.
  std::string bass;
  for (std::string_view root : {"D3", "G2", "A2", "D3"})
    for (int i = 0; i < 8; ++i) bass += std::string(root) + ":0.5 ";
  add_melody(t, {.wave = Wave::kTriangle, .env = {0.003, 0.08, 0.4, 0.04}, .gain = 0.35}, bass,
             beat, 0.5);
  for (int b = 0; b < kPieceBeats; ++b) add_kick(t, b * beat, 0.3);
}

}  // namespace game::sounds
