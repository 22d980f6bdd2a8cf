// Checks on the game's own sound content: complete, and sounding the way its names promise.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "content_plan.h"
#include "effect_synth.h"
#include "score.h"
#include "sound_font.h"
#include "sound_test_util.h"
#include "speech.h"

namespace Pantrovia::SoundBake {
namespace {

using namespace Testing;

const ContentPlan& Plan() {
  static const ContentPlan plan = ReadContent(SourceDir() / "content");
  return plan;
}

const ClipPlan& Clip(const std::string& bundle, const std::string& name) {
  for (const auto& clip : Plan().clips)
    if (clip.bundle == bundle && clip.name == name) return clip;
  throw std::runtime_error("no clip " + bundle + "/" + name);
}

TEST(SoundContent, EveryKeyHasAClipAndEveryLineASpeaker) {
  for (const auto& e : Plan().errors) ADD_FAILURE() << e;
  std::map<std::string, int> counts;
  std::set<const Speaker*> used;
  for (const auto& clip : Plan().clips) {
    ++counts[clip.bundle];
    if (clip.kind == ClipKind::Speech) used.insert(clip.line.speaker);
  }
  EXPECT_EQ(counts["BGM"], 31);
  EXPECT_EQ(counts["Effect"], 436);
  EXPECT_EQ(counts["Voice"], 360);
  EXPECT_EQ(used.size(), Plan().speakers.size()) << "a speaker nobody uses";
}

TEST(SoundContent, AChopASizzleACoinAndABellAreDifferentSounds) {
  SoundFontSynth synth(DefaultSoundFont(), kEffectRate, false);
  auto render = [&](const char* name) {
    const ClipPlan& clip = Clip("Effect", name);
    return RenderEffect(clip.recipe, 1, &synth);
  };
  Wave chop = render("ctxs01017"), sizzle = render("ctxs01018"), coin = render("ctxs13022"),
       bell = render("ctxs13015");
  // The chop is short and starts with a noisy snap (its woody knock after it may ring); the sizzle is a long
  // noisy loop; the coin and the bell ring with a pitch, the bell far longer than the coin.
  Wave snap = chop;
  snap.samples.resize(static_cast<size_t>(0.015 * chop.rate));
  EXPECT_LT(chop.Seconds(), 0.25);
  EXPECT_GT(CrossingRate(snap), 3000);
  EXPECT_LT(CrossingRate(coin), 4000);
  EXPECT_GT(sizzle.Seconds(), 1.5);
  EXPECT_LT(Periodicity(sizzle), 0.5);
  EXPECT_GT(CrossingRate(sizzle), 4000);
  EXPECT_GT(Periodicity(coin), 0.8);
  EXPECT_GT(Periodicity(bell), 0.8);
  EXPECT_GT(bell.Seconds(), coin.Seconds() * 2);
  EXPECT_TRUE(Clip("Effect", "ctxs01018").recipe.Bool("loop", false));
}

TEST(SoundContent, LoopingEffectsWrapWithoutAClick) {
  int loops = 0;
  for (const auto& clip : Plan().clips) {
    if (clip.kind != ClipKind::Synth || !clip.recipe.Bool("loop", false)) continue;
    ++loops;
    ASSERT_FALSE(UsesSoundFont(clip.recipe)) << clip.name << ": a loop of sound-font notes cannot be folded";
    Wave w = RenderEffect(clip.recipe, 1, nullptr);
    EXPECT_GT(w.Seconds(), 1.0) << clip.name << " loops too fast to sound natural";
    // The jump from the last sample to the first is no bigger than the clip's own large steps.
    std::vector<float> steps;
    for (size_t i = 1; i < w.samples.size(); ++i) steps.push_back(std::fabs(w.samples[i] - w.samples[i - 1]));
    std::sort(steps.begin(), steps.end());
    float wrap = std::fabs(w.samples.front() - w.samples.back());
    EXPECT_LE(wrap, steps[steps.size() * 99 / 100]) << clip.name << " clicks where it loops";
    // Nor does it dip: the 50 ms either side of the loop point are no quieter than the quietest tenth of a
    // second inside the clip.
    const size_t edge = w.rate / 20;
    auto rms = [&](size_t from) {
      double e = 0;
      for (size_t i = 0; i < 2 * edge; ++i) {
        float x = w.samples[(from + i) % w.samples.size()];
        e += double(x) * x;
      }
      return std::sqrt(e / (2 * edge));
    };
    double quietest = 1e9;
    for (size_t at = 2 * edge; at + 4 * edge <= w.samples.size(); at += edge)
      quietest = std::min(quietest, rms(at));
    EXPECT_GT(rms(w.samples.size() - edge), quietest * 0.8) << clip.name << " fades where it loops";
  }
  // The sounds the game plays on its loop channels must be made to loop.
  for (const char* name :
       {"ctxs01003", "ctxs01018", "ctxs01023", "ctxs01026", "ctxs01028", "ctxs01031", "ctxs01033",
        "ctxs01042", "ctxs01048", "ctxs04001", "ctxs05001", "ctxs05009", "ctxs10007", "ctxs13003",
        "ctxs13019", "ctxs14001", "ctxs14003", "ctxs14004", "ctxs16008", "ctxs16011", "ctxs16013",
        "ctxs18007", "ctxs19009", "ctxs19012", "ctxs19014"})
    EXPECT_TRUE(Clip("Effect", name).recipe.Bool("loop", false)) << name << " is played looped";
  EXPECT_GT(loops, 0);
}

TEST(SoundContent, ScoresReadAndLoopsAreWholeBars) {
  int pieces = 0;
  for (const auto& clip : Plan().clips) {
    if (clip.kind != ClipKind::Music) continue;
    ++pieces;
    Score score = ParseScore(clip.recipe);
    EXPECT_GE(score.tracks.size(), 2u) << clip.name << " has no accompaniment";
    double bars = score.beats / score.meter;
    EXPECT_EQ(bars, std::floor(bars)) << clip.name;
    if (score.loop) {
      EXPECT_GT(score.Seconds(), 12) << clip.name << ": a loop this short repeats too soon";
    } else {
      EXPECT_LT(score.Seconds(), 12) << clip.name << ": a jingle played once should be short";
    }
  }
  EXPECT_EQ(pieces, 31);
}

TEST(SoundContent, ChildrenAndWaitersSpeakWithTheirOwnVoices) {
  const auto& speakers = Plan().speakers;
  std::map<std::string, double> pitch;
  for (const char* who : {"boy", "girl", "waiter_west", "waiter_japan"}) {
    SpeechLine line{"test", "Hello! Tap the tomato, please.", speakers.at(who).get()};
    auto waves =
        Speak({line}, std::filesystem::temp_directory_path() /
                          ("pantrovia-voice-" + std::string(who) + "-" + std::to_string(::getpid())));
    ASSERT_EQ(waves.size(), 1u);
    pitch[who] = MedianPitch(waves[0]);
    EXPECT_GT(waves[0].Seconds(), 0.5) << who;
    EXPECT_LT(waves[0].Seconds(), 3.0) << who << " speaks too slowly to pace the game";
  }
  // Children are higher than both grown-ups; the two waiters are far apart.
  for (const char* child : {"boy", "girl"}) {
    EXPECT_GT(pitch[child], pitch["waiter_japan"] * 1.1) << child;
    EXPECT_GT(pitch[child], pitch["waiter_west"] * 1.8) << child;
  }
  EXPECT_GT(pitch["waiter_japan"], pitch["waiter_west"] * 1.4);
}

}  // namespace
}  // namespace Pantrovia::SoundBake
