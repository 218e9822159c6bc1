// What loading and saving a language file costs as its entries grow in number: a ".LAN" file,
// against reading its bytes alone, and an INI-style file, from 1,000 to 100,000 entries. Each
// grows in linear time: the INI save, too, writes a section at a time.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/Sizes.h"
#include "components/Verbonix/Verbonix.h"
#include "platform/system/Files.h"
#include "platform/ui/Forms.h"

namespace qp {
namespace {

TForm& Form() {
  static TForm form(nullptr);
  return form;
}

std::string FileName(const char* extension) {
  return TempDirectory() + "qp-bench-language-file" + extension;
}

// An engine whose table holds n lines of list boxes translated into two languages besides the
// base language, and their design values.
std::unique_ptr<TVerbonix> FilledEngine(std::int64_t n) {
  auto engine = std::make_unique<TVerbonix>(nullptr);
  engine->SetParent(&Form());
  engine->SetName("Verbonix1");
  engine->Languages().Items(0)->Value = "Deutsch";
  engine->AddLanguage("Englisch", nullptr);
  engine->AddLanguage("Nederlands", nullptr);
  for (std::int64_t i = 0; i < n; ++i) {
    auto line = TVerbonix::NewEntry(ekProperty);
    line->LanguageNo = static_cast<std::int32_t>(i % 3);
    line->ComponentName = "ListBox" + std::to_string(i / 300);
    line->PropertyName = "Items";
    line->SubIndex = static_cast<std::int32_t>(i / 3 % 100);
    line->Value = "Line " + std::to_string(i) + " of a translated list";
    engine->Languages().Add(std::move(line));
  }
  return engine;
}

void Report(benchmark::State& state, const std::string& fileName) {
  state.SetBytesProcessed(state.iterations() *
                          static_cast<std::int64_t>(std::filesystem::file_size(fileName)));
  state.SetComplexityN(state.range(0));
}

// Loads the file into a fresh engine at every iteration; making and freeing the engine is not
// measured.
template <class Load>
void MeasureLoad(benchmark::State& state, const std::string& file, Load load) {
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = FilledEngine(0);
    state.ResumeTiming();
    load(*engine);
    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
  }
  Report(state, file);
}

// A ".LAN" file of the table of FilledEngine(n) alone.
std::string LanFile(std::int64_t n) {
  const std::string file = FileName(".lan");
  FileDelete(file);
  FilledEngine(n)->SaveLanguageFile(file, "Verbonix1");
  return file;
}

void LoadLanFile(benchmark::State& state) {
  const std::string file = LanFile(state.range(0));
  MeasureLoad(state, file, [&](TVerbonix& engine) { engine.LoadLanguageFile(file, "Verbonix1"); });
}

// The floor of any load: the file's bytes read into memory in one call.
void ReadFileBytes(benchmark::State& state) {
  const std::string file = LanFile(state.range(0));
  std::vector<char> bytes(std::filesystem::file_size(file));
  for (auto _ : state) {
    const THandleResult opened = FileOpen(file, TFileAccess::Read, TFileShare::DenyWrite);
    benchmark::DoNotOptimize(FileRead(opened.Handle, bytes.data(), bytes.size()));
    FileClose(opened.Handle);
  }
  Report(state, file);
}

// Over a file that holds the section of another engine of the same size, which is copied.
void SaveLanFile(benchmark::State& state) {
  const std::string file = FileName(".lan");
  FileDelete(file);
  FilledEngine(state.range(0))->SaveLanguageFile(file, "Other1");
  const auto engine = FilledEngine(state.range(0));
  for (auto _ : state)
    engine->SaveLanguageFile(file, "Verbonix1");
  Report(state, file);
}

// An INI language file of the table of FilledEngine(n).
std::string IniFile(std::int64_t n) {
  const std::string file = FileName(".ini");
  FileDelete(file);
  FilledEngine(n)->SaveIniLanguageFile(file);
  return file;
}

void LoadIniFile(benchmark::State& state) {
  const std::string file = IniFile(state.range(0));
  MeasureLoad(state, file, [&](TVerbonix& engine) { engine.LoadIniLanguageFile(file); });
}

void SaveIniFile(benchmark::State& state) {
  const std::string file = FileName(".ini");
  const auto engine = FilledEngine(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    FileDelete(file);
    state.ResumeTiming();
    engine->SaveIniLanguageFile(file);
  }
  Report(state, file);
}

BENCHMARK(LoadLanFile)->Apply(Linear<benchmark::kMillisecond>);
BENCHMARK(ReadFileBytes)->Apply(Linear<benchmark::kMillisecond>);
BENCHMARK(SaveLanFile)->Apply(Linear<benchmark::kMillisecond>);
BENCHMARK(LoadIniFile)->Apply(Linear<benchmark::kMillisecond>);
BENCHMARK(SaveIniFile)->Apply(Linear<benchmark::kMillisecond>);

}  // namespace
}  // namespace qp
