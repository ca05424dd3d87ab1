/*
 * Drives a consultation from its list of competitions through the build to the save. m_listing is
 * the list itself and LsTitol only shows it, so a change to the one is followed by showListing(),
 * and N in m_options is then adjusted to the new length. A build works on the current list,
 * options and criterion, and its outcome decides whether Save is enabled. That enabled state is
 * the window's only record of unsaved work: activated() and mayClose() both go by it.
 */
#include "consultations/windows/consultation_window.h"

#include "consultations/build.h"
#include "consultations/windows/criteria_window.h"
#include "consultations/windows/identity_check_window.h"
#include "consultations/windows/options_dialog.h"
#include "data/default_folders.h"
#include "data/upgrade.h"
#include "ui/controls.h"
#include "ui/cursors.h"

#include <QListWidget>
#include <QProgressBar>

namespace brivol::consultations {
namespace {

using Kind = DatabaseError::Kind;

const QColor titleColour(0, 0, 255);

/// A caption with its access key after its first `keep` characters, the key marks of the text dropped.
QString withKeyAfter(const QString& caption, int keep) {
    // The old mark is removed first, so that only one remains: "Save" with `keep` 2 becomes
    // "Sa&ve", whose key is V.
    const QString plain = withoutAccessKey(caption);
    return plain.left(keep) + u'&' + plain.mid(keep);
}

} // namespace

// Builds the controls without captions, then settles the state in a fixed order: the consultation
// mode is dropped when no file is open, a leftover work file is removed, and only then is the open
// consultation loaded.
Consulta::Consulta(ui::Desktop& desktop) : Window(desktop, "Consulta") {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    LbTitol = ui::makeLabel("LbTitol");
    LbTitol->setAlignment(Qt::AlignCenter);
    QFont bold = LbTitol->font();
    bold.setBold(true);
    LbTitol->setFont(bold);
    LsTitol = new QListWidget;
    LsTitol->setObjectName("LsTitol");
    LsTitol->setMinimumSize(420, 260);
    PnTitol = new QProgressBar;
    PnTitol->setObjectName("PnTitol");
    PnTitol->setTextVisible(false);
    // The hidden bar keeps its room, so the window, which is fixed to its layout's size, does not
    // jump when a build shows it.
    QSizePolicy keepsPlace = PnTitol->sizePolicy();
    keepsPlace.setRetainSizeWhenHidden(true);
    PnTitol->setSizePolicy(keepsPlace);
    PnTitol->hide();

    // Made in the order in which they stand, which Tab follows.
    BtAfegir = ui::makeButton("BtAfegir", {}, [this] { addClicked(); });
    BtBorrar = ui::makeButton("BtBorrar", {}, [this] { removeClicked(); });
    BtNova = ui::makeButton("BtNova", {}, [this] { newClicked(); });
    // The length of the list is taken at each click, so the dialog gets the number listed at that
    // moment.
    BtOpcions = ui::makeButton(
        "BtOpcions", {}, [this] { OpConsul(this->desktop(), m_options, int(m_listing.size())).exec(); });
    // The criteria window writes its choice straight into NomCriteri, which the next build reads.
    BtCriteri = ui::makeButton("BtCriteri", {}, [this] { Criteri(this->desktop(), NomCriteri).exec(); });
    BtCrear = ui::makeButton("BtCrear", {}, [this] { buildClicked(); });
    BtDesar = ui::makeButton("BtDesar", {}, [this] { save(); });
    BtAnular = ui::makeButton("BtAnular", {});
    connect(BtAnular, &QPushButton::clicked, this, &Consulta::close);
    BtDesar->setEnabled(false);

    auto* left = new QVBoxLayout;
    left->addWidget(LbTitol);
    left->addWidget(LsTitol, 1);
    left->addWidget(PnTitol);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {BtAfegir, BtBorrar, BtNova})
        buttons->addWidget(button);
    buttons->addSpacing(16);
    for (QPushButton* button : {BtOpcions, BtCriteri})
        buttons->addWidget(button);
    buttons->addSpacing(16);
    for (QPushButton* button : {BtCrear, BtDesar})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(BtAnular);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Needs every button to exist already, as it sets their captions.
    Strings();

    GIM11& state = station().state();
    if (state.NomBaseDades.isEmpty())
        state.ModeConsulta = false;
    // A build that was never saved is not kept from one opening to the next.
    if (const QString work = workFile(station()); QFileInfo::exists(work))
        QFile::remove(work);
    CarpetaFitxers = startFolder(station(), DefaultFolder::Competicio);
    showTitle({});
    if (state.ModeConsulta) {
        FitxerConsulta = state.NomBaseDades;
        // On failure the name is cleared, so that a later build is not given a consultation whose
        // list was never loaded.
        if (!ConsultaAfegirLlistat())
            FitxerConsulta.clear();
        // A consultation stored without N counts all its results: with four competitions listed, N
        // becomes 4.
        if (!m_listing.empty() && m_options.TxNum.isEmpty())
            m_options.TxNum = QString::number(m_listing.size());
        // It could not be read.
        if (m_listing.empty())
            setBuildable(false);
    } else {
        setBuildable(false);
    }
}

void Consulta::Strings() {
    setWindowTitle(withoutAccessKey(text(Text::QueriesCommand)));
    // The first word of "Save query as", with its key where the language has always had it.
    const QString saveWord = text(Text::SaveQueryAsTitle).section(u' ', 0, 0);
    BtDesar->setText(station().state().Idioma == Language::English ? withKeyAfter(saveWord, 2)
                                                                   : u'&' + saveWord);
    BtCrear->setText(withKeyAfter(text(Text::Query), 1));
    BtAnular->setText(text(Text::CloseButton));
    BtBorrar->setText(text(Text::DeleteButton));
    BtOpcions->setText(text(Text::OptionsMenu));
    BtAfegir->setText(text(Text::AddButton));
    BtCriteri->setText(text(Text::CriterionButton));
    BtNova->setText(u'&' + text(Text::NewFeminine));
}

// The colour is set again on each call because a build stage replaces the label's palette with the
// window's own.
void Consulta::showTitle(const QString& title) {
    const QString shown =
        title.isEmpty() ? text(Text::NewFeminine).toUpper() + u' ' + text(Text::Query).toUpper() : title;
    LbTitol->setText(shown.toUpper());
    QPalette palette = LbTitol->palette();
    palette.setColor(QPalette::WindowText, titleColour);
    LbTitol->setPalette(palette);
}

// Building and removing share one switch, as both need something in the list.
void Consulta::setBuildable(bool buildable) {
    BtCrear->setEnabled(buildable);
    BtBorrar->setEnabled(buildable);
}

// Fills the list again in the order of m_listing, so a row number is also an index into m_listing;
// removeClicked() relies on this. With nothing to select, or an index past the end, no row is made
// current.
void Consulta::showListing(std::optional<std::size_t> selected) {
    LsTitol->clear();
    for (const ListedCompetition& competition : m_listing)
        LsTitol->addItem(competition.title);
    if (selected && *selected < m_listing.size())
        LsTitol->setCurrentRow(int(*selected));
}

void Consulta::activated() {
    if (!BtDesar->isEnabled())
        BtAnular->setFocus();
}

void Consulta::addClicked() {
    // CarpetaFitxers starts as a folder but holds a file's path once one has been chosen, so the
    // folder is taken from it in that case.
    FileRequest request{text(Text::AddButton).mid(1) + u' ' + text(Text::FileMenu).mid(1),
                        QFileInfo(CarpetaFitxers).isFile() ? QFileInfo(CarpetaFitxers).absolutePath()
                                                           : CarpetaFitxers,
                        text(Text::Files) + " Brivol", "mdb"};
    const QString path = station().prompts().fileToOpen(request);
    if (!path.isEmpty())
        addFile(QFileInfo(path).absoluteFilePath());
}

// Checks a chosen file from the cheapest test to the dearest: its name, its existence, then its
// contents. Nothing in the window changes until all three have passed.
void Consulta::addFile(const QString& path) {
    const auto refuse = [this](const QString& reason) {
        station().prompts().show({text(Text::OpenFileCheckTitle), reason, Severity::Critical});
    };
    if (ProgramFolder::isReservedName(path))
        return refuse(QFileInfo(path).fileName().toUpper() + " : " + text(Text::ReservedWordSuffix));
    if (!QFileInfo::exists(path))
        return refuse(text(Text::FileDoesNotExist).toUpper());

    ChosenFile chosen;
    try {
        // The database lives only inside this block, so it is released before
        // ConsultaAfegirLlistat() opens the same path again.
        Database file = station().open(path);
        chosen = examineChosenFile(file);
    } catch (const DatabaseError& error) {
        // A file under another password is read as a damaged one, and is refused as one.
        if (error.kind() == Kind::NoSuchField || error.kind() == Kind::NotADatabase)
            return refuse(text(Text::NotBrivolFile).toUpper());
        return station().report(error);
    }
    if (chosen.refusal)
        return refuse(text(Text::ThisFile).toUpper() + u' ' + text(*chosen.refusal).toUpper() + u'.');

    // The question is put for a consultation only. Ok loads its list into the window; the other
    // answer goes on and lists the consultation itself as one more competition.
    const bool opens =
        chosen.kind == ChosenFile::Kind::Consultation &&
        station().prompts().show({text(Text::OpenFileCheckTitle), text(Text::OpenOrAddQueryQuestion),
                                  Severity::Information, Buttons::OkCancel}) == Answer::Ok;
    CarpetaFitxers = path;
    if (opens) {
        // ConsultaAfegirLlistat() reads the path from the field, so the field is set first and put
        // back when the load fails or is cancelled.
        const QString previous = std::exchange(FitxerConsulta, path);
        if (!ConsultaAfegirLlistat())
            FitxerConsulta = previous;
        return;
    }
    // A file listed before is passed over without a message, and N keeps its value.
    if (isListed(m_listing, path))
        return;
    m_listing.push_back({chosen.title.toUpper(), path});
    showListing(m_listing.size() - 1);
    setBuildable(true);
    // Each addition sets N to the full length of the list, whatever it was: a third competition
    // makes it 3.
    m_options.TxNum = QString::number(m_listing.size());
}

// Reads the whole saved listing before it touches the list, so that a failed read or a cancelled
// question leaves the list, options and title as they were. Then it merges the competitions, and
// after them takes the title, options and criterion.
bool Consulta::ConsultaAfegirLlistat() {
    const GIM11& state = station().state();
    std::optional<SavedListing> saved;
    try {
        Database consultation = station().open(FitxerConsulta);
        // With no file open it is taken for the one to become open, and is upgraded as a consultation; one
        // read beside an open file is only read.
        if (state.NomBaseDades.isEmpty())
            upgradeConsultation(consultation);
        saved = readSavedListing(consultation);
    } catch (const DatabaseError& error) {
        if (error.kind() == Kind::NoSuchField || error.kind() == Kind::NotADatabase)
            station().prompts().show(
                {text(Text::OpenFileCheckTitle), text(Text::NotBrivolFile).toUpper(), Severity::Critical});
        else
            station().report(error);
        return false;
    }

    if (!m_listing.empty()) {
        const Answer answer = station().prompts().show({text(Text::CompetitionListCheckTitle),
                                                        text(Text::ClearListedCompetitionsQuestion),
                                                        Severity::Question, Buttons::YesNoCancel});
        if (answer == Answer::Cancel)
            return false;
        // Yes starts from an empty list; No keeps the listed competitions and merges the saved
        // ones into them.
        if (answer == Answer::Yes)
            m_listing.clear();
    }
    std::optional<std::size_t> selected;
    for (const ListedCompetition& competition : saved->competitions) {
        // A competition whose file has gone is reported and left out, and the others are still
        // loaded.
        if (!QFileInfo::exists(competition.path)) {
            station().prompts().show({text(Text::FileAccessCheckTitle),
                                      text(Text::FileNotFoundPrefix) + u' ' + competition.path.toUpper() +
                                          u' ' + text(Text::OfCompetitionSuffix) + u' ' +
                                          competition.title.toUpper() + u'.',
                                      Severity::Critical});
            continue;
        }
        // One already listed is not repeated. It keeps an exclusion mark that either side has,
        // while its identifier is taken from the consultation being loaded, since that file
        // becomes the one the build reads.
        if (const std::optional<std::size_t> at = listedAt(m_listing, competition.path)) {
            m_listing[*at].hasExclusions = m_listing[*at].hasExclusions || competition.hasExclusions;
            m_listing[*at].id = competition.id;
            continue;
        }
        m_listing.push_back(competition);
        // Ends as the last competition added. When all were listed before, it stays empty and no
        // row is selected.
        selected = m_listing.size() - 1;
        if (m_listing.size() >= 2)
            setBuildable(true);
    }
    // A list emptied for a consultation whose competitions have all moved leaves nothing to build or remove.
    if (m_listing.empty())
        setBuildable(false);
    showListing(selected);

    showTitle(saved->Dades.valueOrNull("Titol").toText());
    // Must come before N is limited, as it replaces the options, N among them.
    m_options = optionsOf(saved->Dades, m_options);
    // Its competitions that have moved are not listed, and cannot count.
    keepNWithinListing();
    NomCriteri = saved->Dades.valueOrNull("Criteri").toText();
    return true;
}

void Consulta::keepNWithinListing() {
    const int listed = int(m_listing.size());
    // With three listed, an N of 5 becomes 3 and an N of 2 stays. With none listed, any N above 0
    // is emptied.
    if (m_options.N() > listed)
        m_options.TxNum = listed == 0 ? QString() : QString::number(listed);
}

void Consulta::removeClicked() {
    const int line = LsTitol->currentRow();
    // The current row is -1 when nothing is selected.
    if (line < 0 || line >= int(m_listing.size()))
        return;
    m_listing.erase(m_listing.begin() + line);
    const bool empty = m_listing.empty();
    // Selects the competition before the removed one: removing row 3 selects row 2, and removing
    // row 0 selects the new row 0.
    showListing(empty ? std::nullopt : std::optional<std::size_t>(std::max(line - 1, 0)));
    if (empty)
        setBuildable(false);
    keepNWithinListing();
    LsTitol->setFocus();
}

// Empties the list, the criterion, the loaded consultation's path and N; the other options stay as
// they were set.
void Consulta::newClicked() {
    showTitle({});
    setBuildable(false);
    m_listing.clear();
    showListing(std::nullopt);
    FitxerConsulta.clear();
    NomCriteri.clear();
    m_options.TxNum.clear();
}

// Runs the build on this thread, so the window is painted only where the steps below ask for it.
// The title label shows the stages meanwhile and gets its caption back at the end.
void Consulta::buildClicked() {
    const QString caption = LbTitol->text();
    const auto showStage = [this](Text stage) {
        // Repainted at once, because a mere update would wait for the event loop, which does not
        // run during the build.
        LbTitol->setText(text(stage));
        LbTitol->setPalette(palette());
        LbTitol->repaint();
    };
    PnTitol->setValue(0);
    PnTitol->show();
    const BuildSteps steps{
        .identityCheck =
            [this](Database& work) {
                // The check is modal and runs inside the build, which goes on only when it closes.
                // User input is held back while its window is cleared away, so that no click
                // reaches this window in the middle of a build.
                ConsulControl(desktop(), work, m_listing, m_options).exec();
                // The rest of the build lets no event run, so the check is taken off the screen first.
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                repaint();
            },
        .stage = showStage,
        .progress =
            [this](int percent) {
                PnTitol->setValue(percent);
                PnTitol->repaint();
            },
    };
    // Stays empty when the build throws, which the tests below take as a failed build.
    std::optional<BuildOutcome> outcome;
    station().attempt([&] {
        const ui::BusyCursor busy;
        outcome = buildConsultation(station(), {m_listing, FitxerConsulta, NomCriteri, m_options}, steps);
    });
    PnTitol->hide();
    showTitle(caption);
    // A build that failed once the former work file was gone has left nothing worth saving.
    if (!outcome || outcome->workFileReplaced)
        BtDesar->setEnabled(outcome && outcome->ranked);
    if (!outcome || outcome->ended)
        return;
    // Reached only by a build that ran to its end, so the criterion and the points mark describe
    // the result waiting to be saved.
    NomCriteri = outcome->NomCriteri;
    CreadaPerPunts = outcome->CreadaPerPunts;
    // A build that ranked nobody has left nothing worth saving.
    BtDesar->setEnabled(outcome->ranked);
}

bool Consulta::save() {
    // Saves how the result was really built, even if the option has been changed in the dialog
    // since.
    m_options.ChPunts = CreadaPerPunts;
    // Without a saver nothing is saved and the result is false. The saver may change m_listing,
    // which it gets by reference.
    const std::optional<QString> title = m_saver ? m_saver(m_options, m_listing) : std::nullopt;
    if (!title)
        return false;
    showTitle(*title);
    // The marks and identifiers now come from the saved file, and a rebuild carries its exclusions over.
    FitxerConsulta = station().state().NomBaseDades;
    BtDesar->setEnabled(false);
    BtAnular->setFocus();
    return true;
}

bool Consulta::mayClose() {
    if (!BtDesar->isEnabled())
        return true;
    const Answer answer = station().prompts().show(
        {text(Text::SaveQueryTitle), text(Text::QueryModified) + " \r\n" + text(Text::SaveQuestion),
         Severity::Warning, Buttons::YesNoCancel});
    if (answer == Answer::Cancel)
        return false;
    // A save that fails or is given up returns false, and so keeps the window open with its
    // result.
    if (answer == Answer::Yes)
        return save();
    // Clears the record of unsaved work, so the question is not put again for a result that the
    // user has given up.
    BtDesar->setEnabled(false);
    return true;
}

} // namespace brivol::consultations
