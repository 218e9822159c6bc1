/*
 * Turns a font description into a GDI font. The style flags become the weight, italic, underline
 * and strike-out fields, the charset and pitch are copied over, and the UTF-8 name is written into
 * the fixed face-name field.
 */
#include "platform/backends/win32/Fonts.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "platform/os/win32/WideText.h"

namespace qp {
namespace {

BYTE PitchFlags(TFontPitch pitch) {
  switch (pitch) {
    case fpVariable:
      return VARIABLE_PITCH;
    case fpFixed:
      return FIXED_PITCH;
    case fpDefault:
      break;
  }
  return DEFAULT_PITCH;
}

}  // namespace

HFONT CreateFontOf(const TFontData& font) {
  LOGFONTW description{};
  // Passed through unchanged; GDI reads a negative height as the character height and a positive
  // one as the cell height.
  description.lfHeight = font.Height;
  description.lfWeight = font.Style.Contains(fsBold) ? FW_BOLD : FW_NORMAL;
  description.lfItalic = font.Style.Contains(fsItalic);
  description.lfUnderline = font.Style.Contains(fsUnderline);
  description.lfStrikeOut = font.Style.Contains(fsStrikeOut);
  description.lfCharSet = static_cast<BYTE>(font.Charset);
  description.lfPitchAndFamily = PitchFlags(font.Pitch);
  const std::wstring name = ToWide(font.Name);
  // At most LF_FACESIZE - 1 characters are copied, so the zero-filled last slot ends the name; a
  // longer name is cut off.
  std::copy_n(name.begin(), std::min<std::size_t>(name.size(), LF_FACESIZE - 1),
              description.lfFaceName);
  return CreateFontIndirectW(&description);
}

}  // namespace qp
