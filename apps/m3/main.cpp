// m3: the command-line entry of the game: the headless tools, and the
// windowed game where the window back-end is built.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "apps/m3/Cli.h"
#include "apps/m3/TitleStart.h"
#ifdef M3_WITH_WINDOW
#include "apps/m3/window/WindowPlay.h"
#endif

int main(int argc, char** argv) {
  // No argument at all: the game itself, as the title starts it.
  if (argc == 1) {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return m3::TitleStart::run(error ? std::string(argv[0]) : self.string(), (display && *display) || (wayland && *wayland));
  }
#ifdef M3_WITH_WINDOW
  m3::Cli::setWindowRunner(&m3::runWindowPlay);
#endif
  std::vector<std::string> args(argv + 1, argv + argc);
  m3::Cli cli(m3::Cli::defaultContentDir(argc > 0 ? argv[0] : nullptr), std::cout, std::cerr);
  cli.endsProcess(true);
  return cli.run(args);
}
