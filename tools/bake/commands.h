#pragma once
// The program's commands, kept out of main() so tests can run them.
#include <string>

#include "jobs/baker.h"

namespace bake {

struct CommandLine {
  BakeOptions options;
  std::string command = "bake";  // bake, show, sheet
  std::string target;            // asset path or prefix
  std::string image;             // output picture
  std::string blend;             // a blend shape to show at full weight in a preview
  std::string pose;              // "bone:rx,ry,rz;..." turns bones about their pivots in a preview
  std::string clip;              // a clip to show as a strip of frames on the model
  int frames = 8;                // frames in that strip
};

/// The baker with every job kind this program knows.
Baker MakeBaker();

/// Returns the process exit code: 0, or 1 when any job failed.
int RunCommand(const CommandLine& cl);

}  // namespace bake
