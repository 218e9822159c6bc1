#include <gtest/gtest.h>

#include <string>

#include "tests/platform/TemporaryDirectory.h"
#include "tests/tools/VerbonixRun.h"
#include "tools/verbonix/PoCatalogue.h"
#include "tools/verbonix/TextQuoting.h"
#include "tools/verbonix/ToolError.h"

namespace qp {
namespace {

using verbonix::ReadPoCatalogue;
using verbonix::TPoCatalogue;
using verbonix::TPoMessage;
using verbonix::WritePoCatalogue;

std::string Case(const std::string& name) {
  return ReadSourceFile(std::string(CATALOGUES_DIRECTORY) + "/" + name);
}

std::string Shown(const std::string& text) {
  return "\"" + verbonix::EscapedText(text, "\\%03o") + "\"";
}

void DescribeList(std::string& out, const char* mark, const std::vector<std::string>& items) {
  for (const std::string& item : items)
    out += std::string("  ") + mark + (item.empty() ? "" : " " + item) + "\n";
}

void DescribeString(std::string& out, const std::string& name,
                    const std::optional<std::string>& text, int line = 0) {
  if (!text) return;
  out += "  " + name + " " + Shown(*text) + (line != 0 ? " @" + std::to_string(line) : "") + "\n";
}

// What a catalogue says, one line per part, and where its strings stand.
std::string Described(const TPoCatalogue& catalogue) {
  std::string out;
  for (const TPoMessage& message : catalogue.Messages) {
    out += message.IsHeader() ? "header\n" : message.Obsolete ? "obsolete message\n" : "message\n";
    DescribeList(out, "#", message.Comments);
    DescribeList(out, "#.", message.ExtractedComments);
    DescribeList(out, "#:", message.References);
    DescribeList(out, "#,", message.Flags);
    DescribeString(out, "previous msgctxt", message.PreviousContext);
    DescribeString(out, "previous msgid", message.PreviousId);
    DescribeString(out, "previous msgid_plural", message.PreviousIdPlural);
    DescribeString(out, "msgctxt", message.Context, message.Lines.Context);
    DescribeString(out, "msgid", message.Id, message.Lines.Id);
    DescribeString(out, "msgid_plural", message.IdPlural);
    for (std::size_t i = 0; i < message.Translations.size(); ++i) {
      DescribeString(out, message.IdPlural ? "msgstr[" + std::to_string(i) + "]" : "msgstr",
                     message.Translations[i], i == 0 ? message.Lines.Translation : 0);
    }
  }
  return out;
}

// Each file of the cases reads as its .expected file describes, and what the writer makes of it
// reads back as the same catalogue.
TEST(PoCatalogue, ReadsEachCaseAsExpectedAndWritesItBackTheSame) {
  for (const char* name :
       {"escapes", "crlf-bom", "plurals", "obsolete", "fuzzy-previous", "wrapping"}) {
    SCOPED_TRACE(name);
    const std::string fileName = std::string(name) + ".po";
    const TPoCatalogue catalogue = ReadPoCatalogue(fileName, Case(fileName));
    EXPECT_EQ(Described(catalogue), Case(std::string(name) + ".expected"));
    const std::string written = WritePoCatalogue(catalogue);
    EXPECT_EQ(ReadPoCatalogue("written.po", written), catalogue) << written;
    EXPECT_EQ(WritePoCatalogue(ReadPoCatalogue("written.po", written)), written);
  }
}

// The writer breaks and wraps strings as msgcat does, so that a catalogue that gettext's tools
// rewrote diffs cleanly against the next export.
TEST(PoCatalogue, WritesAsMsgcatWrites) {
  if (std::string(MSGCAT_PROGRAM).empty())
    GTEST_SKIP() << "gettext's tools run in the native build";
  TemporaryDirectory folder;
  for (const char* name : {"escapes", "plurals", "obsolete", "fuzzy-previous", "wrapping"}) {
    SCOPED_TRACE(name);
    const std::string written =
        WritePoCatalogue(ReadPoCatalogue(name, Case(std::string(name) + ".po")));
    WriteFileText(folder.Path("in.po"), written);
    const TRunResult catted = RunProgram(MSGCAT_PROGRAM, {"in.po", "-o", "out.po"}, folder);
    ASSERT_EQ(catted.Status, 0) << catted.Err;
    EXPECT_EQ(ReadFileText(folder.Path("out.po")), written);
  }
}

// What msgfmt refuses, refused with one line that names the file, the line and the reason, and
// never the file's raw bytes.
TEST(PoCatalogue, RefusesWhatMsgfmtRefuses) {
  const std::string header = "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n";
  const struct {
    std::string Text;
    std::string Error;
  } cases[] = {
      {header +
           "\nmsgctxt \"c\"\nmsgid \"a\"\nmsgstr \"\"\n\nmsgctxt \"c\"\nmsgid \"a\"\nmsgstr \"\"\n",
       "in.po:8: the message is defined twice; the first is at in.po:4"},
      {header + "\nmsgid \"a\"\nmsgstr \"\"\n\nmsgid \"a\"\nmsgstr \"x\"\n",
       "in.po:7: the message is defined twice; the first is at in.po:4"},
      {header + "\n" + header, "in.po:4: a second header; the first is at in.po:1"},
      {"", "in.po: empty: a catalogue holds at least its header"},
      {" \n\n", "in.po: empty: a catalogue holds at least its header"},
      {"# only a comment\n", "in.po: holds no message"},
      {"msgid \"\"\rmsgstr \"\"\r", "in.po:1: a line ends in a carriage return alone"},
      {"\xDE\x12\x04\x95\x00\x00\x00\x00", "in.po: a compiled catalogue (.mo)"},
      {"\x95\x04\x12\xDE\x00\x00\x00\x00", "in.po: a compiled catalogue (.mo)"},
      {"\xFF\xFEm\0s\0g\0", "in.po: UTF-16 text"},
      {std::string("m\0s\0g\0i\0d\0", 10), "in.po:1: a NUL byte"},
      {header + "msg\xE4id \"a\"\n", "in.po:3: unknown keyword msg\\xE4id"},
      {header + "msgid \"a\\\xE4\"\nmsgstr \"\"\n", "in.po:3: unknown escape \\\\xE4"},
      {header + "msgid \"a\"\n", "in.po:3: a message without msgstr"},
      {header + "msgid \"a\"\nmsgstr[0] \"\"\n", "in.po:4: msgstr[0] without msgid_plural"},
      {header + "msgid \"a\"\nmsgid_plural \"b\"\nmsgstr \"\"\n", "in.po:5: msgstr of a plural"},
      {header + "msgid \"a\"\nmsgid_plural \"b\"\nmsgstr[1] \"\"\n",
       "in.po:5: msgstr[1] out of order"},
      {header + "msgid \"a\"\nmsgstr \"b\n", "in.po:4: a string must end with a quote"},
      {"\"stray\"\n" + header, "in.po:1: a string without a keyword before it"},
      {header + "#~ msgid \"a\"\nmsgstr \"b\"\n", "in.po:4: a message is obsolete (#~) in some"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Error);
    try {
      ReadPoCatalogue("in.po", c.Text);
      ADD_FAILURE() << "read";
    } catch (const verbonix::TFileError& error) {
      const std::string message = error.what();
      EXPECT_EQ(message.rfind(c.Error, 0), 0u) << message;
      EXPECT_EQ(message.find('\n'), std::string::npos);
      for (const char byte : message)
        EXPECT_TRUE(byte >= 0x20 && byte < 0x7F) << message;
    }
  }
}

}  // namespace
}  // namespace qp
