#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/platform/TemporaryDirectory.h"

namespace qp {

// What one run of the program left: its exit status and what it printed, line ends as "\n".
struct TRunResult {
  int Status = -1;
  std::string Out;
  std::string Err;
};

// Runs a program with arguments in folder through the system's shell, its output caught in files
// of folder; -1 as status when it did not end by itself (a crash).
TRunResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const TemporaryDirectory& folder);

// The bytes of a file of the source tree, named by its path on the build's system.
std::string ReadSourceFile(const std::string& path);

// The bytes of a form description of the program's resources.
std::string ReadProgramForm(const std::string& name);

// The tests of the verbonix program, each run in a fresh folder of its own, where files are named
// without a directory.
class VerbonixTest : public ::testing::Test {
 protected:
  TRunResult Verbonix(const std::vector<std::string>& arguments) const;
  // Another program, run in the same folder.
  TRunResult Run(const std::string& program, const std::vector<std::string>& arguments) const {
    return RunProgram(program, arguments, folder_);
  }
  // A name in the test's folder.
  std::string Path(const std::string& name) const { return folder_.Path(name); }
  // Writes a file of the folder and answers its name.
  std::string Write(const std::string& name, const std::string& bytes) const;
  std::string Read(const std::string& name) const { return ReadFileText(Path(name)); }

  // Runs verbonix with arguments on a file name holding every prefix of bytes in turn, made a
  // file's contents by contents, and expects each to fail with cause and the whole to be read.
  // Under Wine, where every run starts a Windows process, the prefixes are sampled.
  void ExpectEveryPrefixFails(const std::string& name, const std::string& bytes,
                              const std::function<std::string(const std::string&)>& contents,
                              const std::vector<std::string>& arguments,
                              const std::string& cause) const;

  // Expects the run to fail as a bad input does: status 2 and one line on standard error that
  // starts with "verbonix: " and holds cause.
  static void ExpectFailure(const TRunResult& result, const std::string& cause);

 private:
  TemporaryDirectory folder_;
};

}  // namespace qp
