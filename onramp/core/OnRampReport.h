#pragma once
// The on-ramp window's report page, from the texts its controls show at the moment of writing.
#include "app/core/Edition.h"
#include "app/core/ReportPieces.h"
#include "onramp/core/OnRampCase.h"

#include <QByteArray>
#include <QString>

// The case's inputs and results as the page shows them; the site table takes `site`, whose date is
// already a text, not the case's own site fields.
struct OnRampReportTexts : OnRampCase, OnRampResults, report::Opening {};

// The page: head, site table, then the geometry, flow, inner-lane and results tables. The results
// table, the body and the document stay open, as the page has always been written.
QByteArray onRampReport(const OnRampReportTexts& texts);

// The page's texts of a case and its results; the date in the edition's short form, as the date
// picker shows it.
OnRampReportTexts onRampReportTexts(const OnRampCase& c, const OnRampResults& results,
                                    Edition edition, const QString& logoPath,
                                    const QString& smallLogoPath);
