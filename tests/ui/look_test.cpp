/*
 * Checks that the program's pictures can be loaded and that Qt's standard buttons change their
 * captions with the chosen language.
 */
#include "support/windows/window_test.h"
#include "ui/application.h"
#include "ui/icons.h"

#include <QDialogButtonBox>
#include <QPushButton>

namespace brivol::test {
namespace {

using LookTest = WindowTest;

TEST_F(LookTest, EveryPictureIsFound) {
    std::vector<QIcon> icons{ui::icon("document-open"), ui::programIcon(), ui::emblem()};
    std::ranges::transform(allApparatus, std::back_inserter(icons), ui::apparatusIcon);
    // A missing picture shows up as a null pixmap. The reference matters: the element's address
    // yields the index printed on failure, where 3 is the first of allApparatus.
    for (const QIcon& icon : icons)
        EXPECT_FALSE(icon.pixmap(22).isNull()) << &icon - icons.data();
}

TEST_F(LookTest, QtsOwnButtonsFollowTheLanguage) {
    for (const auto& [language, caption] : {std::pair{Language::Catalan, "Cancel·la"},
                                            {Language::Spanish, "Cancelar"},
                                            {Language::Portuguese, "Cancelar"},
                                            {Language::English, "Cancel"}}) {
        ui::setToolkitLanguage(language);
        // Created anew after each language change, so its caption is looked up in that language.
        const QDialogButtonBox box(QDialogButtonBox::Cancel);
        EXPECT_EQ(withoutAccessKey(box.button(QDialogButtonBox::Cancel)->text()), caption);
    }
}

} // namespace
} // namespace brivol::test
