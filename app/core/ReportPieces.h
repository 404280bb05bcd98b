#pragma once
// The pieces that every report page shares: its file name, its head, the table-opening line, the
// site table and the writing of values. Pages are code page 950 bytes in both editions.
#include "app/core/Edition.h"
#include "app/core/SiteDescription.h"

#include <QByteArray>
#include <QString>
#include <QTime>

namespace report {

// Laid over every report page by the browser: the head's watermark asks for 35 % opacity with a
// filter that today's engines ignore.
extern const char kReportUserStyle[];

// Opens each table after the head, line break included.
extern const char kTableOpening[];

// An exported page names its code page at the top of its head, so that other browsers read it as
// the browser control does; the page shown stays without.
QByteArray exportedCopy(const QByteArray& page);

// Seconds, minutes and hours without leading zeros, then ".htm": 09:05:07 gives "759.htm".
QString reportFileName(const QTime& time);

// A picture path as the percent-encoded file URL that the head names; an empty path stays empty.
QString pictureSource(const QString& path);

// A page under construction. Markup (const char*, UTF-8 source text) goes in as it stands; values
// (QString, a control's text) with & < > " written as character references.
class ReportText {
public:
    ReportText& operator<<(const char* markup);
    ReportText& operator<<(const QString& value);
    QByteArray bytes() const;

private:
    QString text_;
};

// The watermark line and the heading line with the logo.
void writeHead(ReportText& page, const QString& logoPath, const QString& smallLogoPath);

// The site description as both analysis windows report it; named after their controls.
struct SiteTexts {
    QString panel_title;
    QString edt_anaman;
    QString edt_FD;
    QString edt_compan;
    QString edt_jurisdict;
    QString DateTimePicker; // the date as the date picker shows it
    QString edt_anatime;
    QString edt_anayear;
    QString edt_prodescript;
};

// A case's site description with its date in the edition's short form, as the date picker shows it.
SiteTexts siteTexts(const SiteDescription& site, Edition edition);

void writeSiteTable(ReportText& page, const SiteTexts& site, Edition edition);

// What an analysis window's page opens with: the head and the site table, in the page's edition.
struct Opening {
    Edition edition = Edition::Chinese;
    // The frame's report pictures; empty when not found at start.
    QString logo_path;
    QString small_logo_path;
    SiteTexts site;
};

Opening opening(const SiteDescription& site, Edition edition, const QString& logoPath,
                const QString& smallLogoPath);

void writeOpening(ReportText& page, const Opening& opening);

} // namespace report
