#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "components/Verbonix/Verbonix.h"
#include "platform/ui/Label.h"
#include "tests/components/Verbonix/EngineTest.h"
#include "tests/components/Verbonix/LanguageFileForms.h"
#include "tests/components/Verbonix/WorkedExamples.h"
#include "tests/platform/TemporaryDirectory.h"

namespace qp {
namespace {

using worked::StoredLanguageRecord;
using worked::StoredLanguagesPart;
using worked::StoredPropertiesPart;

// Label1 is "One" in English and "En" in Danish, Label2 is translated into Danish alone ("To");
// the form shows "Eins" and "Zwei" in its base language.
class DesignValuesTest : public EngineTest {
 protected:
  // The captions of both labels after a switch to language.
  std::string SwitchTo(TVerbonix& engine, const std::string& language) {
    engine.SetLanguage(language, false);
    const TForm& form = *engine.OwnerForm();
    return dynamic_cast<const TLabel*>(form.FindComponent("Label1"))->Text() + " " +
           dynamic_cast<const TLabel*>(form.FindComponent("Label2"))->Text();
  }

  TVerbonix& Embedded() {
    TVerbonix& engine = EngineOf(NewForm<TFirstForm>(FormDescription<TFirstForm>("")));
    NameLanguages(engine, {"Deutsch", "Englisch", "Dansk"});
    AddValue(engine, 1, "Label1", "Caption", "One");
    AddValue(engine, 2, "Label1", "Caption", "En");
    AddValue(engine, 2, "Label2", "Caption", "To");
    Bind(engine);
    return engine;
  }

  TVerbonix& FromFile(const std::string& name, const std::string& contents) {
    file_ = directory_.Path(name);
    contents_ = contents;
    WriteFileText(file_, contents_);
    return EngineOf(NewForm<TFirstForm>(FormDescription<TFirstForm>(file_)));
  }

  // Writes the file again, so that the next switch reads it again.
  void Touch() {
    if (file_.empty()) return;
    WriteFileText(file_, contents_);
    AgeFile(file_);
  }

  TemporaryDirectory directory_;
  std::string file_;
  std::string contents_;
};

// Every switch back to the base language shows the design values, and so does a switch to a
// language that does not translate what another one did, wherever the table is kept and however
// often its file is read again.
TEST_F(DesignValuesTest, ASwitchShowsTheDesignValueOfWhatTheLanguageDoesNotTranslate) {
  const std::string lan = LanguageFile(
      {{"Languages:", StoredLanguagesPart(StoredLanguageRecord({0, "Deutsch"}) +
                                          StoredLanguageRecord({1, "Englisch"}) +
                                          StoredLanguageRecord({2, "Dansk"}))},
       {"TFirstFormVerbonix1", StoredPropertiesPart({{1, "One", "Label1", "Caption"},
                                                     {2, "En", "Label1", "Caption"},
                                                     {2, "To", "Label2", "Caption"}})}});
  const std::string ini =
      "[Englisch]\r\nLabel1.Caption=One\r\n[Dansk]\r\nLabel1.Caption=En\r\nLabel2.Caption=To\r\n";
  const struct {
    const char* Storage;
    std::function<TVerbonix&()> Make;
  } storages[] = {
      {"with the form", [&]() -> TVerbonix& { return Embedded(); }},
      {"in a .LAN file", [&]() -> TVerbonix& { return FromFile("LANG.LAN", lan); }},
      {"in an INI file", [&]() -> TVerbonix& { return FromFile("lang.ini", ini); }},
  };
  for (const auto& storage : storages) {
    SCOPED_TRACE(storage.Storage);
    TVerbonix& engine = storage.Make();
    // An INI file names no base language: the engine's own name for it stays.
    const std::string base = engine.Languages().Items(0)->Value;
    std::vector<std::string> shown;
    for (const std::string& language :
         std::vector<std::string>{"Englisch", base, "Dansk", "Englisch", base}) {
      Touch();
      shown.push_back(SwitchTo(engine, language));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"One Zwei", "Eins Zwei", "En To", "One Zwei",
                                               "Eins Zwei"}));
    file_.clear();
  }
}

}  // namespace
}  // namespace qp
