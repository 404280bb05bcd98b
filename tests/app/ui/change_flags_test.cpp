// An up-down click marks the changed_flags entry its field names, and only that one: an entry past
// the window's table marks nothing, least of all the change marks stored beside the table.
#include "app/ui/CommonFields.h"
#include "app/ui/FormControls.h"
#include "app/ui/InputProtocol.h"
#include "forms/FieldTexts.h"
#include "platform/Edit.h"
#include "platform/UpDown.h"
#include "support/OnRampFixture.h"

#include <QGroupBox>
#include <iterator>

namespace {
class ChangeFlagsTest : public OnRampFixture {};
} // namespace

TEST_F(ChangeFlagsTest, AnUpDownClickMarksItsOwnEntryAndNoneOutsideTheTable) {
    start(Edition::Chinese);
    TChiForm* w = open("RAMP1");
    activateFrame();
    const FieldTexts texts{"empty", "length", "lower", "upper", "question", "hint"};
    const struct {
        int flag;
        int marked; // the entry that ends marked, -1: none
    } cases[] = {{0, 0}, {5, 5}, {6, -1}, {1000, -1}, {-1, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag);
        platform::Edit* edit = makeNumberEdit(w->gbox_geo, "edt_extra", "2", 4);
        platform::UpDown* upDown = makeUpDown("UD_extra", 10, 100, false, edit);
        withUpDown(edit, upDown)->setParent(w->gbox_geo);
        w->protocol->addNumeric(tenthsField(edit, texts, "2", 1.0, 10.0, upDown, c.flag));
        std::fill(std::begin(w->changed_flags), std::end(w->changed_flags), 0);
        w->design_changed = 0;
        w->dateChanged = 0;
        upDown->setPosition(20);
        upDown->stepUp();
        EXPECT_EQ(edit->text(), "2.1");
        for (int i = 0; i < int(std::size(w->changed_flags)); ++i)
            EXPECT_EQ(w->changed_flags[i], i == c.marked ? 1 : 0) << i;
        EXPECT_EQ(w->design_changed, 0);
        EXPECT_EQ(w->dateChanged, 0);
    }
}
