#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--help") == 0) {
      std::puts("usage: pantrovia [options]");
      return 0;
    }
  std::fprintf(stderr, "pantrovia: the game is not built yet\n");
  return 1;
}
