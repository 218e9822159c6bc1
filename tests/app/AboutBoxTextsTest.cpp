#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AboutBox.h"
#include "app/MainForm.h"
#include "components/Verbonix/Verbonix.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "tests/app/ProgramFixture.h"

namespace qp {
namespace {

using AboutBoxTextsTest = ProgramTest;

// The about box's caption, then the texts of its labels and its button that show any.
std::vector<std::string> AboutBoxTexts() {
  std::vector<std::string> texts = {AboutBox->Caption()};
  for (int i = 0; i < AboutBox->ComponentCount(); ++i) {
    TComponent* component = AboutBox->Components(i);
    if (dynamic_cast<TLabel*>(component) == nullptr && dynamic_cast<TButton*>(component) == nullptr)
      continue;
    const std::string& text = static_cast<TControl*>(component)->Text();
    if (!text.empty()) texts.push_back(text);
  }
  return texts;
}

TEST_F(AboutBoxTextsTest, AnEnglishUserSeesNoGermanInTheAboutBox) {
  StartQuietpane();
  const std::vector<std::string> german = AboutBoxTexts();
  ASSERT_EQ(german, (std::vector<std::string>{
                        "Information", "Quietpane 1.0", "Geschrieben und gepflegt vom",
                        "Quietpane-Team", "Fragen und Anregungen bitte",
                        "an die Quietpane-Entwickler.", "Ein Klick auf das Symbol im Infobereich",
                        "startet den Bildschirmschoner.", "OK"}));

  ASSERT_TRUE(MainForm->Verbonix1->SetLanguage("Englisch", true));
  Application().ProcessMessages();
  ASSERT_EQ(AboutBox->Verbonix1->CurrentLanguage(), "Englisch");
  const std::vector<std::string> english = AboutBoxTexts();
  EXPECT_EQ(english,
            (std::vector<std::string>{
                "Information", "Quietpane 1.0", "Written and maintained by the", "Quietpane team",
                "Please send questions and ideas", "to the Quietpane developers.",
                "A click on the icon in the notification area", "starts the screen saver.", "OK"}));

  ASSERT_TRUE(MainForm->Verbonix1->SetLanguage("Deutsch", true));
  Application().ProcessMessages();
  EXPECT_EQ(AboutBoxTexts(), german);
}

}  // namespace
}  // namespace qp
