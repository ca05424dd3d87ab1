/*
 * Totals the teams and prints each as a block, with a row for the team and rows for its members
 * below. IMPRIMIRCLASEQUIPS gets the standings, counts the members and passes the teams one by one
 * to TeamBlocks, which moves the body down the page. The fields of the team's row come from
 * teamValue and those of a member's row from memberText, so the same code can give different
 * results in the two.
 */
#include "printing/classifications.h"

#include "classification/standings.h"
#include "formats/field_codes.h"
#include "printing/body_loop.h"
#include "printing/field_values.h"
#include "ranking/teams.h"

namespace brivol::printing {
namespace {

using namespace classification;

/// A format without a body prints no totals, and so changes none. Totals of another selection than the team
/// window's, or of one subdivision, are printed but not stored: the window would only store its own again.
std::vector<TeamStanding> CALCULARCLASSIFICACIOEQUIPS(const Job& job, const EntryFilter& filter) {
    const TeamList list{filter, rankedBy(job), Medium::Paper};
    if (job.format.body.empty())
        return readTeamStandings(job.file, job.state, list);
    // The final, 0, becomes nothing here, just like a competition without subdivisions, so its
    // totals can still be stored. Subdivision 2 stays 2, and its totals are only printed.
    const std::optional<int> subdivision =
        job.request.subdivision == 0 ? std::nullopt : job.request.subdivision;
    const bool windowsOwn = !subdivision && filter == job.state.FiltreGimnastes;
    return totalTeams(job.file, job.state, ranking::printRun(job.station, filter, subdivision), list,
                      windowsOwn);
}

/// "@EquipCor@PuntEquipCor" and "[1Apa" name the apparatus on which a team's gymnasts are added up.
std::optional<Apparatus> summedApparatus(const Job& job, const QString& code) {
    // The rest of the code after the slot has to be exactly "Apa", so "[1ApaAgr", which belongs to
    // the member rows, is not taken for a sum.
    if (const auto slot = slotOfCode(job.subject.AparellCapcalera, code);
        slot && code.startsWith(u'[') && code.mid(2) == u"Apa")
        return slot->apparatus;
    static const QStringList codes = formats::codesOf(formats::teamSumCode);
    // The list has to follow the order of the apparatus numbers, the first code standing for
    // number 1. An unknown code has index -1 and so becomes 0, which must not be the number of an
    // apparatus.
    return apparatusFromNumber(int(codes.indexOf(code)) + 1);
}

QString sumText(const Job& job, const TeamStanding& team, Apparatus apparatus, const QString& code) {
    const bool plain = job.request.value == ShownValue::Points;
    // Only the "@" codes change to point sums when points are shown; the "[" codes take the score
    // sums in either case.
    const std::optional<Score> sum =
        (plain && code.startsWith(u'@') ? team.pointSums : team.scoreSums)[apparatus];
    if (!sum)
        return {};
    return plain || sum->isZero() ? pointsText(*sum, u'.') : sum->partialText();
}

FieldValue teamValue(Job& job, const TeamStanding& team, Score reference, const QString& code) {
    // A team needs at least one member, because the columns that hold for the whole team are read
    // from its first row.
    const Row& first = team.members.front();
    if (code == u"$Classificacio")
        return placeValue(QString::number(team.place.number), team.place, 6);
    if (code == u"$Diferencial Equip")
        return differenceText(team.value, reference, rankedBy(job), u'.');
    if (code == u"PenEquip")
        return penaltyText(first[code]);
    if (const std::optional<Apparatus> apparatus = summedApparatus(job, code))
        return sumText(job, team, *apparatus, code);
    FieldValue value = rowValue(job, first, code);
    value.text = shortenedTeamScore(value.text);
    return value;
}

QString memberText(Job& job, const TeamStanding& team, const Row& member, const QString& code) {
    if (code == u"$Diferencial") {
        const std::optional<Score> own = memberValue(member, rankedBy(job));
        // Members are measured against the first of their own team, not against the reference
        // team. If that first member has no value, a default Score is used, while a member without
        // a value gets a blank.
        const Score best = memberValue(team.members.front(), rankedBy(job)).value_or(Score());
        return own ? differenceText(*own, best, rankedBy(job), u'.') : QString();
    }
    if (const std::optional<Apparatus> apparatus = apparatusOfCombinedCode(code)) {
        // The array is indexed by the request's ShownValue, so its order has to follow that enum.
        // A value beyond its end makes at() throw.
        const ResultFields& fields = resultFields(apparatus);
        return columnText(
            job, member,
            std::array{fields.countedScore, fields.rank, fields.countedPoints}.at(int(job.request.value)));
    }
    if (code.startsWith(u'[')) {
        // A bracket code without the ending "ApaAgr", such as "[1Apa" of the team's row, is left
        // blank here and does not go on to rowValue().
        const std::optional<ApparatusSlot> slot = slotOfCode(job.subject.AparellCapcalera, code);
        return slot && code.mid(2) == u"ApaAgr" ? columnText(job, member, resultFields(slot->apparatus).score)
                                                : QString();
    }
    if (code.compare(u"EquipTot", Qt::CaseInsensitive) == 0)
        return shortScore(member[code]);
    return rowValue(job, member, code).text;
}

/// Lays teams out as blocks: the team's row, and under it the room of a full team's member rows.
class TeamBlocks {
public:
    // Begins a page at once, so it should be built only when there is a team to print. A format
    // whose grouped rows have no height gets a team size of 0 and prints no members.
    explicit TeamBlocks(Job& job)
        : m_job(job), m_elements(job.format),
          m_body(job, CALCULARMARGESALTDELINIAAGRUPAT(job.format.body, *job.format.descriptor, job.printer)),
          m_teamSize(m_body.metrics().AlcadaFilaAgrupada > 0 ? std::max(job.state.GimnastesEquip, 0) : 0) {
        const auto firstGrouped = std::ranges::find_if(job.format.body, &formats::Element::EsAgrupat);
        m_membersTop =
            firstGrouped == job.format.body.end() ? m_body.metrics().AlcadaFila : firstGrouped->LiniaInicial;
        m_body.beginPage();
    }

    // The block is laid out for a full team, whatever the number of members. With a GimnastesEquip
    // of 4, a team of 3 leaves one blank row, and a team of 6 prints only its first 4.
    void print(const TeamStanding& team, Score reference) {
        const RowMetrics& row = m_body.metrics();
        const double memberHeight = row.AlcadaFilaAgrupada;
        m_body.addLeadingRow(row.LiniaInicialCos + row.AlcadaFila + m_teamSize * memberHeight);
        m_body.drawBand(m_membersTop + m_teamSize * memberHeight);
        m_body.draw(m_elements.head,
                    [&](const QString& code) { return teamValue(m_job, team, reference, code); });
        double lowestText = m_body.offset() + lowestHeadText();

        const int members = std::min(int(team.members.size()), m_teamSize);
        for (const Row& member : std::span(team.members).first(members)) {
            // lowestText is an offset taken before this call. When addRow() returns true it is
            // dropped, so that it cannot push the next block down.
            if (m_body.addRow(std::min(m_membersTop, row.AlcadaFila) + memberHeight))
                lowestText = 0;
            m_body.draw(m_elements.repeated, [&](const QString& code) {
                return shortenedScore(withDecimalPoint(memberText(m_job, team, member, code)));
            });
            m_body.moveTo(m_body.offset() + memberHeight);
        }

        m_body.countRows(m_teamSize - members);
        // The offset has so far moved by member rows only, so the height above them is added here.
        // With m_membersTop 8, member rows of 4, room for 4 and 3 members on one page, the offset
        // is 12 past the block's start, and 12 + 4 + 8 = 24 is where the next block begins.
        const double below = m_body.offset() + (m_teamSize - members) * memberHeight + m_membersTop;
        m_body.moveTo(lowestText > below ? lowestText + row.LiniaInicialCos : below);
    }

private:
    /// A team's row may have a text under its members.
    double lowestHeadText() const {
        double top = 0;
        for (const formats::Element& element : m_elements.head)
            top = formats::isText(element.kind()) ? element.LiniaInicial : top;
        return top;
    }

    Job& m_job;
    BlockElements m_elements;
    // Has to stay declared before m_teamSize, whose initial value reads its metrics.
    BodyLoop m_body;
    int m_teamSize;      ///< 0 when the format prints no members.
    double m_membersTop; ///< From the top of the block.
};

} // namespace

void IMPRIMIRCLASEQUIPS(Job& job, const EntryFilter& filter) {
    const std::vector<TeamStanding> teams = CALCULARCLASSIFICACIOEQUIPS(job, filter);
    // Replaces the count that printDocument put in: teams of 5 and 4 members give 9, and no teams
    // give 0. The sum is complete before TeamBlocks begins a page, and printDocument returns it
    // when the request has no sections.
    job.subject.LbNum = 0;
    for (const TeamStanding& team : teams)
        job.subject.LbNum += int(team.members.size());
    if (teams.empty())
        return;

    const Score reference = referenceValue(teams, job.request.reference);
    TeamBlocks blocks(job);
    for (const TeamStanding& team : teams)
        blocks.print(team, reference);
}

} // namespace brivol::printing
