// pantrovia-drive: reads one command a line on standard input and answers each with one line of JSON.
#include <cstdio>
#include <iostream>
#include <string>

#include "driver.h"

int main(int argc, char** argv) {
  Pantrovia::Host::Options options;
  if (auto error = Pantrovia::Host::ParseOptions(argc, argv, true, options)) {
    std::fprintf(stderr, "pantrovia-drive: %s\n", error->c_str());
    return 2;
  }
  if (options.help) {
    std::fputs(Pantrovia::Host::HelpText(true).c_str(), stdout);
    return 0;
  }
  Pantrovia::Host::ResolveDefaults(options, argv[0]);
  Pantrovia::Drive::Driver driver(options);
  std::string error;
  if (!driver.Start(error)) {
    std::fprintf(stderr, "pantrovia-drive: %s\n", error.c_str());
    return 1;
  }
  std::string line;
  while (!driver.QuitRequested() && std::getline(std::cin, line)) {
    std::cout << driver.Execute(line) << '\n' << std::flush;
  }
  return 0;
}
