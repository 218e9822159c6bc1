#pragma once

// What every seed writer does with the seeds it makes: writes each as a file of its name into the
// directory that its one argument names.

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace qp::fuzz {

struct TSeed {
  const char* Name;
  std::string Bytes;
};

// The seeds are made only when the arguments are right; wrong ones get the usage and exit code 2.
inline int WriteSeeds(int argc, char** argv, std::vector<TSeed> (*makeSeeds)()) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
    return 2;
  }
  for (const TSeed& seed : makeSeeds())
    std::ofstream(std::string(argv[1]) + "/" + seed.Name, std::ios::binary) << seed.Bytes;
  return 0;
}

}  // namespace qp::fuzz
