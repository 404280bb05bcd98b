/*
 * Builds the shared start of every report page as a text that is encoded to code page 950 only at
 * the end. Markup strings are appended unchanged, while control values are escaped on the way in.
 * writeOpening puts the head first and the site table second, and exportedCopy relies on that head
 * starting with kPageStart.
 */
#include "app/core/ReportPieces.h"

#include "app/core/EditionLocale.h"
#include "forms/ReportMarkup.h"
#include "platform/CodePage.h"

#include <QUrl>

namespace report {

// "!important" lets this rule win over the watermark image's inline style.
const char kReportUserStyle[] = "img#layer { opacity: 0.35 !important; }";

const char kTableOpening[] = "<table align=\"center\" border=\"2\" cellspacing=1 cellpadding=4>\n";

namespace {
// Every page starts so; the head's style follows at once, without a head tag.
const QByteArray kPageStart = "<html>";
} // namespace

QByteArray exportedCopy(const QByteArray& page) {
    QByteArray copy = page;
    // The tag goes right after "<html>" when the page starts with it, otherwise at the very start:
    // "<html><style>…" gets it at position 6.
    return copy.insert(page.startsWith(kPageStart) ? kPageStart.size() : 0,
                       "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=big5\">");
}

QString reportFileName(const QTime& time) {
    // 12:30:45 gives "45" + "30" + "12" + ".htm", which is "453012.htm".
    return QString::number(time.second()) + QString::number(time.minute()) +
           QString::number(time.hour()) + ".htm";
}

QString pictureSource(const QString& path) {
    if (path.isEmpty())
        return {};
    return QString::fromLatin1(QUrl::fromLocalFile(path).toEncoded());
}

ReportText& ReportText::operator<<(const char* markup) {
    // The markup literals may hold non-ASCII text, such as the font name in writeHead, so they are
    // read as UTF-8.
    text_ += QString::fromUtf8(markup);
    return *this;
}

ReportText& ReportText::operator<<(const QString& value) {
    // Reserves only the unescaped length; each escape adds a few characters more.
    text_.reserve(text_.size() + value.size());
    for (const QChar c : value) {
        // `a<b & "c"` goes in as `a&lt;b &amp; &quot;c&quot;`. A single quote passes through, as
        // the markup here quotes every attribute with double quotes.
        switch (c.unicode()) {
        case '&':
            text_ += u"&amp;";
            break;
        case '<':
            text_ += u"&lt;";
            break;
        case '>':
            text_ += u"&gt;";
            break;
        case '"':
            text_ += u"&quot;";
            break;
        default:
            text_ += c;
        }
    }
    return *this;
}

QByteArray ReportText::bytes() const {
    return platform::cp950::encode(text_);
}

void writeHead(ReportText& page, const QString& logoPath, const QString& smallLogoPath) {
    // The URL goes in as a value: a file name may hold an ampersand, which URLs leave as it is.
    page
        << kPageStart.constData()
        << "<style>table{font:12pt 標楷體}</style><body><img id=\"layer\" src=\""
        << pictureSource(logoPath)
        << "\" style=\"position:absolute;filter:alpha(opacity=35);   left:80; top:300;z-index:-5\" "
           "name=\"layer\" width=\"510\" height=\"250\" ><table border=\"0\" cellspacing=0 "
           "cellpadding=4>\n";
    // The second row carries the heading and the small logo. The table closes here, so the site
    // table opens one of its own.
    page << "<tr><th width=1900 align=\"center\" colspan=3>\t\t\t\t\t\tZEB PELQ Tessaro</th><td "
            "witdth=100 align=\"right\"><img height=\"25\" width=\"29\" src=\""
         << pictureSource(smallLogoPath) << "\"></td></tr></table>\n\n";
}

SiteTexts siteTexts(const SiteDescription& s, Edition edition) {
    // The values follow SiteTexts' declaration order, not the order of the report. Only the date
    // changes form with the edition.
    return {s.panel_title, s.edt_anaman,    s.edt_FD,
            s.edt_compan,  s.edt_jurisdict, s.DateTimePicker.toString(editionDateFormat(edition)),
            s.edt_anatime, s.edt_anayear,   s.edt_prodescript};
}

void writeSiteTable(ReportText& page, const SiteTexts& site, Edition edition) {
    // Labels come from the edition's markup, and values from the case, escaped.
    const auto& m = forEdition<ReportMarkup>(edition);
    const char* left = "<tr><td width=150 align=\"center\">";
    const char* right = "<td width=150 align=\"center\">";
    const char* cell = "</td><td width=300>";
    // Four columns: each row holds a label and value on the left, then a label and value on the
    // right.
    page << kTableOpening;
    page << "<tr><th align=\"center\" colspan=4>\t\t\t\t\t----------------" << site.panel_title
         << "----------------</th></tr>\n\n";
    page << left << m.analystLabel << cell << site.edt_anaman << "</td>\n";
    // The route and direction stand under both labels; the ramp name is in no report.
    page << right << m.routeDirectionLabel << cell << site.edt_FD << "</td></tr>\n";
    page << left << m.agencyLabel << cell << site.edt_compan << "</td>\n";
    page << right << m.fromToLabel << cell << site.edt_FD << "</td></tr>\n";
    page << left << m.clientLabel << cell << site.edt_jurisdict << "</td>\n";
    page << right << m.dateLabel << cell << site.DateTimePicker << "</td></tr>\n";
    page << left << m.analysisPeriodLabel << cell << site.edt_anatime << "</td>\n";
    page << right << m.targetYearLabel << cell << site.edt_anayear << "</td></tr>\n";
    // The abstract's value spans the three columns after its label.
    page << left << m.projectAbstractLabel << "</td><td colspan=3>" << site.edt_prodescript
         << "</td></tr>\n";
    page << "</table>\n";
}

Opening opening(const SiteDescription& site, Edition edition, const QString& logoPath,
                const QString& smallLogoPath) {
    return {edition, logoPath, smallLogoPath, siteTexts(site, edition)};
}

void writeOpening(ReportText& page, const Opening& opening) {
    // The head must come first, so that the page starts with kPageStart and exportedCopy puts its
    // tag inside it.
    writeHead(page, opening.logo_path, opening.small_logo_path);
    writeSiteTable(page, opening.site, opening.edition);
}

} // namespace report
