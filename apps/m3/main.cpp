// m3: the command-line entry of the game. The headless tools run from here;
// the windowed game grows from here too.
#include <iostream>
#include <string>
#include <vector>

#include "apps/m3/Cli.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  m3::Cli cli(m3::Cli::defaultContentDir(argc > 0 ? argv[0] : nullptr), std::cout, std::cerr);
  return cli.run(args);
}
