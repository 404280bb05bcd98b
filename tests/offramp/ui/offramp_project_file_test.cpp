// Off-ramp cases saved and opened through the frame's commands.
#include "platform/CodePage.h"
#include "platform/Edit.h"
#include "platform/UpDown.h"
#include "support/OffRampFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QToolButton>

namespace {

class OffRampProjectFileTest : public OffRampFixture {
protected:
    // Every file these tests save, write or open lives in the sandbox's work directory.
    QString path(const QString& name) { return env_.sandbox.work() + "/" + name; }
    // A missing or unreadable file yields the marker "(no file)" rather than empty bytes, so a
    // save that wrote nothing cannot match an expected layout.
    QByteArray bytesOf(const QString& name) {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
    }
    // Null when the active analysis window is of another kind or there is none.
    TChiForm1* activeCase() { return qobject_cast<TChiForm1*>(frame_->activeAnalysisWindow()); }
    // A new case as File → New makes it.
    TChiForm1* newCase() {
        // newCase clears is_opening, while the hand-written test raises it before OpenProjectFile.
        frame_->ana_type = 1;
        frame_->is_opening = 0;
        return open("RAMP1");
    }
    // The lines of a file, each ended by CR LF, in the code page of project files.
    static QByteArray fileOf(const QStringList& lines) {
        // Each line gets its own CR LF, the last one included, and the whole text is encoded in
        // code page 950; for example {"1", "x"} becomes 1 CR LF x CR LF.
        return platform::cp950::encode(lines.join("\r\n") + "\r\n");
    }
    // fill sets every input, picks list entries 3 and 1 and runs Calculate before it ticks the
    // manual box, so the manual flows 1400 and 1800 are typed last; they are the two numeric lines
    // just before the list positions at the end of kFilledCase.
    static void fill(TChiForm1* w) {
        w->edt_anaman->setText("Lin");
        w->edt_anatime->setText("17-18");
        w->edt_FD->setText("N1");
        w->edt_junction->setText("A");
        w->edt_jurisdict->setText("B");
        w->edt_anayear->setText("2026");
        w->edt_prodescript->setText("X");
        w->edt_ravalue->setText("45");
        w->edt_Lv->setText("4.4");
        w->medt_vfflow->setText("3000");
        w->medt_vaflow->setText("300");
        w->cbo_lev->setCurrentIndex(3);
        w->cbo_lev2->setCurrentIndex(1);
        w->Calculate();
        w->chk_revise->setChecked(true);
        w->edt_reviseq1->setText("1400");
        w->edt_reviseqN->setText("1800");
    }
};

// A new case: the title, the date, the share of heavy vehicles in lane 1, the vehicle length and
// the lane-1 occupancy differ by edition.
const char kNewCase[] = R"(1
%1
???
???
%2
???
???
???
???
???
???
2 
%3 
0 0
0.9 0.9
0 0
20 20
1.5 1.0 %4 2.0
1377
0
1  
-
0
-
1530
 0.927
68.5
D5
%5
-
-
-
-
-
-
-
-
-
0
0
2  
0
0  
2  )";

// The filled case of fill(): the title and the date differ by edition.
const char kFilledCase[] = R"(1
%1
Lin
???
%2
17-18
N1
A
B
2026
X
2 
45 
3000 300
0.9 0.9
3334 334
20 20
1.5 1.0 4.4 2.0
1104
243
0.9009  
1596
297
0.9149
1362
 0.825
82.6
C4
10.56
1939
 0.970
60.1
E6
20.66
1362
1939
1536
1766
1400
1800
3  
1
1  
2  )";

} // namespace

TEST_F(OffRampProjectFileTest, NewAndFilledCasesAreSavedInTheirLayout) {
    const QString zhTitle = "出口匝道和匝道分流區運轉分析";
    const QString enTitle = "Off-Ramp_Junction_and_Diverge_Area_Operational_Analysis";
    // Each expected text is a template whose arg() placeholders are filled in order; %2 is the
    // date, written year/month/day in the Chinese edition and month/day/year in the English one.
    const struct {
        const char* name;
        Edition edition;
        bool filled;
        QString text;
    } cases[] = {
        {"new zh", Edition::Chinese, false,
         QString(kNewCase).arg(zhTitle, "2026/12/14", "45", "4.4", "14.28")},
        {"new en", Edition::English, false,
         QString(kNewCase).arg(enTitle, "12/14/2026", "40", "1.0", "6.696")},
        {"filled zh", Edition::Chinese, true, QString(kFilledCase).arg(zhTitle, "2026/12/14")},
        {"filled en", Edition::English, true, QString(kFilledCase).arg(enTitle, "12/14/2026")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.edition);
        TChiForm1* w = newCase();
        if (c.filled)
            fill(w);
        // The queued answer is the path the save dialog returns, since a case without a file path
        // is saved through the dialog.
        dialogs_.answers = {path("case.KEB")};
        ASSERT_TRUE(frame_->FileSave());
        // Splitting on '\n' keeps the trailing blanks of lines such as "2 " and "1  ", which the
        // saved layout contains byte for byte.
        EXPECT_EQ(bytesOf("case.KEB"), fileOf(c.text.split('\n')));
        // A successful save clears the changed mark and binds the window to the chosen file.
        EXPECT_EQ(w->dirty, 0);
        EXPECT_EQ(w->file_path, path("case.KEB"));

        // Opened and saved again under another name, the case keeps every byte.
        ASSERT_TRUE(frame_->OpenProjectFile(path("case.KEB")));
        // Opening must give a window other than w, so that the next save writes what was read from
        // the file and not what the first window holds.
        ASSERT_NE(activeCase(), w);
        dialogs_.answers = {path("again.KEB")};
        // The result of FileSaveAs is not asserted; a failed save still shows, because bytesOf
        // then returns "(no file)".
        frame_->FileSaveAs();
        EXPECT_EQ(bytesOf("again.KEB"), bytesOf("case.KEB"));
        EXPECT_TRUE(env_.messages.boxes.empty());
    }
}

// A file written by hand in the layout: manual adjustment ticked, results left to the guard, a
// leap day.
TEST_F(OffRampProjectFileTest, AHandWrittenCaseOpensAsWrittenAndUnchanged) {
    // With flows 3000 and 300 the manual box stays enabled and q1 is recomputed as 2136; with no
    // inner-lane flow the box is disabled and q1 shows "-".
    const struct {
        const char* name;
        const char* flows;
        bool reviseEnabled;
        const char* q1;
    } cases[] = {
        {"both lanes computed", "3000 300", true, "2136"},
        {"no inner-lane flow", "0 0", false, "-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        QStringList lines{"1",   "Ramp",  "王小明",    "???", "2024/2/29", "???",
                          "???", "???",   "???",       "???", "???",       "3 ",
                          "50 ", c.flows, "0.85 0.95", "0 0", "25 15",     "2.5 0.9 5.0 3.5"};
        for (int token = 25; token <= 44; ++token)
            lines << "???";
        // The last six tokens are the manual q1 and qN, the position of cbo_lev, the check mark,
        // then the positions of cbo_lev2 and cbo_limit. Positions 1, 2 and 3 give B, 3 and 110.
        lines << "1400"
              << "1800.5"
              << "1  "
              << "1"
              << "2  "
              << "3  ";
        env_.sandbox.write("work/hand.KEB", fileOf(lines));
        frame_->is_opening = 1;
        ASSERT_TRUE(frame_->OpenProjectFile(path("hand.KEB")));
        TChiForm1* w = activeCase();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), "hand.KEB");
        EXPECT_EQ(w->panel_title->text(), "Ramp");
        EXPECT_EQ(w->edt_anaman->text(), "王小明");
        EXPECT_EQ(w->edt_compan->text(), "");
        EXPECT_EQ(w->DateTimePicker->date(), QDate(2024, 2, 29));
        // The up-downs hold factors scaled to whole numbers: the peak hour factors 0.85 and 0.95
        // become 85 and 95, the 2.5 becomes 25, and the lengths 5.0 and 3.5 become 50 and 35.
        EXPECT_EQ(w->UD_lannum->Position(), 3);
        EXPECT_EQ(w->UD_ravalue->Position(), 50);
        EXPECT_EQ(w->UD_vfPHF->Position(), 85);
        EXPECT_EQ(w->UD_vaPHF->Position(), 95);
        EXPECT_EQ(w->UD_vfhea->Position(), 25);
        EXPECT_EQ(w->UD_vahea->Position(), 15);
        EXPECT_EQ(w->UD_vfpcu->Position(), 25);
        EXPECT_EQ(w->edt_vffw->text(), "0.9");
        EXPECT_EQ(w->UD_Lv->Position(), 50);
        EXPECT_EQ(w->UD_Ld->Position(), 35);
        EXPECT_EQ(w->cbo_lev->currentText(), "B");
        EXPECT_EQ(w->cbo_lev2->currentText(), "3");
        EXPECT_EQ(w->cbo_limit->currentText(), "110");
        // The saved manual flows stay as written; the bound up-down takes the decimal rounded up.
        EXPECT_TRUE(w->chk_revise->isChecked());
        EXPECT_EQ(w->chk_revise->isEnabled(), c.reviseEnabled);
        EXPECT_EQ(w->edt_reviseq1->text(), "1400");
        EXPECT_EQ(w->edt_reviseqN->text(), "1800.5");
        EXPECT_EQ(w->UD_reviseqN->Position(), 1801);
        for (QWidget* manual : std::initializer_list<QWidget*>{w->edt_reviseq1, w->edt_reviseqN,
                                                               w->UD_reviseq1, w->UD_reviseqN})
            EXPECT_TRUE(manual->isEnabled()) << manual->objectName().toStdString();
        // The guarded results were recomputed.
        EXPECT_EQ(w->lab_q1->text(), c.q1);
        // The recomputed values match the saved layouts: 1377 is the new case's value with no
        // inner-lane flow, and 1104 is the filled case's value with flows 3000 and 300.
        EXPECT_EQ(w->lab_Q_1->text(), c.flows == QString("0 0") ? "1377" : "1104");

        // Opening leaves the case clean, with no dirty mark, no save command enabled, no changed
        // flag and no modified edit. Closing it then returns true and shows no box.
        EXPECT_EQ(w->dirty, 0);
        EXPECT_FALSE(frame_->sbtn_save->isEnabled());
        EXPECT_FALSE(frame_->FileSaveItem->isEnabled());
        for (unsigned char flag : w->changed_flags)
            EXPECT_EQ(flag, 0);
        for (platform::Edit* edit : w->editingEdits())
            EXPECT_FALSE(edit->Modified()) << edit->objectName().toStdString();
        EXPECT_TRUE(closeWindow(w));
        EXPECT_TRUE(env_.messages.boxes.empty());
    }
}

TEST_F(OffRampProjectFileTest, BothEditionsShowTheFilesVCInTheVCLabels) {
    for (Edition e : {Edition::Chinese, Edition::English}) {
        start(e);
        TChiForm1* w = newCase();
        OffRampResults results = w->shownResults();
        results.lab_vc1 = "0.123";
        results.lab_vc2 = "0.456";
        // showCase takes the V/C texts from the given results as they stand, while the density
        // labels keep the new case's 22.3 and "-".
        w->showCase(w->shownCase(), results);
        EXPECT_EQ(w->lab_vc1->text(), "0.123");
        EXPECT_EQ(w->lab_vc2->text(), "0.456");
        EXPECT_EQ(w->lab_denshow1->text(), "22.3");
        EXPECT_EQ(w->lab_denshow2->text(), "-");
    }
}

TEST_F(OffRampProjectFileTest, AMalformedCaseOpensNoWindow) {
    start();
    newCase();
    dialogs_.answers = {path("good.KEB")};
    ASSERT_TRUE(frame_->FileSave());
    // simplified() collapses CR LF and the blanks inside lines, so lines such as "0 0" count as
    // two tokens; the new case has 44 lines but 51 tokens.
    const QList<QByteArray> good = bytesOf("good.KEB").simplified().split(' ');
    ASSERT_EQ(good.size(), 51);
    // with() replaces one token and puts every token on its own line, which the reader accepts,
    // because it goes by tokens and not by lines.
    const auto with = [&](int token, const QByteArray& text) {
        QList<QByteArray> tokens = good;
        tokens[token] = text;
        return tokens.join("\r\n");
    };
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"one token short", good.mid(0, 50).join("\r\n")},
        {"only the kind", "1\r\n"},
        {"a decimal lane count", with(11, "2.5")},
        {"a letter in a flow", with(13, "3OOO")},
        {"a letter in a manual flow", with(45, "l400")},
        {"a letter for the check mark", with(48, "x")},
        {"a design digit before its list", with(49, "-1")},
        {"a design letter past its list", with(47, "6")},
        {"a day that is not", with(4, "2023/2/29")},
        {"a token longer than a field", with(2, QByteArray(256, 'a'))},
    };
    for (Edition edition : {Edition::Chinese, Edition::English}) {
        start(edition);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (edition == Edition::English ? " (en)" : ""));
            env_.sandbox.write("work/bad.KEB", c.bytes);
            expectOpenRefused(path("bad.KEB"));
        }
    }
}

// The box shows the file's choice without its click: that would mark the case changed and put
// the unadjusted flows over the saved manual ones.
TEST_F(OffRampProjectFileTest, ShowingACaseSetsTheManualBoxWithoutItsClick) {
    start();
    TChiForm1* w = newCase();
    int sent = 0;
    QObject::connect(w->chk_revise, &QCheckBox::toggled, [&sent] { ++sent; });
    QObject::connect(w->chk_revise, &QCheckBox::stateChanged, [&sent] { ++sent; });
    QObject::connect(w->chk_revise, &QCheckBox::clicked, [&sent] { ++sent; });
    OffRampCase c = w->shownCase();
    c.chk_revise = true;
    c.edt_reviseq1 = "1400";
    w->showCase(c, w->shownResults());
    // None of toggled, stateChanged or clicked may fire, yet the box is checked and the manual
    // edit and up-down are enabled as the shown choice requires.
    EXPECT_EQ(sent, 0);
    EXPECT_TRUE(w->chk_revise->isChecked());
    EXPECT_EQ(w->edt_reviseq1->text(), "1400");
    EXPECT_TRUE(w->edt_reviseq1->isEnabled());
    EXPECT_TRUE(w->UD_reviseqN->isEnabled());
}
