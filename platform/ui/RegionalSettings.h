#pragma once

#include "platform/ui/Types.h"

namespace qp {

// FormatSettings() and the system's regional settings: WM_WININICHANGE with the section "intl"
// tells every top-level window that the user's settings changed, and the application then reads
// them afresh.

// Sends WM_WININICHANGE with "intl" to every top-level window and returns when all have handled
// it. The program's own windows take it for no news: the program announces the settings it holds,
// and the system may report others still (Wine goes on reporting those it had when the program
// started, and keeps no clock or names of months and days in WIN.INI at all).
void AnnounceRegionalSettings();

// Whether message tells of regional settings the program does not hold yet: a WM_WININICHANGE
// from elsewhere naming "intl" (in any case) or, with no name, every section.
bool IsRegionalSettingsNotice(const TMessage& message);

// Replaces FormatSettings() with the user's regional settings and lays over them the values of
// WIN.INI's [intl] section, where programs write their changes: the system's own functions may
// report them late or never (see AnnounceRegionalSettings).
void ReadRegionalSettings();

}  // namespace qp
