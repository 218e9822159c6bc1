#pragma once

// Files for the tool's tests, built from the worked examples of stored language data.

#include <string>

#include "platform/ui/forms/FormWriter.h"
#include "tests/components/Verbonix/WorkedExamples.h"

namespace qp::toolfixtures {

// A form like the program's main form: a popup menu whose items the engine translates, and the
// engine with data as its "LanguagesData" (the main form's 611 bytes unless given).
inline std::string MainForm(const std::string& data = worked::MainFormLanguagesData(),
                            const std::string& extraItems = "") {
  return "object MainForm: TMainForm\n"
         "  Caption = 'MainForm'\n"
         "  OnCreate = FormCreate\n"
         "  object TrayIcon1: TTrayIcon\n"
         "    ToolTip = 'Quietpane'\n"
         "    OnClick = TrayIcon1Click\n"
         "    PopupMenu = PopupMenu1\n"
         "  end\n"
         "  object PopupMenu1: TPopupMenu\n"
         "    object Bildschirmschonerzeigen1: TMenuItem\n"
         "      Caption = 'Bildschirmschoner zeigen'\n"
         "      OnClick = TrayIcon1Click\n"
         "    end\n"
         "    object Sprache1: TMenuItem\n"
         "      Caption = '&Sprache'\n"
         "    end\n"
         "    object HilfeInhalt1: TMenuItem\n"
         "      Caption = 'Hilfe-Inhalt'\n"
         "    end\n" +
         extraItems +
         "    object Beenden1: TMenuItem\n"
         "      Caption = 'Beenden'\n"
         "    end\n"
         "  end\n"
         "  object Verbonix1: TVerbonix\n"
         "    AdoptOn = Sprache1\n"
         "    LanguagesData = " +
         BinaryValueText(data, "      ") +
         "\n"
         "  end\n"
         "end\n";
}

// The table of a new engine: the base language "English" alone, stamped with the main form's
// stamp.
inline std::string NewEngineData() {
  return worked::StoredLanguagesPart(worked::StoredLanguageRecord({0, "English"})) +
         worked::StoredPropertiesPart({});
}

// The main form's data with more property records, given as the stored properties part's
// records: the languages part and the records of the worked example, then these.
inline std::string MainFormDataWith(const std::vector<worked::TStoredProperty>& more) {
  std::vector<worked::TStoredProperty> properties = worked::MainFormProperties();
  properties.insert(properties.end(), more.begin(), more.end());
  return worked::MainFormLanguagesPart() + worked::StoredPropertiesPart(properties);
}

}  // namespace qp::toolfixtures
