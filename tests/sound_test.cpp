// Sound: the log the headless driver prints, the mixer's voices (overlapping
// effects, one music channel, stop-all), the synthesized table and the desktop
// player without a device.

#include "runtime/sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "root/sound_table.h"
#include "runtime/mixer.h"
#include "runtime/sdl_sound.h"
#include "runtime/synth.h"
#include "runtime/trace.h"

namespace rt {
namespace {

using game::is_known_sound;
using game::is_music;
using game::render_sound;
using game::sound_labels;

// Diverts trace output into a vector for one scope. The constructor keeps the sink that was
// installed before and the destructor puts it back, so captures nest as long as they end in
// reverse order. The sink captures this, so the object has to stay where it was built.
struct TraceCapture {
  TraceCapture() {
    old = set_trace_sink([this](std::string_view l) { lines.emplace_back(l); });
  }
  ~TraceCapture() { set_trace_sink(std::move(old)); }
  std::vector<std::string> lines;
  TraceSink old;
};

// Sets an environment variable for one scope. In the player tests it is declared before the
// player, because SDL reads the driver name when audio is initialised.
class EnvOverride {
 public:
  EnvOverride(const char* name, const char* value) : name_(name) {
    // The old value is copied, since setenv may invalidate the pointer getenv returned. An empty
    // optional means the variable was unset, which differs from being set to an empty string.
    if (const char* v = std::getenv(name)) old_ = v;
    setenv(name, value, 1);
  }
  ~EnvOverride() {
    // A variable that was unset before is removed again, not left behind as an empty value.
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  // Kept as a pointer, so the name has to outlive the object; the tests pass string literals.
  const char* name_;
  std::optional<std::string> old_;
};

// The log --------------------------------------------------------------------

TEST(SoundLog, RecordsWhatStartsAndStopAllInOrder) {
  SoundLog log;
  log.play_music("lvl0", true);
  log.play_effect("f_push");
  log.play_effect("f_push");
  log.stop_all();
  log.play_music("lvl0", true);
  // Muting leaves no entry in the expected log below, while both starts of the same piece and both
  // pushes do.
  log.set_muted(true);
  EXPECT_EQ(log.take_log(),
            (std::vector<std::string>{"lvl0", "f_push", "f_push", "stop-all", "lvl0"}));
}

TEST(SoundLog, TakingTheLogClearsIt) {
  SoundLog log;
  log.play_effect("boo");
  EXPECT_EQ(log.take_log(), std::vector<std::string>{"boo"});
  EXPECT_TRUE(log.take_log().empty());
  // Stopping is logged even though nothing was played since the log was last taken.
  log.stop_all();
  EXPECT_EQ(log.take_log(), std::vector<std::string>{"stop-all"});
}

// Writes each call with its arguments into a vector owned by the test. SoundLog takes ownership of
// the player itself, so the outside vector is what remains readable; it has to outlive the log.
struct RecordingPlayer : SoundPlayer {
  explicit RecordingPlayer(std::vector<std::string>& calls) : calls(calls) {}
  void play_effect(const std::string& l) override { calls.push_back("effect " + l); }
  void play_music(const std::string& l, bool loop) override {
    calls.push_back("music " + l + (loop ? " loop" : " once"));
  }
  void stop_all() override { calls.push_back("stop"); }
  void set_muted(bool m) override { calls.push_back(m ? "mute" : "unmute"); }
  std::vector<std::string>& calls;
};

TEST(SoundLog, PassesEveryCallOnToTheWrappedPlayer) {
  std::vector<std::string> calls;
  SoundLog log(std::make_unique<RecordingPlayer>(calls));
  log.play_effect("hatch");
  log.play_music("lvl3", false);
  log.set_muted(true);
  log.stop_all();
  // The wrapped player sees the loop flag and the mute, neither of which appears in the log's own
  // entries checked next.
  EXPECT_EQ(calls, (std::vector<std::string>{"effect hatch", "music lvl3 once", "mute", "stop"}));
  EXPECT_EQ(log.take_log(), (std::vector<std::string>{"hatch", "lvl3", "stop-all"}));
}

// The mixer ------------------------------------------------------------------

std::shared_ptr<const Pcm> constant(float value, size_t n) {
  return std::make_shared<const Pcm>(n, value);
}

// Each sample tells where in the sound it is: i / n.
std::shared_ptr<const Pcm> ramp(size_t n) {
  Pcm p(n);
  // The cast makes this a float division; with integers every sample would be 0. A ramp of 100
  // holds 0.5 at index 50 and stays below 1, so clamping cannot alter it.
  for (size_t i = 0; i < n; ++i) p[i] = static_cast<float>(i) / n;
  return std::make_shared<const Pcm>(std::move(p));
}

// Each call moves the mixer on by n samples, so successive calls return successive blocks of the
// same output.
std::vector<float> render(Mixer& m, size_t n) {
  std::vector<float> out(n, 123.0f);  // render must overwrite, not add
  m.render(out);
  return out;
}

// With both levels at 1 the output is the plain sum of the samples, and the tests can compare it
// with the raw input values.
Mixer unity_mixer() { return Mixer(MixLevels{1.0f, 1.0f}); }

TEST(Mixer, EffectsOverlapAndEachPlaysToItsEnd) {
  Mixer m = unity_mixer();
  m.play_effect(constant(0.25f, 100));
  // Uses up 10 of the first effect's 100 samples, so 90 are left when the second one starts.
  render(m, 10);
  m.play_effect(constant(0.5f, 100));
  EXPECT_EQ(m.effects_playing(), 2u);
  // Both effects sound for 90 samples (0.25 + 0.5 = 0.75), the second alone for the next 10 (0.5),
  // and the last 20 samples are silence.
  auto out = render(m, 120);
  for (size_t i = 0; i < 90; ++i) ASSERT_FLOAT_EQ(out[i], 0.75f) << i;
  for (size_t i = 90; i < 100; ++i) ASSERT_FLOAT_EQ(out[i], 0.5f) << i;
  for (size_t i = 100; i < 120; ++i) ASSERT_EQ(out[i], 0.0f) << i;
  EXPECT_EQ(m.effects_playing(), 0u);
}

TEST(Mixer, ANewPieceReplacesTheOldWithoutAClick) {
  Mixer m = unity_mixer();
  m.play_music("lvl0", constant(0.3f, 10000), true);
  render(m, 50);
  m.play_music("lvl2", constant(0.1f, 10000), true);
  EXPECT_EQ(m.music_label(), "lvl2");
  // The position belongs to the new piece as soon as play_music returns, before any block is
  // rendered.
  EXPECT_EQ(m.music_position(), 0u);
  auto out = render(m, Mixer::kFadeSamples + 100);
  // At full level the two pieces add up to 0.3 + 0.1 = 0.4. Exceeding 0.35 means the old one is
  // still close to its full level at the first sample.
  EXPECT_GT(out[0], 0.35f);  // the old piece fades rather than stopping dead
  for (size_t i = 1; i < Mixer::kFadeSamples; ++i) ASSERT_LE(out[i], out[i - 1]) << i;
  // From this sample on the old piece is gone and 0.1, the new piece at its own level, is left.
  for (size_t i = Mixer::kFadeSamples; i < out.size(); ++i) ASSERT_FLOAT_EQ(out[i], 0.1f) << i;
}

TEST(Mixer, TheSameLabelAgainRestartsThePiece) {
  Mixer m = unity_mixer();
  // Since every ramp value differs, a sample tells which position is being played. The piece has
  // to be longer than kFadeSamples + 10, because the output is compared with it index by index.
  auto piece = ramp(10000);
  m.play_music("game_start", piece, true);
  render(m, 3000);
  EXPECT_EQ(m.music_position(), 3000u);
  m.play_music("game_start", piece, true);
  EXPECT_EQ(m.music_label(), "game_start");
  EXPECT_EQ(m.music_position(), 0u);
  // The first kFadeSamples are skipped because the earlier run of the piece still fades there.
  // After that, out[i] equals sample i of the piece; had it carried on from before, it would be
  // sample 3000 + i.
  auto out = render(m, Mixer::kFadeSamples + 10);
  for (size_t i = Mixer::kFadeSamples; i < out.size(); ++i)
    ASSERT_FLOAT_EQ(out[i], (*piece)[i]) << i;
}

TEST(Mixer, APieceLoopsByItsOwnSetting) {
  for (bool loop : {true, false}) {
    SCOPED_TRACE(loop ? "looping" : "once");
    Mixer m = unity_mixer();
    auto piece = ramp(100);
    m.play_music("lvl3", piece, loop);
    auto out = render(m, 250);
    // The condition groups as (loop or i < 100). At i = 150 a looping piece is back at sample 50,
    // which is 0.5, while a piece played once gives 0.
    for (size_t i = 0; i < out.size(); ++i)
      ASSERT_FLOAT_EQ(out[i], loop || i < 100 ? (*piece)[i % 100] : 0.0f) << i;
    EXPECT_EQ(m.music_playing(), loop);
    // A piece that has run out also gives up its label, so an empty label goes with no music
    // playing.
    EXPECT_EQ(m.music_label(), loop ? "lvl3" : "");
  }
}

TEST(Mixer, StopAllFadesEverythingToSilence) {
  Mixer m = unity_mixer();
  m.play_music("lvl0", constant(0.2f, 100000), true);
  m.play_effect(constant(0.2f, 100000));
  m.play_effect(constant(0.2f, 100000));
  render(m, 10);
  m.stop_all();
  // Stopped voices drop out of the counts at once, although their fading tails are still to be
  // rendered.
  EXPECT_FALSE(m.music_playing());
  EXPECT_EQ(m.effects_playing(), 0u);
  auto out = render(m, Mixer::kFadeSamples + 500);
  // Three voices at 0.2 add up to 0.6, so the first sample after the stop must still be near the
  // full sum.
  EXPECT_GT(out[0], 0.5f);
  for (size_t i = 1; i < Mixer::kFadeSamples; ++i) ASSERT_LE(out[i], out[i - 1]) << i;
  for (size_t i = Mixer::kFadeSamples; i < out.size(); ++i) ASSERT_EQ(out[i], 0.0f) << i;
  // Nothing is left to come back in a later block.
  auto later = render(m, 1000);
  // The sources are 100000 samples long and far from used up, so this silence comes from the stop
  // and not from sounds reaching their end.
  EXPECT_TRUE(std::all_of(later.begin(), later.end(), [](float s) { return s == 0.0f; }));
}

TEST(Mixer, TheSumStaysWithinTheUnitRange) {
  Mixer m = unity_mixer();
  for (int i = 0; i < 3; ++i) m.play_effect(constant(0.8f, 50));
  m.play_music("lvl0", constant(-0.9f, 200), false);
  auto out = render(m, 200);
  // Three effects at 0.8 and music at -0.9 give 2.4 - 0.9 = 1.5, which is clamped to 1. By sample
  // 150 the 50-sample effects are over and the music is heard unclamped.
  EXPECT_FLOAT_EQ(out[0], 1.0f);
  EXPECT_FLOAT_EQ(out[150], -0.9f);
  m.play_effect(constant(-0.8f, 50));
  m.play_music("lvl2", constant(-0.9f, 200), false);
  // The first piece was played once and ended with the previous block, so the sum is -0.8 - 0.9 =
  // -1.7, clamped to -1.
  EXPECT_FLOAT_EQ(render(m, 1)[0], -1.0f);
}

TEST(Mixer, MutedOutputIsSilentWhileThePieceGoesOn) {
  Mixer m = unity_mixer();
  auto piece = ramp(1000);
  m.play_music("lvl0", piece, true);
  m.set_muted(true);
  auto out = render(m, 300);
  EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float s) { return s == 0.0f; }));
  EXPECT_EQ(m.music_position(), 300u);
  m.set_muted(false);
  // The piece moved on by 300 samples while muted, so the first audible sample is number 300 of
  // the ramp, 0.3, not its start.
  EXPECT_FLOAT_EQ(render(m, 1)[0], (*piece)[300]);
}

TEST(Mixer, TheOldestEffectGivesWayPastTheLimit) {
  Mixer m = unity_mixer();
  // The oldest effect has a level of its own, so the sum shows which voice was dropped. The loop
  // below then starts kMaxEffects more, one over the limit.
  m.play_effect(constant(0.01f, 1000));
  for (size_t i = 0; i < Mixer::kMaxEffects; ++i) m.play_effect(constant(0.02f, 1000));
  EXPECT_EQ(m.effects_playing(), Mixer::kMaxEffects);
  // Renders one sample past the fade, where the displaced effect has gone quiet. If the newest
  // effect had been refused instead, the sum there would be 0.01 lower.
  auto out = render(m, Mixer::kFadeSamples + 1);
  EXPECT_FLOAT_EQ(out[Mixer::kFadeSamples], 0.02f * Mixer::kMaxEffects);
}

// The table of sounds -------------------------------------------------------

const std::vector<std::string> kEffects = {
    "f_push", "egg_go", "p_push", "p_over", "shutsugen", "lv_up",  "medal_get", "braboo", "boo",
    "hatch",  "seisei", "bound1", "bound2", "bound3",    "h_push", "f_over",    "skip"};
const std::vector<std::string> kMusic = {"lvl0", "game_start", "lvl2", "lvl3"};

TEST(SoundTable, HasEveryEffectAndPieceOfTheGame) {
  for (const auto& l : kEffects) {
    EXPECT_TRUE(is_known_sound(l)) << l;
    EXPECT_FALSE(is_music(l)) << l;
  }
  for (const auto& l : kMusic) {
    EXPECT_TRUE(is_known_sound(l)) << l;
    EXPECT_TRUE(is_music(l)) << l;
  }
  // Together with the loops above, equal counts (17 effects + 4 pieces = 21) show that the table
  // holds no label beyond these lists. A sound added to the table has to be added to a list here
  // too.
  EXPECT_EQ(sound_labels().size(), kEffects.size() + kMusic.size());
}

// Root mean square, a measure of loudness: a constant 0.5 gives 0.5. An empty sound counts as 0
// instead of dividing by zero, so it fails the audibility checks.
double rms(const Pcm& p) {
  double sum =
      std::accumulate(p.begin(), p.end(), 0.0, [](double a, float s) { return a + s * s; });
  return p.empty() ? 0 : std::sqrt(sum / p.size());
}

TEST(SoundTable, EveryLabelRendersAudibleFinitePcmWithinRange) {
  for (std::string_view label : sound_labels()) {
    SCOPED_TRACE(std::string(label));
    Pcm pcm = render_sound(label);
    // Length in seconds; the cast keeps the fraction, which the short effects depend on.
    double seconds = static_cast<double>(pcm.size()) / kSampleRate;
    if (is_music(label)) {
      EXPECT_GT(seconds, 3.0);
      EXPECT_LT(seconds, 10.0);
    } else {
      EXPECT_GT(seconds, 0.02);
      EXPECT_LT(seconds, 2.5);
    }
    EXPECT_TRUE(std::all_of(pcm.begin(), pcm.end(),
                            [](float s) { return std::isfinite(s) && s >= -1 && s <= 1; }));
    // Silence would pass the range check above; this is what rejects it.
    EXPECT_GT(rms(pcm), 0.02);
  }
}

TEST(SoundTable, NoTwoLabelsSoundAlike) {
  std::vector<Pcm> rendered;
  // Renders each label once up front, then compares every pair once. Alike here means equal in
  // length and in every sample, so two merely similar sounds pass.
  for (std::string_view label : sound_labels()) rendered.push_back(render_sound(label));
  for (size_t a = 0; a < rendered.size(); ++a)
    for (size_t b = a + 1; b < rendered.size(); ++b)
      EXPECT_NE(rendered[a], rendered[b]) << sound_labels()[a] << " vs " << sound_labels()[b];
}

TEST(SoundTable, MusicRunsFromItsEndIntoItsStartWithoutAJump) {
  for (const auto& label : kMusic) {
    SCOPED_TRACE(label);
    Pcm pcm = render_sound(label);
    // Guarantees front and back samples and at least two steps, so the percentile below points at
    // an element.
    ASSERT_GT(pcm.size(), 2u);
    // The step across the seam is no bigger than the run of steps inside the piece.
    std::vector<float> steps;
    for (size_t i = 1; i < pcm.size(); ++i) steps.push_back(std::abs(pcm[i] - pcm[i - 1]));
    // Multiplying before dividing keeps the integer result useful: 200 steps give index 198, while
    // 99 / 100 taken first would be 0.
    auto p99 = steps.begin() + steps.size() * 99 / 100;
    // Puts the 99th percentile step in its sorted place without sorting the rest. It reorders the
    // vector, which is fine because the order of the steps no longer matters.
    std::nth_element(steps.begin(), p99, steps.end());
    // The limit is this percentile and not the largest step, so one sharp attack inside the piece
    // cannot excuse a jump at the seam.
    EXPECT_LE(std::abs(pcm.front() - pcm.back()), *p99);
  }
}

TEST(SoundTable, RenderingIsTheSameEveryTime) {
  // Two separate renderings must agree sample for sample, which rules out noise drawn from a
  // generator that differs between calls.
  EXPECT_EQ(render_sound("braboo"), render_sound("braboo"));
  EXPECT_EQ(render_sound("lvl2"), render_sound("lvl2"));
}

TEST(SoundTable, AnUnknownLabelIsAShortBlipAndATraceLine) {
  TraceCapture trace;
  Pcm pcm = render_sound("no_such_sound");
  EXPECT_GT(rms(pcm), 0.02);
  EXPECT_LT(pcm.size(), static_cast<size_t>(kSampleRate / 5));
  // Counted before is_known_sound and is_music are called, so the one line comes from the
  // rendering.
  ASSERT_EQ(trace.lines.size(), 1u);
  EXPECT_NE(trace.lines[0].find("no_such_sound"), std::string::npos);
  EXPECT_FALSE(is_known_sound("no_such_sound"));
  EXPECT_FALSE(is_music("no_such_sound"));
}

TEST(SynthSteps, ReadNotesRestsAndSkipTokensThatDoNotRead) {
  struct Case {
    std::string text;
    std::vector<std::pair<int, double>> steps;
  };
  // Each step is a MIDI note number and a length in beats: A4 is 69, C#4 and Db4 are both 61, a
  // rest is note 0, and octave -1 puts E at 4. Bars and newlines only separate. In the fourth case
  // every token is faulty, for instance without a length, without an octave or with a length of
  // zero, and each is dropped.
  const Case cases[] = {
      {"A4:1", {{69, 1}}},
      {"C4:0.5 C#4:1 Db4:2 -:1.5", {{60, 0.5}, {61, 1}, {61, 2}, {0, 1.5}}},
      {"B3:1 | Bb3:1\nE-1:1", {{59, 1}, {58, 1}, {4, 1}}},
      {"H4:1 C4 C4:0 C4:x C:1 Cq4:1 C4:-1 ::", {}},
      {"", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<std::pair<int, double>> got;
    for (const auto& s : synth::parse_steps(c.text)) got.emplace_back(s.note, s.beats);
    EXPECT_EQ(got, c.steps);
  }
  EXPECT_DOUBLE_EQ(synth::midi_to_hz(69), 440.0);
  // Middle C lies nine semitones below A4: 440 * 2^(-9/12) is about 261.626.
  EXPECT_NEAR(synth::midi_to_hz(60), 261.626, 0.001);
}

// The desktop player ----------------------------------------------------------

TEST(SdlSoundPlayer, WithoutAnAudioDeviceRunsSilentAndSaysSoOnce) {
  EnvOverride driver("SDL_AUDIODRIVER", "no_such_driver");
  TraceCapture trace;
  {
    // The inner scope destroys the player before the lines are counted, so anything traced on
    // closing counts as well.
    SdlSoundPlayer player(game::sound_book());
    EXPECT_TRUE(player.silent());
    player.play_music("lvl0", true);
    player.play_effect("f_push");
    // Unknown label on a silent player: the total of one line below shows that it adds no line of
    // its own.
    player.play_effect("no_such_sound");
    player.set_muted(true);
    player.stop_all();
  }
  ASSERT_EQ(trace.lines.size(), 1u);
  EXPECT_NE(trace.lines[0].find("silent"), std::string::npos);
}

// ALSA's own complaints about a missing device stay off standard error.
TEST(SdlSoundPlayer, TheRealDriverWritesNothingToStandardError) {
  EnvOverride driver("SDL_AUDIODRIVER", "alsa");
  TraceCapture trace;
  testing::internal::CaptureStderr();
  { SdlSoundPlayer player(game::sound_book()); }
  // The player was opened and closed inside the capture, so both are covered.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  // Whether the machine has a sound device is left open: with one there may be no line, without
  // one there is the single line about running silent.
  EXPECT_LE(trace.lines.size(), 1u);
}

TEST(SdlSoundPlayer, PlaysThroughADeviceAndClosesIt) {
  // SDL's dummy driver accepts audio without any hardware, so the player really opens a device
  // here.
  EnvOverride driver("SDL_AUDIODRIVER", "dummy");
  TraceCapture trace;
  for (int round = 0; round < 2; ++round) {  // the device can be opened again after closing
    SdlSoundPlayer player(game::sound_book());
    EXPECT_FALSE(player.silent());
    player.play_music("lvl0", true);
    player.play_effect("f_push");
    player.play_effect("braboo");
    player.play_music("lvl0", true);
    player.set_muted(true);
    player.set_muted(false);
    player.stop_all();
  }
  EXPECT_TRUE(trace.lines.empty());
}

TEST(SdlSoundPlayer, AnUnknownLabelIsTracedOnceHoweverOftenItPlays) {
  EnvOverride driver("SDL_AUDIODRIVER", "dummy");
  TraceCapture trace;
  SdlSoundPlayer player(game::sound_book());
  for (int i = 0; i < 3; ++i) player.play_effect("no_such_sound");
  // The first play of the unknown label traces it and the two repeats add nothing.
  EXPECT_EQ(trace.lines.size(), 1u);
}

}  // namespace
}  // namespace rt
