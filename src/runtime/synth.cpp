/*
 * Renders sounds by adding samples into the caller's track, so voices overlap by summing and the
 * sum is not limited to [-1, 1] here. Tones run a phase through an oscillator and an envelope;
 * noise runs a seeded generator through a biquad and the same envelope. Chords, arpeggios and
 * melodies change the pitch or timing of one tone and hand it to add_tone, and the drums are fixed
 * settings of the two renderers. No state outlives a call, so equal arguments add equal samples.
 */
#include "runtime/synth.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>

namespace rt::synth {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Rounds to the nearest sample, 0.5 s giving 22050; a negative time counts as 0, so the cast
// cannot wrap.
size_t to_samples(double seconds) {
  return seconds <= 0 ? 0 : static_cast<size_t>(std::lround(seconds * kSampleRate));
}

void reserve_to(Track& t, size_t end) {
  if (t.size() < end) t.resize(end, 0.0f);
}

// The level before the release, at time s into the note.
double attack_decay_level(const Envelope& e, double s) {
  // With an attack or decay of 0 the strict comparison skips its branch, so neither division is by
  // 0.
  if (s < e.attack) return s / e.attack;
  s -= e.attack;
  if (s < e.decay) return 1 - (1 - e.sustain) * (s / e.decay);
  return e.sustain;
}

// The release falls from the level reached at the end of the hold, not from sustain, so a note cut
// short in its attack does not jump. The fall is squared: halfway through, a level of 0.6 is down
// to 0.15.
double envelope_level(const Envelope& e, double hold, double s) {
  if (s < hold) return attack_decay_level(e, s);
  if (e.release <= 0) return 0;
  double r = (s - hold) / e.release;
  return r >= 1 ? 0 : attack_decay_level(e, hold) * (1 - r) * (1 - r);
}

// Rounds off the step of a square or saw wave so high notes do not alias harshly.
double poly_blep(double p, double dp) {
  // p is the phase in [0, 1) and dp its step per sample. Only phases within one step of the wrap
  // are corrected: -1 right after it, 1 right before it, fading to 0 a full step away.
  if (p < dp) {
    p /= dp;
    return p + p - p * p - 1;
  }
  if (p > 1 - dp) {
    p = (p - 1) / dp;
    return p * p + p + p + 1;
  }
  return 0;
}

double oscillator(Wave w, double p, double dp) {
  switch (w) {
    case Wave::kSine:
      return std::sin(kTwoPi * p);
    case Wave::kTriangle:
      return 4 * std::abs(p - 0.5) - 1;
    case Wave::kSaw:
      // At phase 0 the raw saw is -1 and the correction is -1 too, so the output is 0, the middle
      // of the jump.
      return 2 * p - 1 - poly_blep(p, dp);
    case Wave::kSquare: {
      double v = p < 0.5 ? 1 : -1;
      // A square jumps twice a cycle, up at 0 and down at 0.5; the second correction is the first
      // one shifted by half a cycle.
      return v + poly_blep(p, dp) - poly_blep(std::fmod(p + 0.5, 1.0), dp);
    }
  }
  return 0;
}

// A biquad of the usual textbook shapes, its cutoff movable while it runs.
class Biquad {
 public:
  Biquad(Filter kind, double q) : kind_(kind), q_(q) {}

  // Changes the coefficients but keeps the past samples, so a sweep goes on without a restart. q_
  // must not be 0, as it divides here.
  void tune(double hz) {
    hz = std::clamp(hz, 20.0, 0.45 * kSampleRate);
    double w = kTwoPi * hz / kSampleRate;
    double c = std::cos(w);
    double alpha = std::sin(w) / (2 * q_);
    double a0 = 1 + alpha;
    switch (kind_) {
      case Filter::kLowPass:
        b0_ = b2_ = (1 - c) / 2;
        b1_ = 1 - c;
        break;
      case Filter::kHighPass:
        b0_ = b2_ = (1 + c) / 2;
        b1_ = -(1 + c);
        break;
      case Filter::kBandPass:
        b0_ = alpha;
        b1_ = 0;
        b2_ = -alpha;
        break;
      case Filter::kNone:
        // The division by a0 below makes this 1, and with the feedback zeroed at the end each
        // sample passes unchanged.
        b0_ = a0;
        b1_ = b2_ = 0;
        break;
    }
    b0_ /= a0;
    b1_ /= a0;
    b2_ /= a0;
    a1_ = -2 * c / a0;
    a2_ = (1 - alpha) / a0;
    if (kind_ == Filter::kNone) a1_ = a2_ = 0;
  }

  double step(double x) {
    double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older sample must be moved before the newer one overwrites it.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  Filter kind_;
  double q_;
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Takes a capital letter, an optional # or b, and an octave that must end the name. A4 gives (4 +
// 1) * 12 + 9 = 69, Bb3 gives 48 + 11 - 1 = 58.
std::optional<int> parse_note(std::string_view name) {
  static constexpr int kOffsets[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.empty() || name[0] < 'A' || name[0] > 'G') return std::nullopt;
  int semitone = kOffsets[name[0] - 'A'];
  size_t i = 1;
  if (i < name.size() && (name[i] == '#' || name[i] == 'b')) semitone += name[i++] == '#' ? 1 : -1;
  int octave = 0;
  auto [end, err] = std::from_chars(name.data() + i, name.data() + name.size(), octave);
  if (err != std::errc() || end != name.data() + name.size()) return std::nullopt;
  return (octave + 1) * 12 + semitone;
}

std::optional<double> parse_beats(std::string_view text) {
  double beats = 0;
  auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), beats);
  if (err != std::errc() || end != text.data() + text.size() || beats <= 0) return std::nullopt;
  return beats;
}

}  // namespace

double midi_to_hz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

double note_hz(std::string_view name) {
  auto note = parse_note(name);
  return note ? midi_to_hz(*note) : 440.0;
}

std::vector<Step> parse_steps(std::string_view text) {
  std::vector<Step> steps;
  while (!text.empty()) {
    size_t start = text.find_first_not_of(" |\n");
    if (start == std::string_view::npos) break;
    text.remove_prefix(start);
    // The last token has no separator after it; min turns the npos into the rest of the text.
    size_t len = std::min(text.find_first_of(" |\n"), text.size());
    std::string_view token = text.substr(0, len);
    text.remove_prefix(len);
    size_t colon = token.find(':');
    if (colon == std::string_view::npos) continue;
    auto beats = parse_beats(token.substr(colon + 1));
    std::string_view name = token.substr(0, colon);
    // A dash becomes note 0 and keeps its beats, so add_melody moves on in time without a sound.
    auto note = name == "-" ? std::optional<int>(0) : parse_note(name);
    if (beats && note) steps.push_back({*note, *beats});
  }
  return steps;
}

void add_tone(Track& t, const Tone& tone) {
  size_t first = to_samples(tone.start);
  size_t count = to_samples(tone.hold + tone.env.release);
  reserve_to(t, first + count);
  double f1 = tone.glide_to > 0 ? tone.glide_to : tone.freq;
  double phase = 0;
  for (size_t i = 0; i < count; ++i) {
    double s = static_cast<double>(i) / kSampleRate;
    double glide = tone.hold > 0 ? std::min(s / tone.hold, 1.0) : 1.0;
    // The glide is even in pitch, not in hertz: from 400 to 100 Hz it passes 200 halfway.
    // tone.freq must not be 0, as it divides.
    double hz = tone.freq * std::pow(f1 / tone.freq, glide);
    if (tone.vibrato_depth > 0)
      hz *= std::pow(2.0, tone.vibrato_depth * std::sin(kTwoPi * tone.vibrato_hz * s) / 12);
    double dp = std::min(hz / kSampleRate, 0.5);
    double v = oscillator(tone.wave, phase, dp) * envelope_level(tone.env, tone.hold, s);
    t[first + i] += static_cast<float>(v * tone.gain);
    // The phase is summed step by step because hz changes during the note; multiplying time by the
    // current hz would make the wave jump.
    phase = std::fmod(phase + dp, 1.0);
  }
}

// Each frequency gets the full gain, so three notes can peak at three times tone.gain.
void add_chord(Track& t, Tone tone, std::span<const double> freqs) {
  for (double f : freqs) {
    tone.freq = f;
    add_tone(t, tone);
  }
}

void add_arpeggio(Track& t, Tone tone, std::span<const double> freqs, double step) {
  double start = tone.start;
  for (double f : freqs) {
    tone.freq = f;
    tone.start = start;
    add_tone(t, tone);
    start += step;
  }
}

void add_melody(Track& t, Tone tone, std::span<const Step> steps, double beat_seconds,
                double legato) {
  double at = tone.start;
  for (const Step& step : steps) {
    double length = step.beats * beat_seconds;
    if (step.note > 0) {
      tone.freq = midi_to_hz(step.note);
      tone.start = at;
      // At 0.5 s a beat and a legato of 0.85, a one-beat note holds 0.425 s; its release follows
      // and may overlap the next note.
      tone.hold = length * legato;
      add_tone(t, tone);
    }
    at += length;
  }
}

void add_melody(Track& t, const Tone& tone, std::string_view steps, double beat_seconds,
                double legato) {
  auto parsed = parse_steps(steps);
  add_melody(t, tone, parsed, beat_seconds, legato);
}

void add_noise(Track& t, const Noise& noise) {
  size_t first = to_samples(noise.start);
  size_t count = to_samples(noise.hold + noise.env.release);
  reserve_to(t, first + count);
  Biquad filter(noise.filter, noise.q);
  double c1 = noise.cutoff_to > 0 ? noise.cutoff_to : noise.cutoff;
  // A xorshift state of 0 would stay 0 and give no noise.
  uint32_t state = noise.seed ? noise.seed : 1;
  for (size_t i = 0; i < count; ++i) {
    double s = static_cast<double>(i) / kSampleRate;
    // Retunes about every 0.7 ms to spare the trigonometry; i = 0 counts, so the filter is tuned
    // before its first sample.
    if (i % 32 == 0) {
      double sweep = noise.hold > 0 ? std::min(s / noise.hold, 1.0) : 1.0;
      filter.tune(noise.cutoff * std::pow(c1 / noise.cutoff, sweep));
    }
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    double white = static_cast<double>(state) / 2147483648.0 - 1.0;
    double v = filter.step(white) * envelope_level(noise.env, noise.hold, s);
    t[first + i] += static_cast<float>(v * noise.gain);
  }
}

// The decay outlasts the hold, so the release starts from a level of about 0.26.
void add_kick(Track& t, double at, double gain) {
  add_tone(t, {.freq = 150,
               .glide_to = 48,
               .start = at,
               .hold = 0.09,
               .env = {0.001, 0.12, 0, 0.04},
               .gain = gain});
}

void add_hat(Track& t, double at, double gain) {
  add_noise(t, {.start = at,
                .hold = 0.012,
                .env = {0.001, 0.02, 0, 0.02},
                .gain = gain,
                .filter = Filter::kHighPass,
                .cutoff = 7000,
                .seed = 11});
}

// The caller's seed decides the noise, so claps can differ, while add_hat repeats one burst.
void add_clap(Track& t, double at, double gain, uint32_t seed, double centre_hz) {
  add_noise(t, {.start = at,
                .hold = 0.012,
                .env = {0.001, 0.025, 0, 0.03},
                .gain = gain,
                .filter = Filter::kBandPass,
                .cutoff = centre_hz,
                .q = 1.2,
                .seed = seed});
}

}  // namespace rt::synth
