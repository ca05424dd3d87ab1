/*
 * Drives a form with simulated keys, clicks and pastes, and checks what its boxes accept and when
 * the name box is validated. Form counts validations and command runs in two plain fields. Each
 * test starts with a fresh, visible Form from InputTest, acts on controls by name, then reads the
 * counters, values and focus.
 */
#include "support/windows/window_test.h"
#include "ui/date_box.h"
#include "ui/tool_bar.h"
#include "ui/window.h"

#include <QClipboard>
#include <QMenuBar>

namespace brivol::test {
namespace {

class Form : public ui::Window {
public:
    explicit Form(ui::Desktop& desktop) : Window(desktop, "Form") {
        // The count goes up before the text is judged, so refusals are counted as well.
        name->setValidation([this] {
            ++validations;
            return name->text() != "bad";
        });
        auto* menus = new QMenuBar;
        ui::addCommand(
            ui::addMenu(menus, "Mnu", "&File"), "MnuRun", "&Run", [this] { ++runs; }, Qt::Key_F3);
        tools->addButton(1, {}, "&Run", [this] { ++runs; });
        tools->addCheckButton(3, {}, "Switch", [this] { ++runs; });

        auto* layout = new QVBoxLayout(this);
        layout->setMenuBar(menus);
        layout->addWidget(tools);
        layout->addWidget(name);
        // The arrows cannot go below 1: at 1, a step of -1 gives 0, which std::max raises back to
        // 1.
        layout->addWidget(count->withSpinButtons(
            "VsCount", [this](int step) { count->setValue(std::max(1, count->value() + step)); }));
        layout->addWidget(born);
        layout->addLayout(makeOkCancelRow("BtOk", "BtCancel", [this] { accept(); }));
    }

    ui::ToolBar* tools = new ui::ToolBar("Tb");
    ui::LineEdit* name = new ui::LineEdit("TxName", 10);
    ui::NumberBox* count = new ui::NumberBox("TxCount", 3);
    ui::DateBox* born = new ui::DateBox("ScBorn", station());
    int validations = 0;
    int runs = 0;
};

class InputTest : public WindowTest {
protected:
    InputTest() { form.show(); }

    Form form{desktop};
};

TEST_F(InputTest, TheFilterHoldsForKeysAndPastesButNotForStoredText) {
    // The letter and the minus are dropped, and the box is full after three digits, so 123
    // remains.
    fill(form, "TxCount", "1a2-34");
    EXPECT_EQ(form.count->value(), 123);
    // A paste holding a forbidden character is refused whole: "4.5" leaves 123 and does not become
    // 45.
    for (const auto& [pasted, value] : {std::pair{"4.5", 123}, {"45", 45}}) {
        QApplication::clipboard()->setText(pasted);
        form.count->selectAll();
        press(form, Qt::CTRL | Qt::Key_V);
        EXPECT_EQ(form.count->value(), value);
    }

    form.name->setFilter(ui::allBut("'"));
    form.name->setConversion([](QChar c) { return c.toUpper(); });
    // Text set by code passes neither filter nor conversion, so its quote and small letters stay.
    // Of the typed "'ç" only "Ç" arrives.
    form.name->setText("d'a");
    focus(form, "TxName");
    press(form, Qt::Key_End);
    type(form, "'ç");
    EXPECT_EQ(form.name->text(), "d'aÇ");
}

TEST_F(InputTest, ABoxIsValidatedOnceForEachVisit) {
    fill(form, "TxName", "Anna");
    ui::Window other(desktop, "Other");
    // Has to be registered before exec, which blocks until the window closes. Losing the focus to
    // another window does not end the visit, hence no validation.
    modals.expect("Other", [](QWidget& window) {
        processEvents();
        window.close();
    });
    other.exec();
    EXPECT_EQ(form.validations, 0);

    press(form, Qt::Key_F3);
    EXPECT_EQ(form.runs, 1);
    EXPECT_EQ(form.validations, 1);
    // F3 has already validated this visit, so leaving by Tab adds nothing.
    type(form, "\t");
    EXPECT_EQ(form.validations, 1);

    focus(form, "TxName");
    type(form, "\t");
    EXPECT_EQ(form.validations, 2);
}

TEST_F(InputTest, ARefusalKeepsTheFocusAndStopsEveryCommandButCancel) {
    fill(form, "TxName", "bad\t");
    EXPECT_EQ(focusedName(form), "TxName");
    trigger(form, "Tb(1)");
    trigger(form, "Tb(3)");
    press(form, Qt::Key_F3);
    press(form, Qt::Key_Return);
    click(form, "BtOk");
    // One each for Tab, Tb(1), Tb(3), F3, Return and BtOk: after a refusal every new attempt
    // validates again.
    EXPECT_EQ(form.validations, 6);
    EXPECT_EQ(form.runs, 0);
    EXPECT_FALSE(form.tools->button(3)->isChecked());
    ASSERT_TRUE(form.isVisible());

    click(form, "BtCancel");
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.validations, 6);
}

TEST_F(InputTest, AClickSelectsTheNumberAndTheArrowsStepIt) {
    form.count->setValue(12);
    click(form, "TxCount");
    // The click selected 12, so the 2 replaces it; the arrows then give 3, 4 and 3.
    type(form, "2");
    click(form, "VsCountUp");
    press(form, Qt::Key_Up);
    click(form, "VsCountDown");
    EXPECT_EQ(form.count->value(), 3);
}

TEST_F(InputTest, ADateIsTypedPickedOrLeftEmpty) {
    fill(form, "ScBorn", "2010-2-31\t");
    EXPECT_EQ(focusedName(form), "ScBorn");
    fill(form, "ScBorn", "2010-2-27\t");
    EXPECT_EQ(form.born->date(), QDate(2010, 2, 27));

    focus(form, "ScBorn");
    // F4 opens the picker, Right moves from the 27th to the 28th and Return takes it.
    press(form, Qt::Key_F4);
    press(form, Qt::Key_Right);
    press(form, Qt::Key_Return);
    EXPECT_EQ(form.born->date(), QDate(2010, 2, 28));

    fill(form, "ScBorn", "");
    click(form, "BtOk");
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_FALSE(form.born->date().isValid());
}

} // namespace
} // namespace brivol::test
