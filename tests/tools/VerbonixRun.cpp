#include "tests/tools/VerbonixRun.h"

#include <algorithm>
#include <cstdlib>

#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace qp {
namespace {

std::string Quoted(const std::string& word) {
  return "\"" + word + "\"";
}

std::string WithoutCarriageReturns(std::string text) {
  std::erase(text, '\r');
  return text;
}

// The program's name as the shell of the system the tests run on knows it: under Wine, the
// build's Unix path lies on drive Z.
std::string SystemPath(std::string path) {
#ifdef _WIN32
  if (!path.empty() && path.front() == '/') {
    std::replace(path.begin(), path.end(), '/', '\\');
    path = "Z:" + path;
  }
#endif
  return path;
}

}  // namespace

std::string ReadSourceFile(const std::string& path) {
  return ReadFileText(SystemPath(path));
}

std::string ReadProgramForm(const std::string& name) {
  return ReadSourceFile(std::string(FORMS_DIRECTORY) + "/" + name);
}

TRunResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const TemporaryDirectory& folder) {
#ifdef _WIN32
  std::string command = "cd /d " + Quoted(folder.Path()) + " && " + Quoted(SystemPath(program));
#else
  std::string command = "cd " + Quoted(folder.Path()) + " && " + Quoted(SystemPath(program));
#endif
  for (const std::string& argument : arguments)
    command += " " + Quoted(argument);
  const std::string out = folder.Path("stdout.txt");
  const std::string err = folder.Path("stderr.txt");
  command += " >" + Quoted(out) + " 2>" + Quoted(err);
#ifdef _WIN32
  // The Windows shell drops the first and the last quote of a command that starts with one.
  command = "\"" + command + "\"";
#endif
  TRunResult result;
  const int status = std::system(command.c_str());
#ifdef _WIN32
  result.Status = status;
#else
  result.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
  result.Out = WithoutCarriageReturns(ReadFileText(out));
  result.Err = WithoutCarriageReturns(ReadFileText(err));
  return result;
}

TRunResult VerbonixTest::Verbonix(const std::vector<std::string>& arguments) const {
  return RunProgram(VERBONIX_PROGRAM, arguments, folder_);
}

std::string VerbonixTest::Write(const std::string& name, const std::string& bytes) const {
  WriteFileText(Path(name), bytes);
  return name;
}

void VerbonixTest::ExpectEveryPrefixFails(
    const std::string& name, const std::string& bytes,
    const std::function<std::string(const std::string&)>& contents,
    const std::vector<std::string>& arguments, const std::string& cause) const {
#ifdef _WIN32
  constexpr std::size_t kStep = 23;
#else
  constexpr std::size_t kStep = 1;
#endif
  for (std::size_t length = 0; length < bytes.size(); length += kStep) {
    SCOPED_TRACE(length);
    Write(name, contents(bytes.substr(0, length)));
    ExpectFailure(Verbonix(arguments), cause);
  }
  Write(name, contents(bytes));
  EXPECT_EQ(Verbonix(arguments).Status, 0);
}

void VerbonixTest::ExpectFailure(const TRunResult& result, const std::string& cause) {
  EXPECT_EQ(result.Status, 2);
  EXPECT_EQ(result.Err.rfind("verbonix: ", 0), 0u) << result.Err;
  EXPECT_EQ(std::count(result.Err.begin(), result.Err.end(), '\n'), 1) << result.Err;
  EXPECT_NE(result.Err.find(cause), std::string::npos) << result.Err;
}

}  // namespace qp
