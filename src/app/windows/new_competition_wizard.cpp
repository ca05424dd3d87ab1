/*
 * Leads the user through five pages of answers and creates a competition from them. The
 * constructor builds the pages in the order of the Page enumeration, and showPage() sets the
 * title, the buttons and the focus for the current one. next() and previous() choose the page to
 * show; when DireTxRelacio names a competition to copy, they leave out the ranking and jury pages.
 * enableButtons() holds back the forward button while a required answer is missing. On the last
 * page finish() gathers the answers of all the pages, and the wizard closes only if the file could
 * be made.
 */
#include "app/windows/new_competition_wizard.h"

#include "app/preferences.h"
#include "common/text.h"
#include "ui/controls.h"
#include "ui/cursors.h"
#include "ui/icons.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QStackedWidget>

namespace brivol::app {
namespace {

/// The letter that follows the caption's single "&", in lower case; none without one.
QChar accessKeyOf(const QString& caption) {
    // A doubled "&" stands for a literal one, so both characters are skipped: in "A && &B" the
    // search resumes at index 4, finds the mark at 5 and returns 'b'. A lone "&" at the very end
    // gives no key.
    for (qsizetype at = caption.indexOf(u'&'); at >= 0 && at + 1 < caption.size();
         at = caption.indexOf(u'&', at + 2)) {
        if (caption[at + 1] != u'&')
            return caption[at + 1].toLower();
    }
    return {};
}

/// `caption` with its first letter as the access key, or else the first letter that no key of `taken` has.
QString withFreeAccessKey(const QString& caption, const QList<QChar>& taken) {
    // With "Next" and 'n' already taken, the key becomes the 'e' at index 1. The comparison is in
    // lower case, as accessKeyOf() returns its letters that way.
    for (qsizetype at = 0; at < caption.size(); ++at) {
        if (caption[at].isLetter() && !taken.contains(caption[at].toLower()))
            return withAccessKey(caption, at);
    }
    // With no letter free, the first character becomes the key even though another control may
    // share it.
    return u'&' + caption;
}

} // namespace

Form5::Form5(ui::Desktop& desktop, const std::function<bool(NextStep)>& canTake)
    : Window(desktop, "Form5"), m_copyOptions(desktop), LbSig(ui::makeLabel("LbSig")),
      FrSig(new QStackedWidget), OpFi(new QButtonGroup(this)),
      BtOpcions(ui::makeButton("BtOpcions", u'&' + text(Text::Previous), [this] { previous(); })),
      BtAceptar(ui::makeButton("BtAceptar", {}, [this] { next(); })) {
    setWindowTitle(withoutAccessKey(text(Text::NewCompetitionCommand)));
    NewCompetition preset = rememberedAnswers(station().settings());
    // If defaultTeamSizes() throws, the assignment does not happen and the sizes from
    // rememberedAnswers() remain.
    station().attempt([&] { preset.teams = defaultTeamSizes(station()); });

    m_jury = new JuryPage(station(), preset.jury);
    // A braced list is evaluated from left to right, and addWidget() returns the index in the
    // stack. The order must therefore match the Page enumeration, since page() and showPage()
    // convert between the two directly.
    for (QWidget* page : {makeIdentityPage(), makeLocationPage(), makeRankingPage(preset),
                          static_cast<QWidget*>(m_jury), makeLastPage(preset.next, canTake)})
        page->setObjectName(ui::indexedName("FrSig", FrSig->addWidget(page)));

    QFont heading = font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.3);
    LbSig->setFont(heading);
    QPushButton* BtCancelar = ui::makeButton("BtCancelar", text(Text::CancelButton));
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);
    setEnterButton(BtAceptar);
    setEscapeButton(BtCancelar);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->setSpacing(12);
    layout->addWidget(LbSig);
    layout->addWidget(FrSig);
    layout->addLayout(ui::makeButtonRow({BtOpcions, BtAceptar, BtCancelar}));
    setMinimumWidth(580);
    // Must come after the pages and the layout: enableButtons() uses widgets from several pages,
    // and showPage() finds BtCancelar by name, which works only once the layout has made it a
    // child of this window.
    showPage(IdentityPage);
}

QWidget* Form5::makeIdentityPage() {
    m_identity = new IdentityBoxes(station(), Text::CompetitionDataCommand, 80);
    // The title is later handed to chooseNewPath() when a location is chosen; these characters are
    // kept out of it.
    m_identity->TxTitol->setFilter(ui::allBut(R"('"\/?:*><|)"));
    m_identity->setFocusProxy(m_identity->TxTitol);
    connect(m_identity->TxTitol, &QLineEdit::textChanged, this, &Form5::enableButtons);
    return m_identity;
}

QWidget* Form5::makeLocationPage() {
    QPushButton* BtUbicacio = makeIconButton("BtUbicacio", "document-save-as", [this] { chooseLocation(); });
    QPushButton* BtBorrarU = makeIconButton("BtBorrarU", "edit-clear", [this] { TxUbicacio->clear(); });
    QPushButton* BtBuscar = makeIconButton("BtBuscar", "document-open", [this] { chooseSource(); });
    // The focus moves away first, because setSource({}) disables this very button and Qt would
    // then pick the next focus itself.
    BtBorrar = makeIconButton("BtBorrar", "edit-clear", [this, BtBuscar] {
        BtBuscar->setFocus();
        setSource({});
    });
    BtUbicacio->setToolTip(text(Text::SaveCompetitionAsTitle));
    BtBuscar->setToolTip(text(Text::CopyCompetitionTitle));
    BtRelacio = ui::makeButton("BtRelacio", text(Text::OptionsMenu), [this] { m_copyOptions.exec(); });
    // The same button serves both roles: a click on the box focuses it, a double click presses it.
    TxUbicacio = new PathBox("TxUbicacio", *BtUbicacio, *BtUbicacio);
    TxRelacio = new PathBox("TxRelacio", *BtBuscar, *BtBuscar);
    connect(TxUbicacio, &QLineEdit::textChanged, this, &Form5::enableButtons);

    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);
    layout->setContentsMargins({});
    // The caption goes in `row` and its controls one row below. Captions in rows 0 and 3 thus put
    // controls in rows 1 and 4, leaving row 2 as a gap and row 5 for BtRelacio.
    const auto addRow = [&](int row, const QString& name, Text caption, const QList<QWidget*>& controls) {
        layout->addWidget(ui::makeLabel(name, text(caption)), row, 0);
        for (int column = 0; column < controls.size(); ++column)
            layout->addWidget(controls[column], row + 1, column);
    };
    addRow(0, "LbUbicacio", Text::SaveCompetitionInFolder, {TxUbicacio, BtUbicacio, BtBorrarU});
    layout->setRowMinimumHeight(2, 16);
    addRow(3, "LbRelacio", Text::CopyOf, {TxRelacio, BtBuscar, BtBorrar});
    layout->addWidget(BtRelacio, 5, 0, Qt::AlignLeft);
    layout->setRowStretch(6, 1);
    page->setFocusProxy(BtUbicacio);
    return page;
}

QWidget* Form5::makeRankingPage(const NewCompetition& preset) {
    ChCate = ui::makeCheckBox("ChCate", text(Text::Classification) + u' ' + text(Text::For) + u' ' +
                                            text(Text::Category));
    ChDesempat = ui::makeCheckBox("ChDesempat",
                                  text(Text::TieBreakRules) + " (" + text(Text::TechnicalRegulations) + u')');
    m_teams = new ui::TeamSizeBoxes(station(), ui::TeamSizeBoxes::Use::NewCompetition);
    ChCate->setChecked(preset.RanquinCat);
    ChDesempat->setChecked(preset.Desempat);
    m_teams->setSizes(preset.teams);

    auto* general = new QVBoxLayout;
    general->addWidget(ChCate);
    general->addWidget(ChDesempat);
    auto* teams = new QVBoxLayout;
    teams->addWidget(m_teams);
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins({});
    layout->addWidget(ui::makeGroup("FrGeneral", withoutAccessKey(text(Text::GeneralTab)), general));
    layout->addWidget(ui::makeGroup("FrEquips", text(Text::Teams), teams));
    page->setFocusProxy(ChCate);
    return page;
}

QWidget* Form5::makeLastPage(NextStep preset, const std::function<bool(NextStep)>& canTake) {
    const auto opening = [this](Text window) {
        return text(Text::FinishAndOpenPrefix) + u' ' + withoutAccessKey(text(window));
    };
    const std::pair<NextStep, QString> choices[] = {
        {NextStep::Organizer, opening(Text::OrganizerCommand)},
        {NextStep::GeneralLists, opening(Text::GeneralListingsCommand)},
        {NextStep::Nothing, text(Text::FinishAndReturn)}};
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins({});
    layout->setSpacing(12);
    for (const auto& [step, caption] : choices) {
        QRadioButton* option = ui::makeOption(ui::indexedName("OpFi", int(step)), caption);
        option->setEnabled(canTake(step));
        // The id is the value of the step, which finish() casts back from checkedId().
        OpFi->addButton(option, int(step));
        layout->addWidget(option);
    }
    layout->addStretch();
    // One option has to be checked in any case, since showPage() calls setFocus() on
    // checkedButton() without testing for null.
    OpFi->button(int(canTake(preset) ? preset : NextStep::Nothing))->setChecked(true);
    return page;
}

QPushButton* Form5::makeIconButton(const QString& name, const QString& icon, std::function<void()> onClick) {
    QPushButton* button = ui::makeButton(name, {}, std::move(onClick));
    button->setIcon(ui::icon(icon));
    return button;
}

Form5::Page Form5::page() const {
    return Page(FrSig->currentIndex());
}

void Form5::showPage(Page page) {
    // Indexed by Page, so a new page needs its title at the same position.
    constexpr std::array titles{Text::CompetitionDataCommand, Text::CompetitionNameAndLocationTitle,
                                Text::ClassificationOptionsCommand, Text::JuryCompositionTitle,
                                Text::FinishNewCompetitionTitle};
    FrSig->setCurrentIndex(page);
    LbSig->setText(withoutAccessKey(text(titles[page])));
    // previous() simply goes one page back, so its button must be out of reach on the first page.
    BtOpcions->setVisible(page != IdentityPage);
    // A key that a box of the page also has would only move between the two; Next takes another letter.
    QList<QChar> taken{accessKeyOf(BtOpcions->text()),
                       accessKeyOf(findChild<QPushButton*>("BtCancelar")->text())};
    // Captions without a key add a null character to the list, which does no harm:
    // withFreeAccessKey() looks up letters only.
    for (const QLabel* label : FrSig->currentWidget()->findChildren<QLabel*>())
        taken << accessKeyOf(label->text());
    for (const QAbstractButton* button : FrSig->currentWidget()->findChildren<QAbstractButton*>())
        taken << accessKeyOf(button->text());
    BtAceptar->setText(page == LastPage ? text(Text::Finish) : withFreeAccessKey(text(Text::Next), taken));
    enableButtons();
    (page == LastPage ? OpFi->checkedButton() : FrSig->currentWidget())->setFocus();
}

void Form5::enableButtons() {
    // Only the page in view can hold the button back. This relies on page(), so showPage() calls
    // it after switching the stack.
    const bool lacksName = page() == IdentityPage && m_identity->TxTitol->text().isEmpty();
    const bool lacksPath = page() == LocationPage && TxUbicacio->text().isEmpty();
    BtAceptar->setEnabled(!lacksName && !lacksPath);
    BtBorrar->setEnabled(!DireTxRelacio.isEmpty());
    BtRelacio->setEnabled(!DireTxRelacio.isEmpty());
}

void Form5::next() {
    // With a source chosen, the location page (1) leads straight to the last page (4); otherwise
    // it leads to the ranking page (2).
    if (page() == LastPage)
        finish();
    else
        showPage(page() == LocationPage && !DireTxRelacio.isEmpty() ? LastPage : Page(page() + 1));
}

void Form5::previous() {
    // Mirrors next(): from the last page (4) it returns to the location page (1) when copying, and
    // to the jury page (3) otherwise.
    showPage(page() == LastPage && !DireTxRelacio.isEmpty() ? LocationPage : Page(page() - 1));
}

void Form5::chooseLocation() {
    if (const QString path = chooseNewPath(station(), m_identity->TxTitol->text()); !path.isEmpty()) {
        // Setting the text enables BtAceptar through textChanged. The focus can go there only
        // afterwards, as a disabled widget does not accept it. An empty path leaves the earlier
        // choice alone.
        TxUbicacio->setText(path);
        BtAceptar->setFocus();
    }
}

void Form5::chooseSource() {
    // Without a model, both the earlier source and its copy options stay in force.
    if (const std::optional<Model> model = chooseModel(station())) {
        m_copyOptions.setModel(*model);
        setSource(model->path);
    }
}

void Form5::setSource(const QString& path) {
    // The member keeps the full path, while the box shows just the file name in capitals. Tests
    // for a source must therefore use the member, and it must be set before enableButtons() reads
    // it.
    DireTxRelacio = path;
    TxRelacio->setText(QFileInfo(path).fileName().toUpper());
    enableButtons();
}

void Form5::finish() {
    // Pages that were skipped for a copy are read as well, so the ranking, team and jury values
    // then hold whatever those controls contain.
    const NewCompetition wanted{.path = TxUbicacio->text(),
                                .Titol = m_identity->TxTitol->text(),
                                .Lloc = m_identity->TxPave->text(),
                                .Data = m_identity->TxDate->text(),
                                .DireTxRelacio = DireTxRelacio,
                                .copy = m_copyOptions.options(),
                                .RanquinCat = ChCate->isChecked(),
                                .Desempat = ChDesempat->isChecked(),
                                .teams = m_teams->sizes(),
                                .jury = m_jury->plan(),
                                .next = NextStep(OpFi->checkedId())};
    const ui::BusyCursor busy;
    // Returning here leaves the dialog open and its controls untouched, so the user can change an
    // answer and finish again.
    if (!DESARCOMPETICIO(station(), wanted))
        return;
    emit created(wanted.next);
    accept();
}

} // namespace brivol::app
