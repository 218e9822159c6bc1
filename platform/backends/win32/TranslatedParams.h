#pragma once

#include <string>

#include "platform/ui/Dpi.h"
#include "platform/ui/ws/Windowing.h"

#include <windows.h>

namespace qp {

// A message's lParam in the platform's form where the system lays it out its own way: the
// section name of WM_SETTINGCHANGE as UTF-8 text, the records of WM_DRAWITEM and WM_MEASUREITEM
// as TDrawItemParams and TMeasureItemParams, and the suggested bounds of WM_DPICHANGED as a
// TRect. An owner-drawn line is measured and drawn in 96-DPI pixels, which the translation
// converts to the window's DPI. It lives while the message is delivered, and hands the
// procedure's answer to WM_MEASUREITEM back to the system's record.
class TTranslatedParams {
 public:
  TTranslatedParams(HWND window, UINT msg, LPARAM native);
  ~TTranslatedParams();
  TTranslatedParams(const TTranslatedParams&) = delete;
  TTranslatedParams& operator=(const TTranslatedParams&) = delete;

  // What the procedure gets: the platform's form, or the system's lParam when they agree.
  LPARAM LParam() const { return platform_; }

  // The system's lParam of a message being delivered whose platform form is lParam, for the
  // system's own handling; lParam itself when it is no translation.
  static LPARAM NativeLParam(UINT msg, LPARAM lParam);

 private:
  UINT msg_;
  LPARAM native_;
  LPARAM platform_;
  std::string text_;
  TDrawItemParams draw_;
  TMeasureItemParams measure_;
  TRect rect_;
  // The DPI of an owner-drawn line's window, and the saved state of a device context that draws
  // it in design pixels (0 when it draws in the device's).
  std::int32_t dpi_ = kDesignDpi;
  int savedDC_ = 0;
  // The translation of the message whose delivery this one's interrupted.
  TTranslatedParams* outer_;
};

}  // namespace qp
