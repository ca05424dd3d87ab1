/*
 * Lets the user pick a database file, one of its tables and a column for each entry field, then
 * runs the gymnast import with those picks. examine() takes a path and hands it to
 * openChosenSource(), which opens the source, fills the table list and calls chooseTable() for the
 * preselected table; that in turn fills the column lists through showChoices(). runImport() copies
 * the lists back into m_choices, so m_source, the table list and m_choices have to describe the
 * same table. A failed file goes through reset(), a failed table through dropTable(), and both
 * leave Import disabled.
 */
#include "importing/windows/import_window.h"

#include "common/text.h"
#include "importing/windows/conflict_dialog.h"
#include "masterdata/competition_names.h"
#include "masterdata/windows/name_format_window.h"
#include "masterdata/windows/surname_chooser.h"
#include "ui/controls.h"
#include "ui/cursors.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace brivol::importing {
namespace {

// Read once in the constructor, with the station's own folder as the default, and written back by
// mayClose().
constexpr auto folderSetting = "Preferencies/FitxerInscriure";
constexpr auto tableSetting = "Preferencies/FitxerInscriureTaula";

// Field 3 gives "Preferencies/FitxerInscriureTaulaCamp3". runImport() writes these keys and
// chooseTable() reads them by the same index, so reordering the fields would hand remembered
// columns to the wrong ones.
QString fieldSetting(size_t field) {
    return "Preferencies/FitxerInscriureTaulaCamp" + QString::number(field);
}

/// Reading rows stops at the first: choosing a table only learns whether it can be read and has any.
struct FirstRowSeen {};

/// A list that the user cannot change looks like the window around it.
void showEnabled(QComboBox& list, bool enabled) {
    list.setEnabled(enabled);
    QPalette palette = list.palette();
    palette.setColor(QPalette::Base, palette.color(enabled ? QPalette::Active : QPalette::Disabled,
                                                   enabled ? QPalette::Base : QPalette::Button));
    list.setPalette(palette);
}

/// Whether two paths name one file, whichever way they are written.
bool sameFile(const QString& one, const QString& other) {
    // An empty path names no file, so two empty paths do not count as the same one.
    if (one.isEmpty() || other.isEmpty())
        return false;
    const QFileInfo first(one), second(other);
    // canonicalFilePath() resolves links and "..", but it is empty for a file that does not exist:
    // two different missing files would compare equal. Those are compared by absolute path
    // instead.
    if (first.exists() && second.exists())
        return first.canonicalFilePath() == second.canonicalFilePath();
    return first.absoluteFilePath() == second.absoluteFilePath();
}

} // namespace

Importar::Importar(ui::Desktop& desktop, QString reader)
    : Window(desktop, "Importar"), m_reader(std::move(reader)) {
    // CustomizeWindowHint drops the default title bar hints, so the title and the close button
    // have to be asked for by name.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    LbFitxer = ui::makeLabel("LbFitxer");
    QFont bold = LbFitxer->font();
    bold.setBold(true);
    LbFitxer->setFont(bold);
    CbTaula = new QComboBox;
    CbTaula->setObjectName("CbTaula");
    LbTaula = ui::makeLabel("LbTaula", {}, CbTaula);
    // `activated` fires when the user picks an entry, not on setCurrentIndex(). Code that selects
    // a table itself has to call chooseTable() as well.
    connect(CbTaula, &QComboBox::activated, this, &Importar::chooseTable);

    auto* fields = new QGridLayout;
    fields->addWidget(LbTaula, 0, 0);
    fields->addWidget(CbTaula, 0, 1);
    for (size_t n = 0; n < fieldCount; ++n) {
        CbCamp[n] = new QComboBox;
        CbCamp[n]->setObjectName(ui::indexedName("CbCamp", int(n)));
        // The lists are filled long after the window's size is fixed, so their width goes by a set
        // number of characters and not by the column names they will hold.
        CbCamp[n]->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        CbCamp[n]->setMinimumContentsLength(24);
        LbCamp[n] = ui::makeLabel(ui::indexedName("LbCamp", int(n)), {}, CbCamp[n]);
        fields->addWidget(LbCamp[n], int(n) + 1, 0);
        fields->addWidget(CbCamp[n], int(n) + 1, 1);
    }
    CbTaula->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    CbTaula->setMinimumContentsLength(24);
    fields->setColumnStretch(1, 1);

    Label1 = ui::makeLabel("Label1");
    QFont italic = Label1->font();
    italic.setItalic(true);
    Label1->setFont(italic);

    auto* left = new QVBoxLayout;
    left->addWidget(LbFitxer);
    left->addSpacing(8);
    left->addLayout(fields);
    left->addSpacing(8);
    left->addWidget(Label1);

    BtImportar = ui::makeButton("BtImportar", {}, [this] { runImport(); });
    BtOpcions =
        ui::makeButton("BtOpcions", {}, [this] { masterdata::InscriureOpcions(this->desktop()).exec(); });
    BtExaminar = ui::makeButton("BtExaminar", {}, [this] { examine(); });
    BtSortir = ui::makeButton("BtSortir", {});
    connect(BtSortir, &QPushButton::clicked, this, [this] { close(); });
    setEscapeButton(BtSortir);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {BtImportar, BtOpcions, BtExaminar, BtSortir})
        buttons->addWidget(button);
    buttons->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addSpacing(8);
    layout->addLayout(buttons);

    setCaptions();
    reset();
    m_folder = station().settings().text(folderSetting, station().folder().path());
    readNameFormat();
    // The size is taken after setCaptions() and reset() have put the texts in place, since the
    // hint depends on them, and before the two labels below are set to Ignored, which takes their
    // width out of the hint.
    setFixedSize(sizeHint());
    // A long file name or path is cut to the window's width rather than widening it.
    for (QLabel* label : {LbFitxer, Label1})
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void Importar::setCaptions() {
    const Language language = station().state().Idioma;
    setWindowTitle(text(Text::Import) + ' ' + text(Text::Gymnasts) + " - [" +
                   station().state().TitolCompeticio.toUpper() + ']');
    LbTaula->setText('&' + text(Text::Select) + " :");
    for (size_t n = 0; n < fieldCount; ++n)
        LbCamp[n]->setText(fieldLabel(language, Field(n)));
    BtImportar->setText('&' + text(Text::Import));
    BtOpcions->setText(text(Text::OptionsMenu));
    BtExaminar->setText('&' + text(Text::Examine));
    BtSortir->setText(text(Text::CloseButton));
}

void Importar::readNameFormat() {
    // The assignment happens only once the read has returned, so a read that throws leaves the
    // earlier format in place.
    station().attempt([&] { m_nameFormat = masterdata::readNameFormat(station().general()); });
}

void Importar::activated() {
    // The focus goes to the next useful step: Examine while no table is chosen, Import when one is
    // ready, and the table list after a run, when a table is still selected but Import is
    // disabled.
    if (CbTaula->currentIndex() < 0)
        BtExaminar->setFocus();
    else if (BtImportar->isEnabled())
        BtImportar->setFocus();
    else
        CbTaula->setFocus();
    // The options may have changed the name format.
    readNameFormat();
}

bool Importar::mayClose() {
    // m_folder already follows a path whose opening then failed. reset() has emptied m_path in
    // that case, so closing keeps the folder stored earlier.
    if (!m_path.isEmpty())
        station().settings().set(folderSetting, m_folder);
    return true;
}

/// No source: only Examine, Options and Close act.
void Importar::reset() {
    LbFitxer->setText(text(Text::NoDatabaseSelected).toUpper());
    BtImportar->setEnabled(false);
    m_path.clear();
    Label1->clear();
    Label1->setToolTip({});
    CbTaula->clear();
    showEnabled(*CbTaula, false);
    showChoices({});
}

/// A table that cannot be read has its own message, alone; what is wrong with the file is told in capitals
/// under the title of the file's opening, whether it shows when the file is opened, a table chosen or read.
void Importar::report(const SourceError& error) {
    if (error.kind() == SourceError::Kind::UnreadableTable)
        station().prompts().show({{}, text(error.text()), Severity::Plain});
    else
        station().prompts().show(
            {text(Text::OpenFileCheckTitle), text(error.text()).toUpper(), Severity::Critical});
}

SourceReading Importar::reading() const {
    SourceReading reading{station().settings().databasePassword(), m_reader};
    // The station's limit can shorten a wait but not lengthen it: with a limit of 2000 ms, a
    // listLimit of 5000 ms becomes 2000 and one of 1000 stays as it is.
    if (const std::optional<std::chrono::milliseconds>& limit = station().readerLimit()) {
        reading.listLimit = std::min(reading.listLimit, *limit);
        reading.rowsLimit = std::min(reading.rowsLimit, *limit);
    }
    return reading;
}

void Importar::examine() {
    const QString path =
        station().prompts().fileToOpen({text(Text::OpenFileTitle), m_folder, text(Text::Files), "mdb"});
    const auto refuse = [&](const QString& reason) {
        station().prompts().show({text(Text::OpenFileCheckTitle), reason, Severity::Critical});
    };
    // Tested before m_folder is updated, so a refused reserved name does not change the folder
    // that the next file dialog opens in.
    if (!path.isEmpty() && ProgramFolder::isReservedName(path)) {
        refuse(QFileInfo(path).fileName().toUpper() + " : " + text(Text::ReservedWordSuffix));
        return;
    }
    if (!path.isEmpty())
        m_folder = QFileInfo(path).absolutePath();
    // A second connection to the open competition would drop its locks when it closed.
    if (path.isEmpty() || sameFile(path, station().state().NomBaseDades)) {
        BtImportar->setFocus();
        return;
    }
    // The previous source's table and mapping go with it.
    CbTaula->clear();
    showChoices({});
    if (!QFileInfo(path).isFile()) {
        refuse(text(Text::FileDoesNotExist).toUpper());
        return;
    }
    m_path = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    const auto fitted = [](const QLabel& label, const QString& text) {
        // Cutting in the middle keeps both the start of the path and the file name readable; the
        // tooltip carries the whole path.
        return label.fontMetrics().elidedText(text, Qt::ElideMiddle, label.width());
    };
    LbFitxer->setText(fitted(*LbFitxer, QFileInfo(path).fileName().toUpper()));
    Label1->setText(fitted(*Label1, m_path));
    Label1->setToolTip(m_path);
    // Enabled before the opening, because openChosenSource() may disable it again through reset()
    // or dropTable(). The focus line below goes by what is left.
    BtImportar->setEnabled(true);
    openChosenSource(path);
    (BtImportar->isEnabled() ? BtImportar : BtSortir)->setFocus();
}

void Importar::openChosenSource(const QString& path) {
    // The old source goes first, so an opening that throws leaves no source at all instead of the
    // previous file under a new name.
    m_source.reset();
    try {
        // Lives only inside the try block, so the busy cursor is gone before report() shows its
        // message.
        const ui::BusyCursor busy;
        m_source = openSource(path, reading());
    } catch (const SourceError& error) {
        report(error);
        reset();
        return;
    }
    const QStringList tables = listedTables(*m_source);
    CbTaula->addItems(tables);
    const std::optional<int> first = preselectedTable(tables, station().settings().text(tableSetting));
    // A source of kind Ours gets no choice of table: the list shows the preselected one but stays
    // disabled.
    showEnabled(*CbTaula, m_source->kind != SourceKind::Ours);
    if (!first) {
        CbTaula->setCurrentIndex(-1);
        showChoices({});
        return;
    }
    CbTaula->setCurrentIndex(*first);
    // setCurrentIndex() does not emit `activated`, so the columns have to be loaded by this call.
    chooseTable(*first);
    // chooseTable() may have dropped the table and left nothing selected, so the index is checked
    // again before the current text is used.
    if (CbTaula->currentIndex() >= 0 && !mayChooseTable(*m_source, CbTaula->currentText()))
        showEnabled(*CbTaula, false);
}

void Importar::chooseTable(int position) {
    if (!m_source || position < 0)
        return;
    const SourceTable* table = m_source->table(CbTaula->itemText(position));
    bool hasRows = false;
    try {
        const ui::BusyCursor busy;
        // A name that the source does not know takes the same way out as a table that fails to
        // read: message, then removal from the list.
        if (!table)
            throw SourceError(SourceError::Kind::UnreadableTable, m_source->path);
        // Only its first row is read: a file that takes longer than a listing to give it is waited for no
        // longer than a listing.
        SourceReading firstRow = reading();
        firstRow.rowsLimit = firstRow.listLimit;
        // Throwing from the callback is what ends the reading at the first row. A normal return
        // means that the table was read to its end without any row, and hasRows stays false.
        forEachRow(*m_source, table->name, firstRow, [](const Row&) { throw FirstRowSeen{}; });
    } catch (const FirstRowSeen&) {
        hasRows = true;
    } catch (const SourceError& error) {
        report(error);
        dropTable(position);
        return;
    }
    std::array<QString, fieldCount> remembered;
    for (size_t n = 0; n < fieldCount; ++n)
        remembered[n] = station().settings().text(fieldSetting(n));
    showChoices(fieldChoices(*table, hasRows, remembered, text(Text::NonePlaceholder)));
    // This is what makes Import usable again after a run or after a dropped table.
    BtImportar->setEnabled(true);
}

/// A table that cannot be read leaves the list, and no other is chosen in its place.
void Importar::dropTable(int position) {
    CbTaula->removeItem(position);
    // QComboBox moves to a neighbouring entry when the current one is removed, without
    // `activated`; that table would look chosen with no columns loaded for it.
    CbTaula->setCurrentIndex(-1);
    showChoices({});
    BtImportar->setEnabled(false);
}

void Importar::showChoices(const FieldChoices& choices) {
    // Each list holds its choice's entries in the same order, so runImport() can store a list's
    // index straight back into `selected`.
    m_choices = choices;
    for (size_t n = 0; n < fieldCount; ++n) {
        QComboBox& list = *CbCamp[n];
        list.clear();
        list.addItems(choices[n].entries);
        list.setCurrentIndex(choices[n].selected);
        showEnabled(list, choices[n].enabled);
    }
}

void Importar::runImport() {
    // Import can be enabled with no table selected, when none was preselected on opening. The
    // click then only disables the button and moves the focus.
    if (!m_source || CbTaula->currentIndex() < 0) {
        focusAfterRun();
        return;
    }
    const QString table = CbTaula->currentText();
    // What the user has picked since the table was chosen.
    for (size_t n = 0; n < fieldCount; ++n)
        m_choices[n].selected = CbCamp[n]->currentIndex();
    Settings& settings = station().settings();
    // Table and columns are stored before the run, so they are remembered even when the import
    // fails.
    settings.set(tableSetting, table);
    for (size_t n = 0; n < fieldCount; ++n)
        settings.set(fieldSetting(n), m_choices[n].shown());

    ConflictWindow conflicts(desktop());
    Workstation& computer = station();
    // Stays false when anything throws before importGymnasts() returns, so no signal is sent for a
    // broken run.
    bool imported = false;
    computer.attempt([&] {
        ImportContext context{
            .competition = computer.competition(),
            .general = computer.general(),
            .state = computer.state(),
            .prompts = computer.prompts(),
            .language = computer.state().Idioma,
            .locale = computer.locale(),
            .separator = computer.decimalSeparator(),
            .dialog = conflicts,
            .card = recordCardFlow(desktop()),
            .surname =
                [this](bool first, const QStringList& candidates) {
                    masterdata::BuscarCog question(desktop(), first, candidates);
                    question.exec();
                    return question.CognomTriat();
                },
            .nameFormat = m_nameFormat,
            .order = computer.state().OrdreLlistat,
        };
        try {
            imported = importGymnasts(*m_source, table, reading(), mappingOf(m_choices), context).ran;
        } catch (const SourceError& error) {
            report(error);
        }
    });
    focusAfterRun();
    // Emitted last, when the window's buttons and focus are already settled for whoever reacts to
    // it.
    if (imported)
        emit entriesImported();
}

/// Import stays disabled until a table is chosen again.
void Importar::focusAfterRun() {
    // Disabling the focused button makes Qt move the focus on by itself, so Close is given it
    // afterwards.
    BtImportar->setEnabled(false);
    BtSortir->setFocus();
}

} // namespace brivol::importing
