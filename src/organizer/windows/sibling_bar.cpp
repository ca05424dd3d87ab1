/*
 * Shows one button per entry of the table of siblings, which asks for the window of that title to
 * be brought forward. The constructor enables the buttons by the windows found at that moment;
 * later changes show after another findPrograms() or a click.
 */
#include "organizer/windows/sibling_bar.h"

#include "organizer/other_programs.h"
#include "ui/icons.h"

namespace brivol::organizer {
namespace {

struct Sibling {
    int button;
    const char* title;
    const char* englishCaption;
    const char* otherCaption;
};

constexpr Sibling siblings[] = {{1, "Brivol WAG", "WAG", "GAF"}, {2, "Brivol MAG", "MAG", "GAM"}};

} // namespace

SiblingBar::SiblingBar(Language language) : ToolBar("TbGO") {
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    for (const Sibling& sibling : siblings) {
        addButton(sibling.button, ui::icon("go-jump"),
                  language == Language::English ? sibling.englishCaption : sibling.otherCaption,
                  [this, sibling] {
                      // A failed attempt disables the button, until findPrograms() finds the
                      // window again.
                      button(sibling.button)->setEnabled(OtherPrograms::bringForward(sibling.title));
                  });
    }
    findPrograms();
}

void SiblingBar::findPrograms() {
    for (const Sibling& sibling : siblings)
        button(sibling.button)->setEnabled(OtherPrograms::hasWindow(sibling.title));
}

} // namespace brivol::organizer
