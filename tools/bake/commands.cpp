/*
 * Runs the program's commands and turns their outcome into an exit code. RunCommand picks the
 * command by name; a bake gets a new Baker from MakeBaker, runs it on the options and prints what
 * its report says, while the preview commands go to functions of their own. A standard exception
 * from any of them ends in RunCommand as one error line.
 */
#include "commands.h"

#include <fmt/format.h>

#include "bundles/bundle_step.h"
#include "engine/assets/mesh_data.h"
#include "fonts/font_step.h"
#include "jobs/data_job.h"
#include "jobs/icon_job.h"
#include "jobs/model_job.h"
#include "jobs/texture_job.h"
#include "preview/show.h"
#include "sound_bake.h"
#include "ui/ui_job.h"

namespace bake {

namespace {

int Bake(const CommandLine& cl) {
  const BakeReport report = MakeBaker().Run(cl.options);
  for (const JobResult& j : report.jobs) {
    // A job that neither failed nor ran prints no line of its own and shows up only in the
    // summary's count.
    if (j.failed) {
      fmt::print(stderr, "error: {}\n", j.error);
    } else if (j.ran) {
      fmt::print("baked {} in {:.2f} s: {}\n", j.source, j.seconds, j.note);
    }
  }
  // The sums count a failed job among those that ran: with 10 jobs, 4 run and 1 of them failed,
  // this prints 3 baked, 6 up to date, 1 failed.
  fmt::print("{} jobs, {} baked, {} up to date, {} failed, {:.2f} s\n", report.jobs.size(),
             report.Ran() - report.Failed(), report.jobs.size() - size_t(report.Ran()), report.Failed(),
             report.seconds);
  return report.Failed() ? 1 : 0;
}

}  // namespace

// Sounds bake as one step: their clip list spans many files, and they keep a cache of their own.
StepKind SoundStep() {
  return {"sound", "sound",
          [](const std::filesystem::path& content, const std::filesystem::path& out, int threads,
             const std::string& only, std::string& note) {
            auto result = Pantrovia::SoundBake::BakeSounds(content, out, {threads, only});
            note = fmt::format("{} clips baked, {} up to date", result.baked, result.upToDate);
            return result.errors;
          }};
}

Baker MakeBaker() {
  Baker baker;
  baker.Register(ModelJobKind());
  baker.Register(TemplateJobKind());
  baker.Register(SceneJobKind());
  baker.Register(DataJobKind());
  baker.Register(MaterialJobKind());
  baker.Register(ConfigJobKind());
  baker.Register(PlistJobKind());
  baker.Register(PageJobKind());
  baker.Register(UiJobKind());
  baker.Register(TextureJobKind());
  baker.Register(IconJobKind());
  baker.Register(SoundStep());
  baker.Register(FontStep());
  // Last: the bundles pack what the other kinds and steps baked.
  baker.Register(BundleStep());
  return baker;
}

int RunCommand(const CommandLine& cl) {
  try {
    if (cl.command == "bake") return Bake(cl);
    // Must come before the plain show below, which would otherwise take the command too. With a
    // clip given, blend and pose are not used.
    if (cl.command == "show" && !cl.clip.empty())
      return ShowClip(cl.options, cl.target, cl.image, cl.clip, cl.frames);
    if (cl.command == "show") return Show(cl.options, cl.target, cl.image, cl.blend, cl.pose);
    if (cl.command == "sheet") return Sheet(cl.options, cl.target, cl.image);
    fmt::print(stderr, "pantrovia-bake: unknown command {}\n", cl.command);
    // A code of its own, so a script can tell a mistyped command from a failed bake, which returns
    // 1.
    return 2;
  } catch (const std::exception& e) {
    fmt::print(stderr, "error: {}\n", e.what());
    return 1;
  }
}

}  // namespace bake
