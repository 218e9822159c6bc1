/*
 * Tests the tabbed notebook's page list and page index. Pages is a TStrings of its own class,
 * TTabPageAccess, reached through the published property. SetPageIndex ignores an index that names
 * no page, deletions move the index to a remaining page, and a form description keeps both
 * whichever order they are written in. The fixture gives host_ a notebook with three pages;
 * ReadBook reads a one-notebook description into a host of the caller's.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Rtti.h"
#include "platform/ui/TabbedNotebook.h"
#include "platform/ui/forms/FormReader.h"
#include "platform/ui/forms/FormWriter.h"
#include "tests/platform/ui/ControlTest.h"

namespace qp {
namespace {

class TabbedNotebookTest : public RegisteredControlTest {
 protected:
  void SetUp() override {
    RegisteredControlTest::SetUp();
    notebook_.SetParent(&host_);
    notebook_.Pages()->SetText("Allgemein\nSprache\nHilfe\n");
  }

  // Reads a notebook named Book with these properties into host, as a form description holds it.
  static const TTabbedNotebook& ReadBook(TWinControl& host, const std::string& properties) {
    // The properties go between the notebook's header and its end, so each caller writes only its
    // property lines.
    ReadComponentDescription(
        host,
        "object Host: TWinControl\n  object Book: TTabbedNotebook\n" + properties + "  end\nend\n",
        "Host.qpf");
    return dynamic_cast<TTabbedNotebook&>(*host.FindComponent("Book"));
  }

  TTabbedNotebook notebook_{nullptr};
};

TEST_F(TabbedNotebookTest, PagesAreAPageAccessListUnderItsOwnClassName) {
  // Read through the published property information, to check that the object a form description
  // addresses is the one Pages() gives.
  TObject* pages = GetObjectProp(notebook_, *GetPropInfo(notebook_, "Pages"));
  ASSERT_EQ(pages, notebook_.Pages());
  EXPECT_EQ(pages->ClassName(), "TTabPageAccess");
  EXPECT_TRUE(pages->Is<TStrings>());
  EXPECT_EQ(notebook_.Pages()->Count(), 3);
}

TEST_F(TabbedNotebookTest, ThePageIndexNamesAPageOrStaysAsItWas) {
  struct Case {
    std::int32_t Index;
    std::int32_t Shown;
  };
  // Every case starts from page 1: 3 and -1 name none of the three pages and leave it at 1, the
  // others move to their page.
  for (const Case c : {Case{2, 2}, Case{3, 1}, Case{-1, 1}, Case{0, 0}, Case{1, 1}}) {
    notebook_.SetPageIndex(1);
    notebook_.SetPageIndex(c.Index);
    EXPECT_EQ(notebook_.PageIndex(), c.Shown) << "index " << c.Index;
  }
  notebook_.SetPageIndex(0);
  // Counts window invalidations to see that a page change repaints.
  const int before = WindowOf(notebook_).Invalidations;
  notebook_.SetPageIndex(1);
  EXPECT_GT(WindowOf(notebook_).Invalidations, before) << "a new page is painted";
}

TEST_F(TabbedNotebookTest, DeletedPagesMoveTheIndexToTheLastPageLeft) {
  notebook_.SetPageIndex(2);
  // Deleting the shown last page moves the index to the new last page, 1; clearing every page
  // leaves 0.
  notebook_.Pages()->Delete(2);
  EXPECT_EQ(notebook_.PageIndex(), 1);
  notebook_.Pages()->Clear();
  EXPECT_EQ(notebook_.PageIndex(), 0);
}

TEST_F(TabbedNotebookTest, AFormDescriptionKeepsPagesAndIndexInAnyOrder) {
  TWinControl host(nullptr);
  // PageIndex comes before Pages.Strings, so the index must be held until the pages are read.
  const TTabbedNotebook& book = ReadBook(host,
                                         "    PageIndex = 1\n"
                                         "    Pages.Strings = (\n"
                                         "      'Allgemein'\n"
                                         "      'Sprache')\n");
  EXPECT_EQ(book.PageIndex(), 1);
  EXPECT_EQ(book.Pages()->Text(), "Allgemein\r\nSprache\r\n");

  TWinControl copy(nullptr);
  // Writing the read form and reading it again keeps index and pages.
  ReadComponentDescription(copy, WriteComponentDescription(host), "Host.qpf");
  const auto& book2 = dynamic_cast<TTabbedNotebook&>(*copy.FindComponent("Book"));
  EXPECT_EQ(book2.PageIndex(), 1);
  EXPECT_EQ(book2.Pages()->Text(), "Allgemein\r\nSprache\r\n");
}

TEST_F(TabbedNotebookTest, AnIndexOfNoPageReadsAsTheFirstPage) {
  TWinControl host(nullptr);
  // 5 names none of one page, so reading sets the first page, unlike SetPageIndex, which leaves
  // the index as it was.
  EXPECT_EQ(ReadBook(host, "    PageIndex = 5\n    Pages.Strings = ('Allgemein')\n").PageIndex(),
            0);
}

}  // namespace
}  // namespace qp
