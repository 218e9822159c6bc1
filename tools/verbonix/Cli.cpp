#include "tools/verbonix/Cli.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "components/Registration.h"
#include "tools/verbonix/Commands.h"
#include "tools/verbonix/Engines.h"
#include "tools/verbonix/ToolError.h"

namespace qp::verbonix {
namespace {

struct TCommand {
  std::vector<std::string_view> Words;
  std::size_t MinFiles;
  std::size_t MaxFiles;
  std::vector<TOptionSpec> Options;
  int (*Action)(const TArguments&, std::ostream&, std::ostream&);
  std::string_view Help;
};

constexpr std::string_view kFileKinds =
    "FILE is a language file (\".LAN\"), a form description (\".qpf\", every engine in it) or,\n"
    "with any other extension, an INI-style language file.\n";

const std::vector<TCommand>& Commands() {
  static const std::vector<TCommand> commands = {
      {{"dump"},
       1,
       1,
       {{"--json"}},
       RunDump,
       "usage: verbonix dump FILE [--json]\n"
       "\n"
       "Prints the language tables of FILE: per section (an engine) its stamp, its languages\n"
       "(number, name, icon) and its entries grouped by language, as Component.Property (with\n"
       "%n for a line, item or nested property) and value. --json prints them as JSON.\n"},
      {{"convert"},
       2,
       2,
       {{"--section", true}},
       RunConvert,
       "usage: verbonix convert FROM TO [--section NAME]\n"
       "\n"
       "Writes the tables of FROM into TO, of any kind, as the engine saves them: a language\n"
       "file keeps the sections of other engines, an INI file its other keys, and in a form\n"
       "description only the \"LanguagesData\" of the engines whose sections FROM holds change\n"
       "(an INI file's table goes to a form's only engine). --section takes one section of\n"
       "FROM, or names the section that an INI file's table becomes. TO is replaced in one\n"
       "step, and not touched at all when FROM or TO cannot be read.\n"},
      {{"check"},
       1,
       SIZE_MAX,
       {{"--form", true, true}},
       RunCheck,
       "usage: verbonix check FILE... [--form FORM.qpf]...\n"
       "\n"
       "Reports per language: entries whose component or property the form lacks (the form\n"
       "of a description, or the forms given with --form, matched by section name),\n"
       "translations missing against other languages (with the coverage in percent),\n"
       "references (&key&) to texts the language lacks, reference cycles, clashing accelerator\n"
       "letters within a menu, and duplicate records that reading would merge.\n"
       "Exit status 0 when clean, 1 when problems were found, 2 when a file cannot be read.\n"},
      {{"po", "export"},
       1,
       1,
       {{"--language", true},
        {"--template"},
        {"--source", true},
        {"--property", true, true},
        {"-o", true}},
       RunPoExport,
       "usage: verbonix po export FILE (--language NAME | --template) [--source NAME]\n"
       "                          [--property NAME]... [-o OUT.po]\n"
       "\n"
       "Writes a gettext catalogue (UTF-8) of one language: every text of the form to translate\n"
       "(its components' captions, hints, texts, list lines and column titles) and every text of\n"
       "its tables. msgctxt names the section and Component.Property, msgid is the text in the\n"
       "source language (the form's design value, unless --source names another language),\n"
       "msgstr the language's translation, empty when it has none. Each message has a reference\n"
       "(#:) and notes (#.) on the component's class and the marks & and &key&. --template writes\n"
       "a template (POT) with empty translations, to bring catalogues up to date with msgmerge.\n"
       "--property offers only the properties it names. To standard output unless -o names a\n"
       "file.\n"},
      {{"po", "import"},
       2,
       2,
       {{"--language", true}},
       RunPoImport,
       "usage: verbonix po import FILE IN.po [--language NAME]\n"
       "\n"
       "Merges the translations of a catalogue into the language of FILE (without --language,\n"
       "the one its header names), which is written back as the engine saves it, in one step;\n"
       "a text without a translation in FILE gets one. A message is found by its msgctxt, or by\n"
       "its reference where a converter dropped msgctxt. Fuzzy and obsolete messages are skipped,\n"
       "as are empty translations, texts FILE does not have and texts whose source changed\n"
       "since the export; each skipped message is named on standard error, with the counts.\n"
       "FILE is not written when nothing changed. Exit status 1 when a message was unknown or\n"
       "its source had changed (a partial import), 2 when the catalogue is refused.\n"},
  };
  return commands;
}

std::string Overview() {
  std::string text =
      "usage: verbonix COMMAND ...\n"
      "\n"
      "The tool of translators and maintainers for the language data of the language engine.\n"
      "\n"
      "commands:\n";
  for (const TCommand& command : Commands()) {
    const std::string_view usage = command.Help.substr(0, command.Help.find('\n'));
    text += "  " + std::string(usage.substr(std::string_view("usage: verbonix ").size())) + "\n";
  }
  text += "\n";
  text += kFileKinds;
  text += "'verbonix COMMAND --help' describes a command.\n";
  return text;
}

// The command whose words begin words, and how many words it takes.
const TCommand* FindCommand(std::span<const std::string> words) {
  for (const TCommand& command : Commands()) {
    if (words.size() >= command.Words.size() &&
        std::equal(command.Words.begin(), command.Words.end(), words.begin())) {
      return &command;
    }
  }
  return nullptr;
}

// The commands whose first word is word, for a word that begins several ("po").
std::vector<const TCommand*> CommandGroup(std::string_view word) {
  std::vector<const TCommand*> group;
  for (const TCommand& command : Commands()) {
    if (command.Words.size() > 1 && command.Words.front() == word) group.push_back(&command);
  }
  return group;
}

// A group's word alone, or with --help: the help of each of its commands.
int RunGroup(const std::vector<const TCommand*>& group, const std::vector<std::string>& words,
             std::ostream& out, std::ostream& err) {
  const bool help = words.size() == 2 && (words[1] == "--help" || words[1] == "-h");
  std::string text;
  for (const TCommand* command : group)
    text += std::string(command->Help) + "\n";
  if (help) {
    out << text << kFileKinds;
    return 0;
  }
  err << "verbonix " << words[0] << ": give a command (see verbonix " << words[0] << " --help)\n";
  return 2;
}

std::string Name(const TCommand& command) {
  std::string name = "verbonix";
  for (std::string_view word : command.Words)
    name += " " + std::string(word);
  return name;
}

int RunCommand(const TCommand& command, const std::vector<std::string>& words, std::ostream& out,
               std::ostream& err) {
  const TArguments arguments(words, command.Options);
  if (arguments.WantsHelp()) {
    out << command.Help << '\n' << kFileKinds;
    return 0;
  }
  const std::size_t files = arguments.Positional().size();
  if (files < command.MinFiles || files > command.MaxFiles)
    throw TUsageError(files < command.MinFiles ? "too few arguments" : "too many arguments");
  RegisterComponentClasses();
  ReportEngineFileErrors();
  return command.Action(arguments, out, err);
}

}  // namespace

int Run(const std::vector<std::string>& words, std::ostream& out, std::ostream& err) {
  if (words.empty() || words[0] == "--help" || words[0] == "-h" || words[0] == "help") {
    (words.empty() ? err : out) << Overview();
    return words.empty() ? 2 : 0;
  }
  const TCommand* command = FindCommand(words);
  if (const auto group = CommandGroup(words[0]); command == nullptr && !group.empty())
    return RunGroup(group, words, out, err);
  if (command == nullptr) {
    err << "verbonix: unknown command '" << words[0] << "' (see verbonix --help)\n";
    return 2;
  }
  try {
    return RunCommand(
        *command, {words.begin() + static_cast<std::ptrdiff_t>(command->Words.size()), words.end()},
        out, err);
  } catch (const TUsageError& error) {
    err << Name(*command) << ": " << error.what() << " (see " << Name(*command) << " --help)\n";
  } catch (const std::exception& error) {
    err << "verbonix: " << error.what() << '\n';
  } catch (...) {
    err << "verbonix: an unexpected failure\n";
  }
  return 2;
}

}  // namespace qp::verbonix
