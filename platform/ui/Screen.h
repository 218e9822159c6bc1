#pragma once

namespace qp {

using TCursor = int;
constexpr TCursor crDefault = 0;
constexpr TCursor crHourGlass = -11;

// The application-wide mouse cursor.
class TScreen {
 public:
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor cursor);

 private:
  TCursor cursor_ = crDefault;
};

TScreen& Screen();

// Shows a cursor for as long as it lives, then puts back the one shown before, also when an
// error leaves the scope.
class TCursorScope {
 public:
  explicit TCursorScope(TCursor cursor) : saved_(Screen().Cursor()) { Screen().SetCursor(cursor); }
  ~TCursorScope() { Screen().SetCursor(saved_); }
  TCursorScope(const TCursorScope&) = delete;
  TCursorScope& operator=(const TCursorScope&) = delete;

 private:
  TCursor saved_;
};

}  // namespace qp
