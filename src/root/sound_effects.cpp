// The effects: short tones, chords, arpeggios and noise bursts.

#include <algorithm>
#include <array>
#include <cmath>

#include "root/sound_recipes.h"

namespace game::sounds {

using namespace synth;

namespace {

// A small fixed-seed generator, so crowds and bubbles sound the same every run.
class Scatter {
 public:
  explicit Scatter(uint32_t seed) : state_(seed) {}
  // Each call advances the state by one step, with uint32_t wrapping at 2^32. The shift drops the
  // low 8 bits, which repeat soonest in such a generator, and the 24 bits left divided by 2^24
  // give a value from 0 up to but not including 1.
  double unit() {
    state_ = state_ * 1664525u + 1013904223u;
    return (state_ >> 8) / 16777216.0;
  }
  // Takes one draw, so adding or removing a call shifts the later values from the same generator.
  double between(double lo, double hi) { return lo + (hi - lo) * unit(); }

 private:
  uint32_t state_;
};

}  // namespace

// Three layers start together at time 0: a falling tone, a quieter triangle an octave below its
// starting pitch and a 4 ms high-passed tick for the attack. As in the other effects here, the
// gains set the balance between layers; render_sound scales the finished peak afterwards.
void footer_push(Track& t) {
  add_tone(
      t,
      {.freq = 1400, .glide_to = 1000, .hold = 0.02, .env = {0.002, 0.04, 0, 0.03}, .gain = 0.6});
  add_tone(t, {.wave = Wave::kTriangle,
               .freq = 700,
               .hold = 0.02,
               .env = {0.002, 0.04, 0, 0.03},
               .gain = 0.3});
  add_noise(t, {.hold = 0.004,
                .env = {0.0005, 0.005, 0, 0.004},
                .gain = 0.2,
                .filter = Filter::kHighPass,
                .cutoff = 4000});
}

// Plays E5 then B5, a rising fifth, 0.07 s apart. The second pass reuses the same Tone as a sine
// an octave higher with the same spacing, so at gain 0.15 against 0.5 it brightens the notes
// instead of being heard as separate ones.
void confirm(Track& t) {
  Tone up{.wave = Wave::kTriangle, .hold = 0.06, .env = {0.003, 0.08, 0.4, 0.08}, .gain = 0.5};
  std::array freqs{note_hz("E5"), note_hz("B5")};
  add_arpeggio(t, up, freqs, 0.07);
  up.wave = Wave::kSine;
  up.gain = 0.15;
  std::array octave{note_hz("E6"), note_hz("B6")};
  add_arpeggio(t, up, octave, 0.07);
}

// The square drops a fourth from G5 to D5 while a steady sine on G4 gives the click some body;
// both hold for 0.05 s so they end nearly together.
void panel_push(Track& t) {
  add_tone(t, {.wave = Wave::kSquare,
               .freq = note_hz("G5"),
               .glide_to = note_hz("D5"),
               .hold = 0.05,
               .env = {0.002, 0.05, 0.2, 0.04},
               .gain = 0.25});
  add_tone(t, {.freq = note_hz("G4"), .hold = 0.05, .env = {0.002, 0.06, 0.3, 0.05}, .gain = 0.4});
}

// A C major chord struck at once, with a triangle on C5 an octave below its root.
void panel_over(Track& t) {
  std::array chord{note_hz("C6"), note_hz("E6"), note_hz("G6")};
  add_chord(t, {.hold = 0.3, .env = {0.005, 0.3, 0, 0.05}, .gain = 0.3}, chord);
  add_tone(t, {.wave = Wave::kTriangle,
               .freq = note_hz("C5"),
               .hold = 0.2,
               .env = {0.005, 0.2, 0, 0.05},
               .gain = 0.3});
}

void appear(Track& t) {
  add_tone(t, {.freq = 400,
               .glide_to = 1200,
               .hold = 0.22,
               .env = {0.01, 0.1, 0.7, 0.08},
               .gain = 0.5,
               .vibrato_hz = 7,
               .vibrato_depth = 0.3});
  // The sparkle starts at 0.18 s, before the 0.22 s hold of the rising tone is over, so the two
  // overlap without a gap. Its notes fall at 0.18, 0.22 and 0.26 s.
  std::array sparkle{note_hz("E6"), note_hz("G#6"), note_hz("B6")};
  add_arpeggio(t, {.start = 0.18, .hold = 0.05, .env = {0.002, 0.1, 0, 0.06}, .gain = 0.3}, sparkle,
               0.04);
}

// The closing chord starts at 0.28 s because the run has four notes 0.07 s apart: 4 * 0.07 = 0.28,
// the place of a fifth note. Changing the run's length or spacing means moving both start values
// below.
void level_up(Track& t) {
  std::array run{note_hz("C5"), note_hz("E5"), note_hz("G5"), note_hz("C6")};
  add_arpeggio(t,
               {.wave = Wave::kSquare, .hold = 0.06, .env = {0.003, 0.06, 0.5, 0.05}, .gain = 0.22},
               run, 0.07);
  std::array chord{note_hz("C6"), note_hz("E6"), note_hz("G6")};
  add_chord(t,
            {.wave = Wave::kTriangle,
             .start = 0.28,
             .hold = 0.25,
             .env = {0.004, 0.15, 0.5, 0.2},
             .gain = 0.25},
            chord);
  // Shares start and hold with the chord above, so the low C4 sounds as its bass.
  add_tone(t, {.freq = note_hz("C4"),
               .start = 0.28,
               .hold = 0.25,
               .env = {0.004, 0.2, 0.4, 0.2},
               .gain = 0.35});
}

void medal(Track& t) {
  std::array bells{note_hz("G5"), note_hz("B5"), note_hz("D6"), note_hz("G6")};
  Tone bell{.hold = 0.5, .env = {0.002, 0.5, 0, 0.1}, .gain = 0.3};
  add_arpeggio(t, bell, bells, 0.06);
  // An out-of-tune partial is what makes a sine ring like metal.
  std::array partials{bells[0] * 2.76, bells[1] * 2.76, bells[2] * 2.76, bells[3] * 2.76};
  // The partials use the same 0.06 s spacing as the bells, so each one lands on its own bell; for
  // G5, about 784 Hz, that is about 2164 Hz. They are quieter and decay in half the time, which
  // leaves the plain pitch ringing on. The first arpeggio is already mixed into the track, so
  // changing bell here doesn't touch it.
  bell.gain = 0.08;
  bell.env.decay = 0.25;
  add_arpeggio(t, bell, partials, 0.06);
  // Enters at 0.24 s, one 0.06 s step after the last bell at 0.18 s, and repeats its pitch as a
  // soft sustained tail.
  add_tone(t, {.wave = Wave::kTriangle,
               .freq = note_hz("G6"),
               .start = 0.24,
               .hold = 0.35,
               .env = {0.02, 0.2, 0.5, 0.25},
               .gain = 0.15,
               .vibrato_hz = 6,
               .vibrato_depth = 0.15});
}

// Mixes 140 separate claps, a bed of low-passed noise that fills the gaps between them, and a
// short C major fanfare at the start.
void applause(Track& t) {
  Scatter rng(7);
  for (int i = 0; i < 140; ++i) {
    // The square root of an even draw crowds values towards 1, so about half of the claps fall
    // after 1.13 s of the 1.6 s.
    double at = 1.6 * std::sqrt(rng.unit());  // thicker towards the end
    // Loudness rises over the first 0.3 s, stays full until 1.1 s and fades to nothing at 1.6 s; a
    // clap at 1.35 s gets (1.6 - 1.35) / 0.5 = 0.5. The fade must end where the times above end,
    // so the two 1.6 values belong together.
    double swell = at < 0.3 ? at / 0.3 : at > 1.1 ? std::max(0.0, (1.6 - at) / 0.5) : 1.0;
    // The value 100 + i differs from clap to clap, and the random level and last argument vary
    // them further, so they don't sound like one clap repeated.
    add_clap(t, at, 0.5 * swell * rng.between(0.5, 1.0), 100 + i, rng.between(900, 2500));
  }
  add_noise(t, {.hold = 1.3,
                .env = {0.25, 0.2, 0.8, 0.4},
                .gain = 0.12,
                .filter = Filter::kLowPass,
                .cutoff = 1500,
                .seed = 5});
  std::array fanfare{note_hz("C5"), note_hz("E5"), note_hz("G5"), note_hz("C6")};
  add_arpeggio(t,
               {.wave = Wave::kTriangle, .hold = 0.12, .env = {0.003, 0.1, 0.5, 0.1}, .gain = 0.3},
               fanfare, 0.06);
}

// Two layers slide down together an octave apart, 220 to 123 Hz and 110 to 62 Hz. Their vibrato
// rates, 5 and 5.3 Hz, differ slightly so the wobbles drift apart and the sound stays rough.
void groan(Track& t) {
  add_tone(t, {.wave = Wave::kTriangle,
               .freq = 220,
               .glide_to = 123,
               .hold = 0.7,
               .env = {0.08, 0.2, 0.8, 0.2},
               .gain = 0.5,
               .vibrato_hz = 5,
               .vibrato_depth = 0.4});
  add_tone(t, {.wave = Wave::kSquare,
               .freq = 110,
               .glide_to = 62,
               .hold = 0.7,
               .env = {0.08, 0.2, 0.8, 0.2},
               .gain = 0.1,
               .vibrato_hz = 5.3,
               .vibrato_depth = 0.4});
}

// A sequence in time: two cracks at 0 and 0.07 s with different filters and seeds, a rising squeak
// at 0.13 s, then a three-note chirp from 0.2 s. The start values carry the order, so lengthening
// one part means moving those after it.
void hatch(Track& t) {
  add_noise(t, {.hold = 0.015,
                .env = {0.001, 0.02, 0, 0.02},
                .gain = 0.8,
                .filter = Filter::kHighPass,
                .cutoff = 2500,
                .seed = 3});
  add_noise(t, {.start = 0.07,
                .hold = 0.02,
                .env = {0.001, 0.02, 0, 0.03},
                .gain = 0.8,
                .filter = Filter::kBandPass,
                .cutoff = 1800,
                .seed = 4});
  add_tone(t, {.freq = 300,
               .glide_to = 900,
               .start = 0.13,
               .hold = 0.06,
               .env = {0.002, 0.05, 0.3, 0.03},
               .gain = 0.5});
  std::array chirp{note_hz("G5"), note_hz("C6"), note_hz("E6")};
  add_arpeggio(t, {.start = 0.2, .hold = 0.05, .env = {0.002, 0.08, 0.2, 0.05}, .gain = 0.3}, chirp,
               0.05);
}

// Band-passed noise sweeps upwards while ten bubbles are scattered over its 0.6 s hold.
void well_up(Track& t) {
  add_noise(t, {.hold = 0.6,
                .env = {0.1, 0.2, 0.7, 0.2},
                .gain = 0.35,
                .filter = Filter::kBandPass,
                .cutoff = 600,
                .cutoff_to = 2000,
                .q = 2,
                .seed = 9});
  Scatter rng(21);
  for (int i = 0; i < 10; ++i) {
    // Drawn once and kept, because the glide needs the same base pitch: a bubble at 600 Hz rises
    // to 900 Hz. The start time is the second draw of each pass.
    double f = rng.between(600, 1500);
    add_tone(t, {.freq = f,
                 .glide_to = f * 1.5,
                 .start = rng.between(0, 0.6),
                 .hold = 0.03,
                 .env = {0.002, 0.03, 0.2, 0.02},
                 .gain = 0.3});
  }
}

namespace {
// Shared by the three bounces. The main tone falls an octave from f to f / 2 and a faint triangle
// runs an octave above it; for 330 that is 330 to 165 Hz and 660 to 330 Hz. The low thump doesn't
// depend on f, so the contact sounds the same at all three pitches.
void bounce(Track& t, double f) {
  add_tone(
      t, {.freq = f, .glide_to = f / 2, .hold = 0.1, .env = {0.002, 0.1, 0.3, 0.05}, .gain = 0.6});
  add_tone(t, {.wave = Wave::kTriangle,
               .freq = f * 2,
               .glide_to = f,
               .hold = 0.06,
               .env = {0.002, 0.06, 0, 0.03},
               .gain = 0.15});
  add_noise(t, {.hold = 0.02,
                .env = {0.001, 0.02, 0, 0.02},
                .gain = 0.4,
                .filter = Filter::kLowPass,
                .cutoff = 300,
                .seed = 13});
}
}  // namespace

// The three pitches climb by a fourth each time, a ratio of about 4 / 3.
void bounce1(Track& t) { bounce(t, 330); }
void bounce2(Track& t) { bounce(t, 440); }
void bounce3(Track& t) { bounce(t, 587); }

// Tone and noise share hold, envelope and gain, so they fuse into a single click.
void hint_push(Track& t) {
  add_tone(t, {.freq = 880, .hold = 0.01, .env = {0.001, 0.03, 0, 0.02}, .gain = 0.5});
  add_noise(t, {.hold = 0.01,
                .env = {0.001, 0.03, 0, 0.02},
                .gain = 0.5,
                .filter = Filter::kBandPass,
                .cutoff = 1200,
                .q = 4,
                .seed = 17});
}

// A rising fifth, D6 to A6, then the same two notes an octave higher at a lower gain and equal
// spacing to add shimmer.
void place(Track& t) {
  Tone ding{.hold = 0.05, .env = {0.002, 0.3, 0, 0.1}, .gain = 0.45};
  std::array notes{note_hz("D6"), note_hz("A6")};
  add_arpeggio(t, ding, notes, 0.06);
  ding.gain = 0.1;
  std::array octave{note_hz("D7"), note_hz("A7")};
  add_arpeggio(t, ding, octave, 0.06);
}

// The band's centre sweeps from 500 to 5000 Hz, which gives the sense of motion; the short square
// note marks the onset.
void whoosh(Track& t) {
  add_noise(t, {.hold = 0.1,
                .env = {0.02, 0.05, 0.6, 0.04},
                .gain = 0.6,
                .filter = Filter::kBandPass,
                .cutoff = 500,
                .cutoff_to = 5000,
                .q = 1.5,
                .seed = 19});
  add_tone(t, {.wave = Wave::kSquare,
               .freq = note_hz("E6"),
               .hold = 0.02,
               .env = {0.001, 0.02, 0, 0.02},
               .gain = 0.12});
}

// render_sound falls back on this when a label isn't in the table.
void blip(Track& t) {
  add_tone(t, {.freq = 880, .hold = 0.04, .env = {0.003, 0.03, 0.3, 0.03}, .gain = 0.5});
}

}  // namespace game::sounds
