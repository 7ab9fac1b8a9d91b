// m3: the command-line entry of the game: the headless tools, and the
// windowed game where the window back-end is built.
#include <iostream>
#include <string>
#include <vector>

#include "apps/m3/Cli.h"
#ifdef M3_WITH_WINDOW
#include "apps/m3/window/WindowPlay.h"
#endif

int main(int argc, char** argv) {
#ifdef M3_WITH_WINDOW
  m3::Cli::setWindowRunner(&m3::runWindowPlay);
#endif
  std::vector<std::string> args(argv + 1, argv + argc);
  m3::Cli cli(m3::Cli::defaultContentDir(argc > 0 ? argv[0] : nullptr), std::cout, std::cerr);
  cli.endsProcess(true);
  return cli.run(args);
}
