#pragma once

// Forms whose engines keep their tables in language files, and such files.

#include <chrono>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/components/Verbonix/EngineTest.h"
#include "tests/components/Verbonix/WorkedExamples.h"

namespace qp {

using TMainForm = TNamedForm<"TMainForm">;
using TFirstForm = TNamedForm<"TFirstForm">;
using TSecondForm = TNamedForm<"TSecondForm">;

// Forms of one application need names of their own.
inline std::string NewFormName() {
  static int forms = 0;
  return "Form" + std::to_string(++forms);
}

// The main form's menu items with their design values, and its engine with the given lines.
inline std::string MainFormDescription(const std::string& engineLines) {
  return "object " + NewFormName() +
         ": TMainForm\n"
         "  object PopupMenu1: TPopupMenu\n"
         "    object Bildschirmschonerzeigen1: TMenuItem\n"
         "      Caption = 'Bildschirmschoner zeigen'\n"
         "    end\n"
         "    object Beenden1: TMenuItem\n"
         "      Caption = 'Beenden'\n"
         "    end\n"
         "    object Sprache1: TMenuItem\n"
         "      Caption = '&Sprache'\n"
         "    end\n"
         "    object HilfeInhalt1: TMenuItem\n"
         "      Caption = 'Hilfe-Inhalt'\n"
         "    end\n"
         "  end\n"
         "  object Verbonix1: TVerbonix\n" +
         engineLines +
         "  end\n"
         "end\n";
}

// A form with two labels, a list box and an engine that keeps its table in languageFile, if one
// is named.
template <class F>
std::string FormDescription(const std::string& languageFile) {
  const std::string file =
      languageFile.empty() ? "" : "    LanguageFile = '" + languageFile + "'\n";
  return "object " + NewFormName() + ": " + std::string(F::ClassInfo().ClassName()) +
         "\n"
         "  object Label1: TLabel\n"
         "    Caption = 'Eins'\n"
         "  end\n"
         "  object Label2: TLabel\n"
         "    Caption = 'Zwei'\n"
         "  end\n"
         "  object ListBox1: TListBox\n"
         "    Items.Strings = (\n"
         "      'Rot'\n"
         "      'Gelb'\n"
         "      'Blau')\n"
         "  end\n"
         "  object Verbonix1: TVerbonix\n" +
         file +
         "  end\n"
         "end\n";
}

// A language file of sections given as name and body.
inline std::string LanguageFile(const std::vector<std::pair<std::string, std::string>>& sections) {
  std::string file = worked::StoredShortText(worked::kLanguageFileSignature);
  for (const auto& [name, body] : sections)
    worked::AppendSection(file, name, body);
  return file + worked::StoredNumber(0);
}

// Makes the file look changed to a check of its age, which counts in steps of two seconds.
inline void AgeFile(const std::string& name) {
  const auto written = std::filesystem::last_write_time(name);
  std::filesystem::last_write_time(name, written - std::chrono::hours(1));
}

}  // namespace qp
