/*
 * TStrings builds adding, searching, text conversion and assignment from a few per-line
 * primitives. TStringList supplies these over a vector of text/object pairs. Batch operations wrap
 * their work in BeginUpdate/EndUpdate, which nest through a counter. Changed fires OnChange only
 * when the counter is zero, and the outermost EndUpdate reports one change for the whole batch. A
 * sorted list keeps its lines in case-insensitive order: adding places a line by binary search,
 * while inserting at a position or replacing text raises EListError.
 */
#include "platform/core/StringList.h"

#include <algorithm>

#include "platform/core/Describe.h"
#include "platform/core/Exceptions.h"
#include "platform/system/Strings.h"

namespace qp {
namespace {

[[noreturn]] void ThrowSortedListError() {
  throw EListError("Operation bei sortierten Listen nicht zulässig");
}

}  // namespace

const TClass& TStrings::ClassInfo() {
  static const TClass info{Describe<TStrings, TPersistent>("TStrings")};
  return info;
}

void TStrings::SetString(int index, const std::string& text) {
  // The object is taken before Delete, so the replaced line keeps it. The update bracket makes the
  // delete and insert a single change.
  TObject* object = Objects(index);
  BeginUpdate();
  Delete(index);
  InsertObject(index, text, object);
  EndUpdate();
}

int TStrings::AddObject(const std::string& text, TObject* object) {
  // Appending means inserting at the old Count, which is also the new line's index.
  const int index = Count();
  InsertObject(index, text, object);
  return index;
}

void TStrings::AddStrings(const TStrings& lines) {
  BeginUpdate();
  for (int i = 0; i < lines.Count(); ++i)
    AddObject(lines.Strings(i), lines.Objects(i));
  EndUpdate();
}

int TStrings::IndexOf(std::string_view text) const {
  for (int i = 0; i < Count(); ++i) {
    // The comparison ignores case, and the first matching line wins.
    if (AnsiSameText(Strings(i), text)) return i;
  }
  return -1;
}

int TStrings::IndexOfExact(std::string_view text) const {
  for (int i = 0; i < Count(); ++i) {
    if (Strings(i) == text) return i;
  }
  return -1;
}

int TStrings::IndexOfObject(const TObject* object) const {
  for (int i = 0; i < Count(); ++i) {
    if (Objects(i) == object) return i;
  }
  return -1;
}

std::string TStrings::Text() const {
  std::string text;
  for (int i = 0; i < Count(); ++i)
    text += Strings(i) + "\r\n";
  return text;
}

void TStrings::SetText(std::string_view text) {
  BeginUpdate();
  Clear();
  std::size_t start = 0;
  while (start < text.size()) {
    // A lone CR or LF ends a line, and a CRLF pair counts as one break. "a\r\nb\nc" gives a, b, c;
    // "a\n\nb" gives a, "", b.
    const std::size_t end = text.find_first_of("\r\n", start);
    Add(std::string(text.substr(start, end - start)));
    // A final break adds no empty line, because the loop ends once start reaches the size: "a\r\n"
    // gives just ["a"].
    if (end == std::string_view::npos) break;
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  EndUpdate();
}

void TStrings::Assign(const TPersistent& source) {
  const auto* lines = dynamic_cast<const TStrings*>(&source);
  if (lines == nullptr) {
    TPersistent::Assign(source);
    return;
  }
  // Without this early return, assigning a list to itself would clear its own source first.
  if (lines == this) return;
  BeginUpdate();
  Clear();
  AddStrings(*lines);
  EndUpdate();
}

void TStrings::BeginUpdate() {
  // Only the outermost call switches the update state.
  if (updateCount_++ == 0) SetUpdateState(true);
}

void TStrings::EndUpdate() {
  if (--updateCount_ == 0) SetUpdateState(false);
}

const TClass& TStringList::ClassInfo() {
  static const TClass info{Describe<TStringList, TStrings>("TStringList")};
  return info;
}

const TStringList::Line& TStringList::At(int index) const {
  // Valid indices run from 0 to Count-1.
  if (index < 0 || index >= Count()) ThrowListIndexError(index);
  return lines_[static_cast<std::size_t>(index)];
}

std::string TStringList::Strings(int index) const {
  return At(index).Text;
}

TObject* TStringList::Objects(int index) const {
  return At(index).Object;
}

void TStringList::SetObject(int index, TObject* object) {
  // The call is made only for its range check.
  At(index);
  lines_[static_cast<std::size_t>(index)].Object = object;
  Changed();
}

void TStringList::SetString(int index, const std::string& text) {
  if (sorted_) ThrowSortedListError();
  At(index);
  lines_[static_cast<std::size_t>(index)].Text = text;
  Changed();
}

void TStringList::InsertObject(int index, const std::string& text, TObject* object) {
  if (sorted_) ThrowSortedListError();
  // Unlike At, this accepts index == Count, which appends.
  if (index < 0 || index > Count()) ThrowListIndexError(index);
  lines_.insert(lines_.begin() + index, Line{text, object});
  Changed();
}

int TStringList::AddObject(const std::string& text, TObject* object) {
  int index = Count();
  // Find leaves index at the insertion point even on a match, so duplicates are accepted and go
  // before their equals. Adding "b" to "a","c" gives index 1.
  if (sorted_) Find(text, index);
  lines_.insert(lines_.begin() + index, Line{text, object});
  Changed();
  return index;
}

void TStringList::Delete(int index) {
  At(index);
  lines_.erase(lines_.begin() + index);
  Changed();
}

void TStringList::Clear() {
  if (lines_.empty()) return;
  lines_.clear();
  Changed();
}

int TStringList::IndexOf(std::string_view text) const {
  // The binary search returns the first of several equal lines, as the linear search does.
  if (!sorted_) return TStrings::IndexOf(text);
  int index = 0;
  return Find(text, index) ? index : -1;
}

void TStringList::SetSorted(bool sorted) {
  if (sorted == sorted_) return;
  // The lines are sorted before the flag is set. Turning the flag off keeps the current order.
  if (sorted) Sort();
  sorted_ = sorted;
}

void TStringList::Sort() {
  // The stable sort keeps lines that compare equal in their existing order.
  std::stable_sort(lines_.begin(), lines_.end(), [](const Line& a, const Line& b) {
    return AnsiCompareText(a.Text, b.Text) < 0;
  });
  Changed();
}

bool TStringList::Find(std::string_view text, int& index) const {
  auto first = std::lower_bound(
      lines_.begin(), lines_.end(), text,
      [](const Line& line, std::string_view key) { return AnsiCompareText(line.Text, key) < 0; });
  index = static_cast<int>(first - lines_.begin());
  // On a miss, index still holds the position where text would be inserted.
  return first != lines_.end() && AnsiCompareText(first->Text, text) == 0;
}

void TStringList::SetUpdateState(bool updating) {
  // EndUpdate has already brought the counter to zero, so Changed fires exactly once.
  if (!updating) Changed();
}

void TStringList::Changed() {
  if (UpdateCount() == 0) OnChange(this);
}

}  // namespace qp
