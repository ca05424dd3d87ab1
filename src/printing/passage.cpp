/*
 * Splits the table Rot into the rotations that can be printed, and prints the order of passage and
 * the scoring sheets from it. For each rotation, the printing functions read the rows, fill
 * job.subject and begin a page, and then give BodyLoop a callback that turns a field code into a
 * value. In the order of passage, one PassageClock serves a whole rotation and moves on as fields
 * are evaluated, so the rows have to be printed in the order of the query.
 */
#include "printing/passage.h"

#include "common/text.h"
#include "printing/body_loop.h"
#include "printing/field_values.h"

namespace brivol::printing {
namespace {

struct Schedule {
    QString HE; ///< The start, "9:05".
    QString HC; ///< The minutes that an exercise takes.
};

// Gives an empty Schedule when the subdivision has no row in Horari, and PassageClock then yields
// only blank times.
Schedule readSchedule(Database& competition, int Subdivisio) {
    const auto row =
        competition.queryRow("SELECT HE, HC FROM Horari WHERE Subdivisio = ? ORDER BY RowKey", {Subdivisio});
    return row ? Schedule{(*row)["HE"].toText().trimmed(), (*row)["HC"].toText().trimmed()} : Schedule();
}

/// The times at which the exercises of a subdivision are due.
class PassageClock {
public:
    // Counts minutes from midnight: "9:05" becomes 9 * 60 + 5 = 545.
    explicit PassageClock(const Schedule& schedule)
        : m_schedule(schedule), m_minutes(leadingInteger(schedule.HE) * qint64(60) +
                                          leadingInteger(schedule.HE.section(u':', 1, 1))) {}

    /// "" without a start.
    QString time() const {
        constexpr int day = 24 * 60;
        // Wraps the count into one day: 23:50 plus 20 minutes is 1450, which prints as "0:10". The
        // remainder of a negative count is negative, so a day is added before the second one.
        const qint64 minutes = (m_minutes % day + day) % day;
        return m_schedule.HE.isEmpty()
                   ? QString()
                   : QString("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QChar(u'0'));
    }

    /// The time of the next exercise; "" unless the schedule is complete.
    QString take() {
        if (m_schedule.HC.isEmpty())
            return {};
        // The time is read before the interval is added, so the first exercise is due at the start
        // itself.
        QString due = time();
        m_minutes += leadingInteger(m_schedule.HC);
        return due;
    }

private:
    Schedule m_schedule;
    qint64 m_minutes;
};

/// The header's apparatus for the `passages` of a subdivision.
void fillSlots(Job& job, const Rows& passages) {
    std::set<QString, NameLess> categories;
    // Stays true when there are no passages; a single individual among them makes it false.
    bool onlyGroups = true;
    for (const Row& passage : passages) {
        categories.insert(passage["Categoria"].toText());
        onlyGroups = onlyGroups && passage["Conjunt"].toBool();
    }
    job.subject.AparellCapcalera =
        BUSCARAPARELLSCATEGORIAORDREPAS(job.categories, {categories.begin(), categories.end()}, onlyGroups);

    // A group's apparatus is up to four times as wide, and only a format with one or two has the room.
    const auto pictures =
        std::ranges::count(job.format.page, formats::ElementKind::SlotPicture, &formats::Element::kind);
    const bool SubdivisioNomesConjunts =
        onlyGroups && job.state.Composicio == Composition::Both && pictures <= 2;
    job.subject.slotsOfGroups = SubdivisioNomesConjunts || job.request.EsConjunts;
}

QString crossIf(bool performed) {
    return performed ? QStringLiteral("X") : QString();
}

FieldValue passageValue(Job& job, const Row& passage, const QString& code, PassageClock& clock) {
    const int apparatus = passage["Aparell"].toInt();
    // This has to be tested before the general "$" case, which would take "$Flags" for a time and
    // move the clock on. Each evaluation of another "$" code uses up one time.
    if (code == u"$Flags")
        return job.pictures.BUSCARBANDERES(passage["EntryFed"].toText());
    if (code.startsWith(u'$'))
        return clock.take();
    // The digit is an apparatus number: "&3" gives a cross for a passage on apparatus 3 and a
    // blank for the others.
    if (code.startsWith(u'&'))
        return crossIf(code.mid(1, 1) == QString::number(apparatus));
    // Here the code names a slot of the header, so the apparatus it stands for depends on what
    // fillSlots() found. A slot without one stays blank.
    if (code.startsWith(u'[')) {
        const std::optional<ApparatusSlot> slot = slotOfCode(job.subject.AparellCapcalera, code);
        return crossIf(slot && int(slot->apparatus) == apparatus);
    }
    return columnText(job, passage, code);
}

} // namespace

std::vector<Rotation> OMPLIRLLISTATROTACIONS(Database& competition, DocumentKind kind, Language language) {
    const Transaction read(competition, Transaction::Mode::Read);
    // The first row alone decides whether the whole order counts as subdivided.
    const std::optional<Row> first =
        competition.queryRow("SELECT Subdivisio FROM Rot ORDER BY RowKey LIMIT 1");
    if (!first)
        return {};
    const bool subdivided = (*first)[0].toInt() != 0;
    const bool byApparatus = kind == DocumentKind::LlistatPaper;
    if (!subdivided && !byApparatus)
        return {{0, std::nullopt, "0"}};

    std::vector<Rotation> rotations;
    // A constant 0 takes the place of a column that is not wanted. With the apparatus left in,
    // DISTINCT would list a subdivision once for each apparatus in it. The numbers in ORDER BY are
    // column positions.
    for (const Row& row :
         competition.query(QString("SELECT DISTINCT %1, %2 FROM Rot ORDER BY 1, 2")
                               .arg(subdivided ? "Subdivisio" : "0", byApparatus ? "Aparell" : "0"))) {
        Rotation rotation{row[0].toInt(), apparatusFromNumber(row[1].toInt())};
        // A scoring sheet belongs to one apparatus, so rows whose number gives none are left out.
        if (byApparatus && !rotation.apparatus)
            continue;
        QStringList words;
        if (subdivided)
            words << QString::number(rotation.Subdivisio) + "ª " +
                         text(language, Text::Subdivision).toUpper();
        if (byApparatus)
            words << text(language, namesOf(*rotation.apparatus).name).toUpper();
        rotation.caption = words.join("  -  ");
        rotations.push_back(rotation);
    }
    return rotations;
}

void IMPRIMIRORDREDEPAS(Job& job) {
    BodyLoop body(job);
    for (const Rotation& rotation : job.request.rotations) {
        PassageClock clock(readSchedule(job.file, rotation.Subdivisio));
        const Rows passages = job.file.query(
            "SELECT *, (SELECT Fed FROM gim WHERE Dorsal = Rot.Num ORDER BY gim.RowKey) AS EntryFed "
            "FROM Rot WHERE Subdivisio = ? ORDER BY OrdrePas, RowKey",
            {rotation.Subdivisio});
        job.subject.rotation = rotation.caption;
        // Read before the rows are printed, because take() moves this same clock on.
        job.subject.HoraInici = clock.time();
        // Replaces the slots that printSection() filled for the whole file with those of this
        // subdivision.
        fillSlots(job, passages);

        body.beginPage();
        for (const Row& passage : passages)
            body.printRow([&](const QString& code) { return passageValue(job, passage, code, clock); });
    }
}

void IMPRIMIRACTESDEPUNTUACIO(Job& job) {
    BodyLoop body(job);
    for (const Rotation& rotation : job.request.rotations) {
        // The aliases repeat Num and Nom under the names Dorsal and Cognoms, so that codes with
        // those names have a column to read.
        const Rows passages = job.file.query("SELECT *, Num AS Dorsal, Nom AS Cognoms FROM Rot "
                                             "WHERE Subdivisio = ? AND Aparell = ? ORDER BY OrdrePas, RowKey",
                                             {rotation.Subdivisio, rotation.apparatus});
        job.subject.rotation = rotation.caption;
        job.subject.HoraInici = readSchedule(job.file, rotation.Subdivisio).HE;
        // The fallback is for a rotation without an apparatus, which OMPLIRLLISTATROTACIONS does
        // not make for this document.
        job.subject.apparatus = rotation.apparatus.value_or(Apparatus::Corda);

        body.beginPage();
        for (const Row& passage : passages)
            body.printRow([&](const QString& code) { return rowValue(job, passage, code); });
    }
}

} // namespace brivol::printing
