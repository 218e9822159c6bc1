// verbonix: see Cli.h, or run it with --help.
#include <iostream>
#include <string>
#include <vector>

#include "tools/verbonix/Cli.h"

int main(int argc, char** argv) {
  const std::vector<std::string> words(argv + 1, argv + argc);
  const int status = qp::verbonix::Run(words, std::cout, std::cerr);
  if (!std::cout.flush()) {
    std::cerr << "verbonix: the output could not be written\n";
    return 2;
  }
  return status;
}
