/*
 * Shows a help file as plain text in a window of its own. OpenHelp turns the name into a full path
 * and either reuses the window already open for that file, or reads the file, decodes it to UTF-8,
 * converts its line ends and opens a viewer with a read-only edit control filling the client area.
 * viewers_ maps each upper-cased full path to its window. HandleViewerMessage resizes and focuses
 * the edit, frees the icons on WM_DESTROY and drops the entry on WM_NCDESTROY, so reopening a
 * closed file creates a new window.
 */
#include "platform/backends/win32/Help.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/os/win32/WideText.h"
#include "platform/system/CodePages.h"
#include "platform/system/Files.h"
#include "platform/system/Strings.h"
#include "platform/system/Utf8.h"
#include "platform/ui/ws/Graphics.h"
#include "platform/ui/ws/Windowing.h"

#include <windows.h>

namespace qp {
namespace {

// The program's help files are a few pages; anything larger is not one of them.
constexpr std::size_t MaxHelpTextSize = 1024 * 1024;

HWND ToHwnd(TWindowHandle window) {
  return reinterpret_cast<HWND>(window);
}

bool IsAbsolute(const std::string& file) {
  // A leading slash or backslash, or a colon as the second character as in a drive letter, counts
  // as absolute.
  return file.starts_with('\\') || file.starts_with('/') || (file.size() >= 2 && file[1] == ':');
}

std::string FullPath(const std::string& file) {
  const std::string path = IsAbsolute(file) ? file : ExtractFilePath(ProgramFileName()) + file;
  const std::wstring wide = ToWide(path);
  // The first call returns the buffer size including the terminating zero; the second returns the
  // length without it. A zero, or a length that does not fit, leaves the path as it came.
  std::wstring full(GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr), L'\0');
  const DWORD length =
      GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
  if (length == 0 || length >= full.size()) return path;
  full.resize(length);
  return FromWide(full);
}

std::optional<std::string> ReadHelpText(const std::string& path) {
  const THandleResult file = FileOpen(path, TFileAccess::Read, TFileShare::DenyNone);
  if (file.Error != FileError::Success) return std::nullopt;
  std::string text;
  char chunk[4096];
  TCountResult read;
  // Reading stops after the chunk that takes the text past the limit, so at most MaxHelpTextSize
  // plus one chunk is held before the text is rejected. An empty file gives empty text.
  while ((read = FileRead(file.Handle, chunk, sizeof chunk)).Count > 0 &&
         text.size() <= MaxHelpTextSize) {
    text.append(chunk, read.Count);
  }
  FileClose(file.Handle);
  // The error of the last read decides, not only that of the open.
  if (read.Error != FileError::Success || text.size() > MaxHelpTextSize) return std::nullopt;
  return text;
}

// Help files are UTF-8, with or without a byte order mark; those of earlier versions were
// Windows-1252, which is what a file that is no UTF-8 is taken for.
std::string HelpTextOf(std::string_view bytes) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  // Plain ASCII is valid UTF-8 and passes through unchanged.
  if (IsValidUtf8(bytes)) return std::string(bytes);
  return CodePageToUtf8(bytes, kCodePageWestern).Text;
}

// The edit control breaks lines only at CR LF; help files may end their lines with LF alone.
std::string WithCrLf(const std::string& text) {
  std::string result;
  // Room is reserved for one added CR per 16 bytes; the string grows if more are needed.
  result.reserve(text.size() + text.size() / 16);
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Example: "a\nb\r\nc" becomes "a\r\nb\r\nc"; a CR LF that is already there is left as is.
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) result += '\r';
    result += text[i];
  }
  return result;
}

void AddTextView(HWND viewer, const std::string& text) {
  RECT client{};
  GetClientRect(viewer, &client);
  // HandleViewerMessage takes the viewer's first child, found with GW_CHILD, to be this edit
  // control.
  const HWND edit = CreateWindowExW(
      WS_EX_CLIENTEDGE, L"EDIT", ToWide(text).c_str(),
      WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL, 0, 0,
      client.right, client.bottom, viewer, nullptr, GetModuleHandleW(nullptr), nullptr);
  // A stock font, which needs no deleting.
  SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
}

// The caption bar shows the small icon, Alt+Tab the large one.
void SetProgramIcon(HWND viewer) {
  for (const auto& [size, kind] :
       {std::pair{TIconSize::Small, ICON_SMALL}, {TIconSize::Large, ICON_BIG}}) {
    // Each handle is newly loaded and is freed by DestroyProgramIcon on WM_DESTROY.
    const auto icon = static_cast<LPARAM>(GraphicsDevice().ProgramIconHandle(size));
    SendMessageW(viewer, WM_SETICON, kind, icon);
  }
}

// The window frees no icon it was given.
void DestroyProgramIcon(HWND viewer) {
  for (const WPARAM kind : {ICON_SMALL, ICON_BIG}) {
    const auto icon = static_cast<TIconHandle>(SendMessageW(viewer, WM_GETICON, kind, 0));
    if (icon != 0) GraphicsDevice().DestroyIconHandle(icon);
  }
}

void BringToFront(HWND viewer) {
  // A minimized viewer is restored first so that it shows when brought forward.
  if (IsIconic(viewer)) ShowWindow(viewer, SW_RESTORE);
  SetForegroundWindow(viewer);
}

}  // namespace

bool TWin32HelpViewer::OpenHelp(TWindowHandle /*owner*/, const std::string& file,
                                const std::string& title, std::uint32_t command,
                                std::uintptr_t /*data*/) {
  if (command != HELP_CONTENTS) return false;
  const std::string path = FullPath(file);
  // Spellings of one file that differ in case, or in relative versus absolute form, share one key
  // and so one window.
  const std::string key = AnsiUpperCase(path);
  if (const auto open = viewers_.find(key); open != viewers_.end()) {
    BringToFront(ToHwnd(open->second));
    return true;
  }
  const std::optional<std::string> text = ReadHelpText(path);
  // Without a title, the caption is the file's name.
  const std::string caption = title.empty() ? ExtractFileName(path) : title;
  // Failing to create the window also gives false.
  return text && OpenViewer(caption, key, WithCrLf(HelpTextOf(*text))) != 0;
}

TWindowHandle TWin32HelpViewer::OpenViewer(const std::string& caption, const std::string& key,
                                           const std::string& text) {
  TCreateParams params;
  params.Caption = caption;
  params.Frame = TWindowFrame::Sizeable;
  params.SystemMenu = params.MinimizeBox = params.MaximizeBox = true;
  // From 80,80 to 680,560, a 600 by 480 window.
  params.Bounds = TRect{80, 80, 680, 560};
  const TWindowHandle viewer = Windowing().CreateWindowFor(
      params, [this, key](TMessage& message) { HandleViewerMessage(key, message); });
  if (viewer == 0) return 0;
  // The viewer is registered before the icon and edit are added and before it is shown, so the
  // handler finds it for the messages those steps send.
  viewers_[key] = viewer;
  SetProgramIcon(ToHwnd(viewer));
  AddTextView(ToHwnd(viewer), text);
  ShowWindow(ToHwnd(viewer), SW_SHOWNORMAL);
  BringToFront(ToHwnd(viewer));
  return viewer;
}

void TWin32HelpViewer::HandleViewerMessage(const std::string& key, TMessage& message) {
  const TWindowHandle viewer = viewers_.at(key);
  const HWND text = GetWindow(ToHwnd(viewer), GW_CHILD);
  switch (message.Msg) {
    // WM_SIZE and WM_SETFOCUS are handled in full and skip default handling.
    case WM_SIZE:
      // The edit follows the client size: the low word of LParam is the width, the high word the
      // height.
      MoveWindow(text, 0, 0, LOWORD(message.LParam), HIWORD(message.LParam), TRUE);
      return;
    case WM_SETFOCUS:
      SetFocus(text);
      return;
  }
  // The icons are freed while the window can still answer WM_GETICON.
  if (message.Msg == WM_DESTROY) DestroyProgramIcon(ToHwnd(viewer));
  message.Result = Windowing().DefaultHandling(viewer, message);
  // The window's last message.
  if (message.Msg == WM_NCDESTROY) viewers_.erase(key);
}

THelpViewer& HelpViewer() {
  // One viewer serves the whole program; it is made on the first call.
  static TWin32HelpViewer viewer;
  return viewer;
}

}  // namespace qp
