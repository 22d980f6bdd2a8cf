// pantrovia-bake: turns the text under content/ into the game's baked resources.
//
//   pantrovia-bake [--content DIR] [--out DIR] [--threads N] [--force] [--only PREFIX]
//   pantrovia-bake --show ASSET OUT.png [--blend NAME] [--pose "armR:0,0,120;armL:0,0,-120"]
//                                                         draw one model with the clay look, 3/4 view
//   pantrovia-bake --show ASSET OUT.png --clip NAME [--frames N]
//                                                         a strip of frames of a clip on a skinned model
//   pantrovia-bake --sheet PREFIX OUT.png                 a contact sheet of the models under PREFIX
#include <fmt/format.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "commands.h"

namespace {

void Usage() {
  fmt::print(
      stderr,
      "usage: pantrovia-bake [--content DIR] [--out DIR] [--threads N] [--force] [--only PREFIX]\n"
      "       pantrovia-bake [--content DIR] --show ASSET OUT.png [--blend NAME] [--pose BONE:RX,RY,RZ;...]\n"
      "       pantrovia-bake [--content DIR] --show ASSET OUT.png --clip NAME [--frames N]\n"
      "       pantrovia-bake [--content DIR] --sheet PREFIX OUT.png\n");
}

}  // namespace

int main(int argc, char** argv) {
  bake::CommandLine cl;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](const char* what) -> std::string {
      if (i + 1 >= argc) {
        fmt::print(stderr, "pantrovia-bake: {} needs {}\n", a, what);
        Usage();
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--content") {
      cl.options.content = value("a folder");
    } else if (a == "--out") {
      cl.options.out = value("a folder");
    } else if (a == "--threads") {
      cl.options.threads = std::atoi(value("a count").c_str());
    } else if (a == "--force") {
      cl.options.force = true;
    } else if (a == "--only") {
      cl.options.only = value("an asset path prefix");
    } else if (a == "--show" || a == "--sheet") {
      cl.command = a.substr(2);
      cl.target = value("an asset path");
      cl.image = value("an output .png");
    } else if (a == "--pose") {
      cl.pose = value("bone:rx,ry,rz;...");
    } else if (a == "--clip") {
      cl.clip = value("a clip's asset path or name");
    } else if (a == "--frames") {
      cl.frames = std::atoi(value("a count").c_str());
    } else if (a == "--blend") {
      cl.blend = value("a blend shape name");
    } else if (a == "--help" || a == "-h") {
      Usage();
      return 0;
    } else {
      fmt::print(stderr, "pantrovia-bake: unknown argument '{}'\n", a);
      Usage();
      return 2;
    }
  }
  return bake::RunCommand(cl);
}
