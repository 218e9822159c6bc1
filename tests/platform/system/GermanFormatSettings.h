#pragma once

#include "platform/system/FormatSettings.h"

namespace qp {

// German regional settings as WIN.INI carries them: a clock the platform builds, and the default
// names of months and days, which WIN.INI has no place for.
inline TFormatSettings GermanFormatSettings() {
  TFormatSettings settings;
  settings.CurrencyString = "DM";
  settings.CurrencyFormat = 3;
  settings.NegCurrFormat = 8;
  settings.ThousandSeparator = '.';
  settings.DecimalSeparator = ',';
  settings.DateSeparator = '.';
  settings.ShortDateFormat = "dd.MM.yyyy";
  settings.LongDateFormat = "dddd, d. MMMM yyyy";
  settings.TimeAMString = "";
  settings.TimePMString = "";
  settings.ShortTimeFormat = TimeFormat(true, false, false);
  settings.LongTimeFormat = TimeFormat(true, false, true);
  return settings;
}

}  // namespace qp
