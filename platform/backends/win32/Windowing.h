#pragma once

#include "platform/ui/ws/Windowing.h"

namespace qp {

// Unicode windows of the program's own window class, and standard controls subclassed after
// creation, each bound to its TWindowProc. Messages whose lParam the system lays out its own way
// reach the procedures in the platform's form (see TTranslatedParams). A procedure gets its
// window's messages from the moment CreateWindowFor has answered the handle; those of the creation
// itself get the system's default handling. An exception that gets past a procedure's guard (one
// that is no std::exception) cannot pass the system's frames; it is thrown again once the message
// loop has dispatched the message or SendTo answers.
class TWin32Windowing final : public TWindowing {
 public:
  void DestroyWindowHandle(TWindowHandle window) override;
  bool IsWindowHandle(TWindowHandle window) const override;
  std::vector<TWindowHandle> ThreadWindows() const override;

  bool PostTo(TWindowHandle window, std::uint32_t msg, std::uintptr_t wParam,
              std::intptr_t lParam) override;
  std::intptr_t SendTo(TWindowHandle window, std::uint32_t msg, std::uintptr_t wParam,
                       std::intptr_t lParam) override;
  std::intptr_t DefaultHandling(TWindowHandle window, const TMessage& message) override;

  void PostQuit(int exitCode) override;
  int RunMessageLoop() override;
  void ProcessPendingMessages() override;
  bool DispatchNextMessage() override;

  void ShowWindowHandle(TWindowHandle window, int command, bool async) override;
  bool IsWindowShown(TWindowHandle window) const override;
  void SetWindowBounds(TWindowHandle window, const TRect& bounds) override;
  TRect WindowBounds(TWindowHandle window) const override;
  void SetWindowCaption(TWindowHandle window, const std::string& caption) override;
  void SetControlFont(TWindowHandle window, const TFontData& font) override;
  std::string WindowCaption(TWindowHandle window) const override;
  void EnableWindowHandle(TWindowHandle window, bool enabled) override;
  bool IsWindowEnabled(TWindowHandle window) const override;
  void InvalidateWindow(TWindowHandle window) override;
  TRect WindowRectAround(const TRect& client, const TCreateParams& params,
                         std::int32_t dpi) const override;
  // paint draws in 96-DPI pixels, which the device context scales to the window's DPI.
  void PaintWindow(TWindowHandle window, const std::function<void(TDeviceContext)>& paint) override;
  void SetForeground(TWindowHandle window) override;
  TWindowHandle ActiveWindow() const override;
  void FocusWindow(TWindowHandle window) override;
  TWindowHandle FocusedWindow() const override;
  bool IsKeyDown(std::uintptr_t key) const override;
  TPoint CursorPos() const override;
  TRect ScreenRect() const override;
  TRect MonitorWorkAreaAt(TPoint point) const override;
  std::int32_t MonitorDpiAt(TPoint point) const override;
  std::int32_t WindowDpi(TWindowHandle window) const override;

  // The list box's or combo box's messages; nothing for a window of another class.
  void ClearLines(TWindowHandle window) override;
  void AddLine(TWindowHandle window, const std::string& line) override;
  void SelectLine(TWindowHandle window, std::int32_t index) override;
  std::int32_t SelectedLine(TWindowHandle window) const override;
  void SetLineHeight(TWindowHandle window, std::int32_t height) override;
  void SetButtonChecked(TWindowHandle window, bool checked) override;
  void SetDefaultButton(TWindowHandle window, bool isDefault) override;

 private:
  TWindowHandle NewUtilityWindow(TWindowProc proc) override;
  TWindowHandle NewWindowFor(const TCreateParams& params, TWindowProc proc) override;
};

}  // namespace qp
