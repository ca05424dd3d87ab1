/*
 * Edits the apparatus of a category in a `CategoryApparatusTabs` and hands the result to the
 * caller's `Store`. Every `edited` signal decides anew whether OK is enabled, and a press on the
 * disabled button is caught by the event filter, which explains what is missing. OK closes the
 * dialog only when the store succeeds.
 */
#include "masterdata/windows/category_apparatus_dialog.h"

#include "common/text.h"
#include "masterdata/windows/category_apparatus_tabs.h"
#include "ui/controls.h"

namespace brivol::masterdata {

CatConju::CatConju(ui::Desktop& desktop, const QString& Categoria, const CategoryApparatus& shown,
                   Store store)
    : Window(desktop, "CatConju"), m_store(std::move(store)),
      m_TbOpcions(new CategoryApparatusTabs("TbOpcions", station().state().Idioma)),
      m_BtAcord(ui::makeButton("BtAcord", text(Text::OkButton), [this] { confirm(); })) {
    setWindowTitle(text(Text::CategoryCaption) + ' ' + Categoria.toUpper());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setEnterButton(m_BtAcord);
    // A disabled button emits no click, so a press on it can only be noticed by filtering its
    // events.
    m_BtAcord->installEventFilter(this);
    m_TbOpcions->setValue(shown);
    connect(m_TbOpcions, &CategoryApparatusTabs::edited, this, &CatConju::ControlValidar);
    // The signal was connected after `setValue`, so the first state of OK is set here.
    ControlValidar();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_TbOpcions);
    layout->addLayout(ui::makeButtonRow({m_BtAcord}));
}

void CatConju::ControlValidar() {
    m_BtAcord->setEnabled(hasTick(false) && hasTick(true));
}

bool CatConju::hasTick(bool Conjunt) const {
    return !m_TbOpcions->value().performed(Conjunt).empty();
}

bool CatConju::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_BtAcord || event->type() != QEvent::MouseButtonPress || m_BtAcord->isEnabled())
        return Window::eventFilter(watched, event);
    explainMissingTick();
    return true;
}

void CatConju::explainMissingTick() {
    const bool onGroups = m_TbOpcions->currentIndex() == CategoryApparatusTabs::groupsTab;
    // OK is disabled when at least one tab has no tick. If the open tab has one, the other must be
    // the empty one, and it is brought to the front before the message.
    if (hasTick(onGroups))
        m_TbOpcions->setCurrentIndex(onGroups ? CategoryApparatusTabs::individualsTab
                                              : CategoryApparatusTabs::groupsTab);
    station().prompts().show({text(Text::ControlOfPrefix) + ' ' + text(Text::Category),
                              text(Text::AssignIndividualAndEnsembleApparatuses), Severity::Critical});
}

void CatConju::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        reject();
    else
        Window::keyPressEvent(event);
}

void CatConju::confirm() {
    // Set before the attempt, so that `mayClose` also answers true after a failed store.
    m_triedToStore = true;
    if (station().attempt([this] { m_store(m_TbOpcions->value()); }))
        accept();
}

} // namespace brivol::masterdata
