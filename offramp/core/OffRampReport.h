#pragma once
// The off-ramp window's report page, from the texts its controls show at the moment of writing.
#include "app/core/Edition.h"
#include "app/core/ReportPieces.h"
#include "offramp/core/OffRampCase.h"

#include <QByteArray>
#include <QString>

// The case's inputs and results as the page shows them; the site table takes `site`, whose date is
// already a text, not the case's own site fields.
struct OffRampReportTexts : OffRampCase, OffRampResults, report::Opening {};

// The page: head, site table, the geometry and parameter table, then the flow and result table,
// which only the English page closes.
QByteArray offRampReport(const OffRampReportTexts& texts);

// The page's texts of a case and its result labels; the date in the edition's short form, as the
// date picker shows it.
OffRampReportTexts offRampReportTexts(const OffRampCase& c, const OffRampResults& results,
                                      Edition edition, const QString& logoPath,
                                      const QString& smallLogoPath);
