// LookupText, answering a new string or a view of the stored text, against glibc's gettext on a
// catalogue of the same keys, built with msgfmt; the program ends by printing on standard error
// how many times each of the engine's lookups takes gettext's time.
#include <benchmark/benchmark.h>
#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "components/Verbonix/Verbonix.h"
#include "platform/ui/Forms.h"

namespace qp {
namespace {

std::string KeyOf(std::int64_t i) {
  return "Label" + std::to_string(i) + "_caption";
}

// Keys of a table of n texts in a shuffled order, so that lookups do not walk memory in table
// order: all of them (range 1 = 0), or the few a program asks for again and again (1).
constexpr std::size_t kHotKeys = 256;
std::vector<std::string> Probes(const benchmark::State& state) {
  std::vector<std::string> keys;
  for (std::int64_t i = 0; i < state.range(0); ++i)
    keys.push_back(KeyOf(i));
  std::shuffle(keys.begin(), keys.end(), std::mt19937(7));
  if (state.range(1) == 1 && keys.size() > kHotKeys) keys.resize(kHotKeys);
  return keys;
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
  for (const std::int64_t hot : {0, 1}) {
    for (const std::int64_t n : {1000, 10000, 100000})
      benchmark->Args({n, hot});
  }
  benchmark->ArgNames({"texts", "hot"});
}

// An engine whose current language holds n texts; the base language holds as many.
class TTexts {
 public:
  explicit TTexts(std::int64_t n) {
    engine_ = new TVerbonix(&form_);
    engine_->SetName("Verbonix1");
    engine_->SetParent(&form_);
    engine_->Languages().Items(0)->Value = "Deutsch";
    engine_->AddLanguage("Englisch", nullptr);
    for (std::int32_t language : {0, 1}) {
      for (std::int64_t i = 0; i < n; ++i) {
        auto entry = TVerbonix::NewEntry(ekProperty);
        entry->LanguageNo = language;
        entry->ComponentName = "Verbonix1";
        entry->PropertyName = "#" + KeyOf(i);
        entry->Value = (language == 0 ? "Text " : "Text in English ") + std::to_string(i);
        engine_->Languages().Add(std::move(entry));
      }
    }
    engine_->Loaded();
    engine_->SetLanguage("Englisch", false);
  }

  const TVerbonix& Engine() const { return *engine_; }

 private:
  TForm form_{nullptr};
  TVerbonix* engine_;
};

void LookupText(benchmark::State& state) {
  const TTexts texts(state.range(0));
  const std::vector<std::string> probes = Probes(state);
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(texts.Engine().LookupText(probes[next]));
    next = next + 1 == probes.size() ? 0 : next + 1;
  }
}
BENCHMARK(LookupText)->Apply(Sizes);

void LookupTextView(benchmark::State& state) {
  const TTexts texts(state.range(0));
  const std::vector<std::string> probes = Probes(state);
  std::string expanded;
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(texts.Engine().LookupText(std::string_view(probes[next]), expanded));
    next = next + 1 == probes.size() ? 0 : next + 1;
  }
}
BENCHMARK(LookupTextView)->Apply(Sizes);

// A catalogue of n keys for the language "en", compiled by msgfmt into a directory of its own.
std::string CompileCatalogue(std::int64_t n) {
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("qp-bench-gettext-" + std::to_string(n));
  const std::filesystem::path messages = root / "en" / "LC_MESSAGES";
  std::filesystem::create_directories(messages);
  const std::filesystem::path po = root / "texts.po";
  {
    std::ofstream out(po);
    out << "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n";
    for (std::int64_t i = 0; i < n; ++i)
      out << "msgid \"" << KeyOf(i) << "\"\nmsgstr \"Text in English " << i << "\"\n\n";
  }
  const std::string command =
      "msgfmt -o '" + (messages / "quietpane.mo").string() + "' '" + po.string() + "'";
  if (std::system(command.c_str()) != 0) return {};
  return root.string();
}

void Gettext(benchmark::State& state) {
  const std::string catalogue = CompileCatalogue(state.range(0));
  if (catalogue.empty()) {
    state.SkipWithError("msgfmt (Debian's gettext package) is missing");
    return;
  }
  // gettext translates nothing in the "C" locale; C.UTF-8 with LANGUAGE picks the catalogue.
  setenv("LANGUAGE", "en", 1);
  std::setlocale(LC_ALL, "C.UTF-8");
  bindtextdomain("quietpane", catalogue.c_str());
  textdomain("quietpane");
  const std::vector<std::string> probes = Probes(state);
  if (probes.front() == gettext(probes.front().c_str())) {
    state.SkipWithError("gettext found no catalogue");
    return;
  }
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(std::string(gettext(probes[next].c_str())));
    next = next + 1 == probes.size() ? 0 : next + 1;
  }
  std::setlocale(LC_ALL, "C");
  std::filesystem::remove_all(catalogue);
}
BENCHMARK(Gettext)->Apply(Sizes);

// Passes every report on to the reporter that the command line chose and keeps the processor
// time per iteration of each run, which other programs on the machine disturb least, to print
// the lookups beside gettext at the end.
class TRatioReporter : public benchmark::BenchmarkReporter {
 public:
  TRatioReporter() : display_(benchmark::CreateDefaultDisplayReporter()) {}

  bool ReportContext(const Context& context) override { return display_->ReportContext(context); }
  void ReportRuns(const std::vector<Run>& runs) override {
    // With repetitions, the median comes after the runs and stands for them.
    for (const Run& run : runs) {
      if (!run.error_occurred &&
          (run.run_type == Run::RT_Iteration || run.aggregate_name == "median"))
        times_[run.run_name.str()] = run.GetAdjustedCPUTime();
    }
    display_->ReportRuns(runs);
  }
  void Finalize() override { display_->Finalize(); }

  // On standard error, so that what the display reporter writes stays readable to its tools.
  void PrintRatios() const {
    for (const auto& [name, time] : times_) {
      if (!name.starts_with("LookupText")) continue;
      const std::size_t slash = name.find('/');
      const auto theirs = times_.find("Gettext" + name.substr(slash));
      if (theirs == times_.end()) continue;
      std::cerr << name.substr(0, slash) << " / gettext at " << name.substr(slash + 1) << ": "
                << time / theirs->second << "\n";
    }
  }

 private:
  std::unique_ptr<benchmark::BenchmarkReporter> display_;
  std::map<std::string, double> times_;
};

}  // namespace
}  // namespace qp

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  qp::TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
