/*
 * Measures work on the general lists of gymnasts, judges, coaches, clubs and categories: reading,
 * showing, searching, editing, renaming, age control, printing and enrolling. Each benchmark
 * generates a general database whose size is its first argument, then drives either the windows or
 * the functions beneath them. Several have a floor that does the same reads or writes with less
 * around them. Rounds that change data mostly stay comparable by swapping a value to and fro, by
 * restoring it off the clock, or by rolling back an outer transaction.
 */
#include "bench_computer.h"
#include "c_api.h"

#include "common/text.h"
#include "data/stores.h"
#include "entries/renumbering.h"
#include "formats/built_in_formats.h"
#include "lists/cards.h"
#include "lists/cascades.h"
#include "lists/general_list.h"
#include "lists/windows/lists_window.h"
#include "lists/windows/record_card.h"
#include "masterdata/category_control.h"
#include "masterdata/enrolment.h"
#include "masterdata/substitution.h"
#include "masterdata/windows/enrolment_window.h"
#include "printing/print_run.h"
#include "printing/windows/printers.h"
#include "ui/grid/grid.h"

#include <QBuffer>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <random>

namespace brivol::bench {
namespace {

using lists::ListKind;

/// The general databases of the benchmarks, by their number of gymnasts.
enum class General { Usual = 2000, Large = 20000 };

// The enumerators' values are the numbers of gymnasts themselves, so the argument goes straight to
// the generator as its count.
void usualAndLargeLists(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(int(General::Usual))->Arg(int(General::Large))->UseRealTime();
}

/// A photo of about 30 kB, as a camera's picture shrunk for a card.
QByteArray photo() {
    // Built on the first call and kept, so the thousands of photos share the same bytes and cost
    // one encoding.
    static const QByteArray bytes = [] {
        QImage image(240, 300, QImage::Format_RGB32);
        std::mt19937 random(7);
        for (int y = 0; y < image.height(); ++y) {
            // The random red and blue keep the JPEG from shrinking to almost nothing, as a smooth
            // picture would. Red can reach 239 + 39 = 278; qRgb keeps the low eight bits, so that
            // becomes 22.
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(x + int(random() % 40), y % 256, int(random() % 256)));
        }
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPG", 86);
        return jpeg;
    }();
    return bytes;
}

/// Fills the general database: `gymnasts` gymnasts, a tenth as many clubs, and 15 % as many judges and
/// coaches each; one person in ten has a photo. 5,000 gymnasts of the large one are juniors.
void generateGeneral(Database& general, int gymnasts) {
    static const QStringList surnames{"Garcia", "Martí",  "Puig",    "Soler", "Vidal", "Roca",
                                      "Serra",  "Ferrer", "Font",    "Pujol", "Costa", "Mas",
                                      "Vila",   "Camps",  "O'Neill", "Bosch"};
    static const QStringList names{"Anna", "Laia", "Marta", "Júlia", "Èlia",
                                   "Pia",  "Eva",  "Clara", "Nil",   "Pau"};
    // The fixed seed gives the same persons on each run. Values are drawn in the order of the
    // calls, so one more draw anywhere changes all the persons after it.
    std::mt19937 random(42);
    const auto pick = [&](const QStringList& from) { return from[int(random() % from.size())]; };
    Transaction write(general);
    general.insert("Federacio", {{"Federacio", "Federació Catalana"}, {"abre", "FCG"}, {"Selec", true}});
    // 2,000 gymnasts give 200 clubs. The number is a divisor further down, so fewer than ten
    // gymnasts would divide by zero.
    const int clubs = gymnasts / 10;
    for (int club = 1; club <= clubs; ++club) {
        general.insert("Club", {{"Licencia", club},
                                {"Club", QString("Club %1").arg(club)},
                                {"Fed", "FCG"},
                                {"Federacio", "Federació Catalana"},
                                {"Rit", true},
                                {"Selec", true}});
    }
    QStringList categories;
    for (int category = 0; category < 20; ++category) {
        categories << QString("Categoria %1").arg(category);
        general.insert("Categoria",
                       {{"Categoria", categories.back()}, {"Rit", true}, {"Selec", true}, {"Grup", false}});
    }
    // A quarter of the gymnasts in both sizes: 500 of 2,000 and 5,000 of 20,000.
    const int juniors = gymnasts == int(General::Large) ? 5000 : 500;
    // One counter runs through all three tables, so no two persons share a code: with 2,000
    // gymnasts the first judge gets 2001 and the first coach 2002.
    qint64 code = 0;
    // Composes and inserts one person. The table's name serves also as the name of its full-name
    // column, and the caller passes only the fields that differ between the tables. The index
    // decides the address and the photo, not the code.
    const auto person = [&](const QString& table, int index, Fields fields) {
        const QString Cognom1 = pick(surnames) + ' ' + pick(surnames);
        const QString Nom = pick(names);
        fields.insert(fields.end(), {{"licencia", ++code},
                                     {table, lists::fullName(Cognom1, Nom)},
                                     {"Nom", Nom},
                                     {"Cognom1", Cognom1},
                                     {"LicenciaFed", QString("CAT%1").arg(code)},
                                     {"Dataneix", QDate(2005, 1, 1).addDays(int(random() % 4000))},
                                     {"Fed", "FCG"},
                                     {"Direccio", QString("Carrer Major, %1").arg(index)},
                                     {"ciutat", "Girona"},
                                     {"Rit", true}});
        // Indexes 0, 10, 20 and so on. The others are inserted without the field at all.
        if (index % 10 == 0)
            fields.push_back({"Fotos", photo()});
        general.insert(table, fields);
    };
    // The juniors come first and in one block. The age rules depend on that order, since they find
    // the moved juniors again by row key. After them, gymnast 500 of the usual size goes to
    // category 500 % 20 = 0 and to club 1 + 500 % 200 = 101.
    for (int gymnast = 0; gymnast < gymnasts; ++gymnast) {
        person("Gimnasta", gymnast,
               {{"Categoria", gymnast < juniors ? QString("Junior") : categories[gymnast % 20]},
                {"Club", QString("Club %1").arg(1 + gymnast % clubs)}});
    }
    general.insert("Categoria", {{"Categoria", "Junior"}, {"Rit", true}, {"Selec", true}, {"Grup", false}});
    // Multiplying before dividing keeps the integer arithmetic exact: 2,000 gymnasts give 300
    // judges and 300 coaches.
    for (int index = 0; index < gymnasts * 15 / 100; ++index) {
        person("Jutges", index, {{"Categoria", "Nacional"}, {"Federacio", "Federació Catalana"}});
        person("Entrenador", index,
               {{"Categoria", "Grau superior"}, {"Club", QString("Club %1").arg(1 + index % clubs)}});
    }
    write.commit();
}

/// A computer whose general database holds the generated lists.
struct GeneralLists {
    explicit GeneralLists(const benchmark::State& run, samples::Size competition = samples::Size::Usual)
        : pc(competition) {
        // The first argument must be the number of gymnasts in every benchmark built on this type;
        // further arguments are free for other uses.
        generateGeneral(pc.station.general(), int(run.range(0)));
    }

    QString none() const { return pc.station.text(Text::NonePlaceholder); }

    // Must stay above the desktop, which is built from its station: members are made in the order
    // of declaration and destroyed in reverse.
    BenchComputer pc;
    ui::Desktop desktop{pc.station};
};

/// The floor: the gymnasts read in the list's order through the data layer.
void ReadListFloor(benchmark::State& run) {
    GeneralLists lists(run);
    const lists::GeneralList list = lists::startList(ListKind::Gimnastes, Language::English);
    for (auto _ : run)
        benchmark::DoNotOptimize(lists::readList(lists.pc.station.general(), list, lists.none()));
}
BENCHMARK(ReadListFloor)->Apply(usualAndLargeLists);

void ShowGymnastList(benchmark::State& run) {
    GeneralLists lists(run);
    lists::Form7 window(lists.desktop);
    window.show();
    // Starting from the clubs makes the measured call a real change of list, so the figure covers
    // what the gymnasts add to an open window.
    window.showList(ListKind::Clubs);
    run.counters["MB"] = addedMegabytes([&] { window.showList(ListKind::Gimnastes); });
    for (auto _ : run) {
        run.PauseTiming();
        // Going back to the clubs is off the clock. Without it, each round after the first would
        // show a list that is already there.
        window.showList(ListKind::Clubs);
        run.ResumeTiming();
        window.showList(ListKind::Gimnastes);
    }
    window.close();
}
BENCHMARK(ShowGymnastList)->Apply(usualAndLargeLists);

void ChooseOrderOrClub(benchmark::State& run) {
    GeneralLists lists(run);
    lists::Form7 window(lists.desktop);
    window.show();
    window.showList(ListKind::Gimnastes);
    // Controls are looked up by object name, and findChild gives null when none matches, so these
    // names must follow the window's.
    auto* order = window.findChild<QComboBox*>("CbOrdre");
    auto* club = window.findChild<QComboBox*>("CbSelec");
    int step = 0;
    for (auto _ : run) {
        // By birth date and back to by name, then a club and back to all of them.
        QComboBox* combo = step % 4 < 2 ? order : club;
        // Steps 0 to 3 choose order 4, order 0, club 7 and club 0, and then the cycle starts
        // again. The reported time is thus a mean over four different choices.
        const int index = step % 2 == 0 ? (combo == order ? 4 : 7) : 0;
        combo->setCurrentIndex(index);
        // Qt emits this signal only when a user chooses an item, not when the index is set from
        // code, so it has to be sent by hand.
        emit combo->activated(index);
        ++step;
    }
    window.close();
}
BENCHMARK(ChooseOrderOrClub)->Apply(usualAndLargeLists);

void SearchKeystroke(benchmark::State& run) {
    GeneralLists lists(run);
    lists::Form7 window(lists.desktop);
    window.show();
    window.showList(ListKind::Gimnastes);
    auto* search = window.findChild<QLineEdit*>("TxBus");
    // Two searches typed a character at a time, by a surname that the generator uses and by
    // digits, and then the field cleared. The ten texts repeat, so the time is a mean over short
    // and long ones.
    const QStringList typed{"v", "vi", "vid", "vida", "vidal", "1", "12", "123", "1234", ""};
    int step = 0;
    for (auto _ : run)
        emit search->textEdited(typed[step++ % typed.size()]);
    window.close();
}
BENCHMARK(SearchKeystroke)->Apply(usualAndLargeLists);

/// From the lists window, which gives the card the keys of the rows that it shows.
void OpenCard(benchmark::State& run) {
    GeneralLists lists(run);
    const lists::GeneralList list = lists::startList(ListKind::Gimnastes, Language::English);
    // Read once ahead of the loop, so reading the keys is not part of the time. The list must not
    // be empty, as the card opens on its first key.
    const std::vector<RowKey> keys = lists::readKeys(lists.pc.station.general(), list, lists.none());
    for (auto _ : run) {
        lists::RecordCard card(lists.desktop, list, lists.none(), keys.front(), keys);
        card.show();
        // Closing is kept out of the time.
        run.PauseTiming();
        card.close();
        run.ResumeTiming();
    }
}
BENCHMARK(OpenCard)->Apply(usualAndLargeLists);

void StepAndSaveCard(benchmark::State& run) {
    GeneralLists lists(run);
    const lists::GeneralList list = lists::startList(ListKind::Gimnastes, Language::English);
    const RowKey first = lists::readList(lists.pc.station.general(), list, lists.none()).front().key();
    lists::RecordCard card(lists.desktop, list, lists.none(), first);
    card.show();
    auto* next = card.findChild<QPushButton*>("BtDire(2)");
    auto* save = card.findChild<QPushButton*>("BtGravar");
    auto* town = card.findChild<QLineEdit*>("TxFitxa(11)");
    int step = 0;
    for (auto _ : run) {
        // The second argument picks the work: 0 steps to the next record, 1 edits the town and
        // saves.
        if (run.range(1) == 0) {
            next->click();
        } else {
            // The number grows with each round, so each save has a changed value to write. Setting
            // the text from code does not emit textEdited, which is why the signal follows by
            // hand.
            town->setText(QString("Girona %1").arg(++step));
            emit town->textEdited(town->text());
            save->click();
        }
    }
    card.close();
}
// The product gives four runs: stepping and saving, each at both sizes.
BENCHMARK(StepAndSaveCard)->ArgsProduct({{int(General::Usual), int(General::Large)}, {0, 1}})->UseRealTime();

void RenameCategory(benchmark::State& run) {
    GeneralLists lists(run);
    Database& general = lists.pc.station.general();
    int step = 0;
    for (auto _ : run) {
        // Even rounds go from Junior to Juniors and odd ones back. The step must grow only in the
        // second test below, so that both names come from the same round.
        const QString old = step % 2 == 0 ? "Junior" : "Juniors";
        const lists::Rename rename{ListKind::CategoriesGim, lists::LookupField::Name, old,
                                   step++ % 2 == 0 ? "Juniors" : "Junior"};
        Transaction write(general);
        // The category's own row is changed here, and applyRename then gets the old and the new
        // name. One transaction holds both, so the category and its gymnasts never disagree in the
        // file.
        general.execute("UPDATE Categoria SET Categoria = ? WHERE Categoria = ?", {rename.now, rename.old});
        lists::applyRename(general, rename);
        write.commit();
    }
    // The pattern matches both spellings, so the count is the same after an odd or an even number
    // of rounds.
    run.counters["gymnasts"] =
        general.queryValue("SELECT COUNT(*) FROM Gimnasta WHERE Categoria LIKE 'Junior%'").toDouble();
}
BENCHMARK(RenameCategory)->Apply(usualAndLargeLists);

/// The rename's floor: the one statement that rewrites the gymnasts who hold the category, in one bare
/// transaction through the engine alone. A gymnast's photo is in her row, so each one with a photo is written
/// again whole.
void RenameCategoryFloor(benchmark::State& run) {
    GeneralLists lists(run);
    RawFile file(lists.pc, lists.pc.station.general());
    // Prepared once, so the rounds measure running the statement and not parsing it.
    sqlite3_stmt* update = file.prepare("UPDATE Gimnasta SET Categoria = ?1 WHERE Categoria = ?2");
    int step = 0;
    for (auto _ : run) {
        const bool forth = step++ % 2 == 0;
        file.execute("BEGIN IMMEDIATE");
        // The first parameter is the new name and the second the one sought. SQLITE_STATIC makes
        // SQLite use the text without copying it, which needs text that outlives the step, as
        // string literals do.
        sqlite3_bind_text(update, 1, forth ? "Juniors" : "Junior", -1, SQLITE_STATIC);
        sqlite3_bind_text(update, 2, forth ? "Junior" : "Juniors", -1, SQLITE_STATIC);
        if (sqlite3_step(update) != SQLITE_DONE)
            run.SkipWithError(sqlite3_errmsg(file.handle()));
        // SQLite refuses new bindings on a statement that has been stepped and not reset, so the
        // next round depends on this.
        sqlite3_reset(update);
        file.execute("COMMIT");
    }
    // The statement must go while the file that prepared it is still open.
    sqlite3_finalize(update);
}
BENCHMARK(RenameCategoryFloor)->Apply(usualAndLargeLists);

/// A general database whose categories, a hundred, each have an age rule: Junior 13-15 to Senior, Senior
/// 16-99, and every other 0-99. In 2026 the juniors are 11 to 21: about half move, a fifth fit no rule.
struct AgeRules : GeneralLists {
    explicit AgeRules(const benchmark::State& run) : GeneralLists(run) {
        Database& general = pc.station.general();
        Transaction write(general);
        general.insert("Categoria",
                       {{"Categoria", "Senior"}, {"Rit", true}, {"Selec", true}, {"Grup", false}});
        // Fills the categories up to a hundred: with 22 listed, it adds Regla 22 to Regla 99. The
        // count is read once, before the first insert.
        for (int rule = int(masterdata::listedCategories(general, none()).size()); rule < 100; ++rule)
            general.insert("Categoria",
                           {{"Categoria", QString("Regla %1").arg(rule)}, {"Rit", true}, {"Grup", false}});
        // Comes after the last category is added and before the updates, which change only rules
        // that are already in the table.
        masterdata::synchroniseRules(general, none());
        // The broad rule comes first and the two exceptions narrow it; in another order it would
        // overwrite them. Junior keeps Senior as its target, and Senior keeps 99 as its upper age.
        general.execute("UPDATE CategoriaAuto SET De = 0, A = 99, Categoria2 = 'Senior'");
        general.execute("UPDATE CategoriaAuto SET De = 13, A = 15 WHERE Categoria1 = 'Junior'");
        general.execute("UPDATE CategoriaAuto SET De = 16, Categoria2 = NULL WHERE Categoria1 = 'Senior'");
        // The highest key of a junior, taken before any control has moved one.
        juniors = general.queryValue("SELECT max(RowKey) FROM Gimnasta WHERE Categoria = 'Junior'").toInt64();
        write.commit();
    }

    /// The juniors moved by the last control become juniors again.
    void restore() {
        // The key tells a moved junior from other seniors. It works because the generator inserts
        // the juniors before the other gymnasts and puts nobody in Senior itself.
        pc.station.general().execute(
            "UPDATE Gimnasta SET Categoria = 'Junior' WHERE RowKey <= ? AND Categoria = 'Senior'", {juniors});
    }

    RowKey juniors = 0;
};

void ControlCategories(benchmark::State& run) {
    AgeRules lists(run);
    masterdata::ControlResult result;
    for (auto _ : run) {
        run.PauseTiming();
        // Without this, only the first round would find juniors to move.
        lists.restore();
        run.ResumeTiming();
        // The year is fixed, so the ages, and with them the numbers moved, do not change with the
        // calendar.
        result = masterdata::controlCategories(lists.pc.station.general(),
                                               masterdata::ControlledField::Categoria, 2026);
    }
    run.counters["moved"] = result.modified;
    run.counters["misfits"] = double(result.misfits.size());
}
BENCHMARK(ControlCategories)->Apply(usualAndLargeLists);

/// The control's floor: reading the fields that it reads, and the one statement that moves the same
/// gymnasts, in one bare transaction through the engine alone.
void ControlCategoriesFloor(benchmark::State& run) {
    AgeRules lists(run);
    RawFile file(lists.pc, lists.pc.station.general());
    for (auto _ : run) {
        run.PauseTiming();
        lists.restore();
        run.ResumeTiming();
        // IMMEDIATE takes the write lock at once, so the read and the update run under one lock.
        file.execute("BEGIN IMMEDIATE");
        file.read("SELECT RowKey, Categoria, Dataneix FROM Gimnasta WHERE (Rit < 0 OR Rit > 0) AND "
                  "Categoria <> '' AND Dataneix <> ''");
        // Born before 2011 means 16 or more in 2026, past the juniors' upper age of 15. The dates
        // compare as text that begins with the year: "2010-12-31" sorts before "2011" and
        // "2011-01-01" after it.
        file.execute(
            "UPDATE Gimnasta SET Categoria = 'Senior' WHERE Categoria = 'Junior' AND Dataneix < '2011'");
        file.execute("COMMIT");
    }
}
BENCHMARK(ControlCategoriesFloor)->Apply(usualAndLargeLists);

/// Moving every junior to another category and back; its floor is that of the rename, the same statement.
void SubstituteCategory(benchmark::State& run) {
    GeneralLists lists(run);
    int step = 0;
    int moved = 0;
    for (auto _ : run) {
        const bool forth = step++ % 2 == 0;
        moved =
            masterdata::substitute(lists.pc.station.general(), masterdata::SubstitutedList::Gymnasts,
                                   "Categoria", forth ? "Junior" : "Juniors", forth ? "Juniors" : "Junior");
    }
    // The count of the last round, which holds for the others too, since both directions move the
    // same gymnasts.
    run.counters["gymnasts"] = moved;
}
BENCHMARK(SubstituteCategory)->Apply(usualAndLargeLists);

void CloseListsWindow(benchmark::State& run) {
    GeneralLists lists(run);
    for (auto _ : run) {
        run.PauseTiming();
        // Held by a pointer so that its destruction can be placed in a paused stretch. Only
        // close() is timed.
        auto window = std::make_unique<lists::Form7>(lists.desktop);
        window->show();
        window->showList(ListKind::Gimnastes);
        run.ResumeTiming();
        window->close();
        run.PauseTiming();
        window.reset();
        run.ResumeTiming();
    }
}
BENCHMARK(CloseListsWindow)->Apply(usualAndLargeLists);

void PrintGymnastList(benchmark::State& run) {
    GeneralLists lists(run);
    // The format store is generated before it is opened below.
    generateMissingFormatStores(lists.pc.station.folder(), lists.pc.station.access(), Language::English,
                                formats::writeBuiltInFormats);
    Database store = lists.pc.station.open(lists.pc.station.folder().formatStore());
    lists::GeneralList list = lists::startList(ListKind::Gimnastes, Language::English);
    // Set by hand from the generated size, because this list is only described here and never
    // read.
    list.count = int(run.range(0));
    const printing::GeneralListing listing = lists::printable(list, lists.none());
    const printing::PrintRequest request{.kind = DocumentKind::GeneralGim, .formatId = 1, .general = listing};
    double added = 0;
    for (auto _ : run) {
        added = addedMegabytes([&] {
            // The printer lives inside the measured function, so its destruction counts as part of
            // the print.
            const auto printer = printing::openPrinter(lists.pc.station, printing::pdfPrinterName, "Printed");
            printing::printDocument(lists.pc.station, store, request, *printer);
        });
    }
    run.counters["MB"] = added;
    // The size of the last document in thousands of bytes; QFileInfo gives 0 for a file that does
    // not exist.
    run.counters["kB"] = double(QFileInfo(lists.pc.path("saved.pdf")).size()) / 1000;
}
// A single print, so the memory figure is that of a first one and not of a later one that finds
// memory already in use.
BENCHMARK(PrintGymnastList)->Apply(usualAndLargeLists)->Iterations(1);

/// The enrolments: the large general database into the large competition, the usual into the usual.
void enrolments(benchmark::internal::Benchmark* benchmark) {
    // The arguments are the gymnasts, the size of the competition and the number to enrol. The
    // last must not exceed the generated juniors: 500 of 5,000 and 50 of 500.
    benchmark->Args({int(General::Large), int(samples::Size::Large), 500})
        ->Args({int(General::Usual), int(samples::Size::Usual), 50})
        ->UseRealTime();
}

/// A computer with the format 7, 11, 2, and the first juniors chosen, whose surnames split by themselves.
struct Enrolments : GeneralLists {
    explicit Enrolments(const benchmark::State& run) : GeneralLists(run, samples::Size(run.range(1))) {
        Database& general = pc.station.general();
        for (const char* item : {" 7 - ", "11 - ", " 2 - "})
            general.insert("FormatCognoms", {{"Format", item}});
        for (const Row& row : general.query("SELECT RowKey FROM Gimnasta WHERE Categoria = 'Junior' "
                                            "ORDER BY RowKey LIMIT ?",
                                            {int(run.range(2))}))
            request.persons.push_back(row.key());
        request.byCategory = false;
        // Two apparatus mean two sheets for each gymnast. The floor writes two as well and must
        // change along with this choice.
        request.apparatus[Apparatus::Aro] = request.apparatus[Apparatus::Cinta] = true;
    }

    /// What the enrol button does: the persons read, their names composed and the rows written.
    int enrol() {
        Workstation& station = pc.station;
        // The order matters: the names are composed in the persons just read, and the enrolment
        // then writes those same persons. The result is the number added, which the benchmark
        // compares with the number asked for.
        std::vector<masterdata::Person> persons =
            masterdata::readPersons(station.general(), request.list, request.persons);
        masterdata::composeNames(station.general(), request.list, persons, {});
        return masterdata::enrol(station.competition(), station.general(), request, persons).added;
    }

    masterdata::Enrolment request;
};

/// The floor: the same entries and sheets written in one transaction through the data layer.
void EnrolFloor(benchmark::State& run) {
    Enrolments lists(run);
    Database& competition = lists.pc.competition();
    std::vector<std::pair<Fields, Fields>> rows;
    // Numbers go on from the highest in use: after 80, the first new entry gets 81.
    int Dorsal = competition.queryValue("SELECT max(Dorsal) FROM gim").toInt();
    int OrdrePas = competition.queryValue("SELECT max(OrdrePas) FROM Rot").toInt();
    for (const Row& gymnast : lists.pc.station.general().query(
             "SELECT * FROM Gimnasta WHERE Categoria = 'Junior' ORDER BY RowKey LIMIT ?",
             {int(run.range(2))})) {
        const QString name = gymnast["Gimnasta"].toText();
        // The first half is the entry for gim, the second the fields that its sheets in Rot share.
        // Braced lists are evaluated from left to right, so Num reads the Dorsal that the entry
        // has just raised, which ties the sheets to their entry.
        rows.push_back({{{"Cognoms", name},
                         {"Licencia", gymnast["licencia"]},
                         {"Dorsal", ++Dorsal},
                         {"Categoria", "Junior"},
                         {"Club", gymnast["Club"]},
                         {"Institucio", gymnast["Club"]},
                         {"Fed", gymnast["Fed"]},
                         {"Dataneix", gymnast["Dataneix"]}},
                        {{"Nom", name},
                         {"Num", Dorsal},
                         {"Categoria", "Junior"},
                         {"Club", gymnast["Club"]},
                         {"Institucio", gymnast["Club"]},
                         {"Subdivisio", 0},
                         {"Conjunt", false}}});
    }
    for (auto _ : run) {
        // Undone after each round, as the enrolment's own is.
        Transaction round(competition);
        // Nested in the round's transaction: this commit ends the inner one only, and the outer
        // one, declared first and so destroyed last, still takes the rows back.
        Transaction write(competition);
        // Starts again from the original position, since the previous round's sheets are gone.
        // From 40, the first gymnast's sheets get 41 and 42 and the next one's 43 and 44.
        int position = OrdrePas;
        for (auto [entry, sheet] : rows) {
            competition.insert("gim", entry);
            for (const int Aparell : {2, 5}) {
                // A fresh copy for each sheet, so the second does not carry the first one's
                // apparatus, rotation and position as well.
                Fields one = sheet;
                one.insert(
                    one.end(),
                    {{"Aparell", Aparell}, {"Rotacio", Aparell == 2 ? 1 : 2}, {"OrdrePas", ++position}});
                competition.insert("Rot", one);
            }
        }
        write.commit();
    }
}
BENCHMARK(EnrolFloor)->Apply(enrolments);

/// The enrol button: the persons read, their names composed and the rows written.
void Enrol(benchmark::State& run) {
    Enrolments lists(run);
    for (auto _ : run) {
        // Never committed, so each round's entries are undone and the next round enrols the same
        // gymnasts into the same competition.
        Transaction round(lists.pc.competition());
        if (lists.enrol() != int(lists.request.persons.size()))
            run.SkipWithError("not every gymnast was enrolled");
    }
}
BENCHMARK(Enrol)->Apply(enrolments);

/// The enrolment window opening on the chosen gymnasts, until it is on the screen.
void OpenEnrolmentWindow(benchmark::State& run) {
    Enrolments lists(run);
    for (auto _ : run) {
        masterdata::IncriureGim window(
            lists.desktop, {masterdata::PersonList::Gymnasts, lists.request.persons, "Enrol", {}, {}});
        window.show();
        // Showing a window only queues its painting. Handling the events here brings the drawing
        // into the measured time.
        QCoreApplication::processEvents();
        run.PauseTiming();
        window.close();
        run.ResumeTiming();
    }
}
BENCHMARK(OpenEnrolmentWindow)->Apply(enrolments);

/// Closing the lists after an enrolment: the order of passage renumbered with the new sheets in their
/// rotation.
void RenumberAfterEnrolment(benchmark::State& run) {
    Enrolments lists(run);
    for (auto _ : run) {
        run.PauseTiming();
        // Held by a pointer so that the rollback can be run at a chosen moment, with the timer
        // paused, and not at the end of the scope.
        auto round = std::make_unique<Transaction>(lists.pc.competition());
        lists.enrol();
        run.ResumeTiming();
        // The timed step alone. It has to run inside the open transaction, the only place where
        // the new sheets exist.
        entries::RecalcularOrdredePas(lists.pc.competition(), entries::PassageOrder::RotationByPosition);
        run.PauseTiming();
        // Destroying the uncommitted transaction takes back both the enrolment and the
        // renumbering, so the next round meets the original order.
        round.reset();
        run.ResumeTiming();
    }
}
BENCHMARK(RenumberAfterEnrolment)->Apply(enrolments);

} // namespace
} // namespace brivol::bench
