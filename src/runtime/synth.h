#pragma once
// Sounds made in code: a few voices (tones with envelopes, chords, arpeggios,
// melodies, filtered noise) and the table of the game's sounds by label.
// Everything renders to mono float PCM at kSampleRate.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace rt {

inline constexpr int kSampleRate = 44100;
using Pcm = std::vector<float>;  // mono, kSampleRate, samples in [-1, 1]

namespace synth {

enum class Wave { kSine, kTriangle, kSquare, kSaw };

// Seconds, except sustain (a level of the peak).
struct Envelope {
  double attack = 0.004;
  double decay = 0.08;
  double sustain = 0.6;
  double release = 0.06;
};

struct Tone {
  Wave wave = Wave::kSine;
  double freq = 440;    // Hz at the start
  double glide_to = 0;  // Hz reached at the end of the hold; 0 keeps freq
  double start = 0;     // seconds
  double hold = 0.1;    // seconds before the release begins
  Envelope env;
  double gain = 0.5;
  double vibrato_hz = 0;  // with vibrato_depth in semitones
  double vibrato_depth = 0;
};

enum class Filter { kNone, kLowPass, kHighPass, kBandPass };

struct Noise {
  double start = 0;
  double hold = 0.05;
  Envelope env{0.001, 0.03, 0.3, 0.03};
  double gain = 0.5;
  Filter filter = Filter::kNone;
  double cutoff = 2000;  // Hz at the start
  double cutoff_to = 0;  // Hz at the end of the hold; 0 keeps cutoff
  double q = 0.7;
  uint32_t seed = 1;  // the same seed gives the same burst
};

// One step of a melody: a MIDI note (0 is a rest) for a number of beats.
struct Step {
  int note = 0;
  double beats = 1;
};

// The voices add into a track, growing it when a sound runs past its end.
using Track = std::vector<float>;

double midi_to_hz(int note);
// "A4" is 440; a name that does not read is 440 too.
double note_hz(std::string_view name);
// "C5:1 F#4:0.5 Bb3:2 -:1" (a dash is a rest); tokens that do not read are skipped.
std::vector<Step> parse_steps(std::string_view text);

void add_tone(Track& t, const Tone& tone);
// The same tone on each frequency at once.
void add_chord(Track& t, Tone tone, std::span<const double> freqs);
// The same tone on each frequency in turn, `step` seconds apart.
void add_arpeggio(Track& t, Tone tone, std::span<const double> freqs, double step);
// Each step of the melody from tone.start on; a note holds `legato` of its length.
void add_melody(Track& t, Tone tone, std::span<const Step> steps, double beat_seconds,
                double legato = 0.85);
// The same, the melody written as for parse_steps.
void add_melody(Track& t, const Tone& tone, std::string_view steps, double beat_seconds,
                double legato = 0.85);
void add_noise(Track& t, const Noise& noise);

// Percussion: a falling sine thump, a ticking hi-hat, a clap of band-passed noise.
void add_kick(Track& t, double at, double gain);
void add_hat(Track& t, double at, double gain);
void add_clap(Track& t, double at, double gain, uint32_t seed, double centre_hz = 1600);

}  // namespace synth


}  // namespace rt
