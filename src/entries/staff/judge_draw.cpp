/*
 * Seats judges by lot. The judges are split into a pool to be drawn and those who stay, the free
 * seats are listed with the experts' first, and the shuffled pool is laid over that list. This
 * needs a list exactly as long as the pool, which the checks before the shuffle ensure. They also
 * precede the first update, so a refused draw has written nothing.
 */
#include "entries/staff/judge_draw.h"

#include "common/text.h"
#include "entries/staff/judges.h"

namespace brivol::entries {
namespace {

constexpr int apparatusCount = int(allApparatus.size());
constexpr int mostJudgesInFullDraw = 6;
constexpr int mostJudgesPerApparatus = 8;
constexpr auto firstExpert = "E-1";
constexpr auto secondExpert = "E-2";

struct Seat {
    Apparatus apparatus;
    QString NumJut;
};

Staffing staffingOf(const std::vector<Judge>& judges) {
    Staffing staffing;
    for (const Judge& judge : judges) {
        // A judge with an apparatus and a code outside these three letters is missing from `total`
        // as well as from `designated`.
        const bool designated = judge.NumAparell && QStringView(u"ECJ").contains(judge.letter());
        staffing.designated += designated;
        staffing.total += designated || !judge.NumAparell;
        if (const std::optional<Apparatus> apparatus = apparatusFromNumber(judge.NumAparell.value_or(0))) {
            staffing.experts[*apparatus] += judge.letter() == u'E';
            staffing.judges[*apparatus] += judge.letter() == u'J';
        }
    }
    return staffing;
}

bool takesPart(const Judge& judge, const JudgeDrawOptions& options) {
    if (judge.NumJut.isEmpty() || !options.includeDesignated)
        return judge.NumJut.isEmpty();
    // An expert is drawn again only when seats of her own code are being drawn; otherwise she
    // stays and keeps hers occupied.
    if (judge.NumJut == firstExpert)
        return options.firstExperts;
    if (judge.NumJut == secondExpert)
        return options.secondExperts;
    return judge.letter() != u'L' && judge.letter() != u'T';
}

/// `staying` are the judges who keep their seats.
std::vector<Seat> expertSeats(const std::vector<Judge>& staying, const JudgeDrawOptions& options) {
    const Staffing staffing = staffingOf(staying);
    std::vector<Seat> seats;
    for (const Apparatus apparatus : allApparatus) {
        // In a full draw every holder of E-1 is in the pool, so that seat is free on each
        // apparatus. Otherwise an apparatus where any expert stays, whichever her code, gets no
        // E-1 seat.
        if (options.firstExperts && (options.includeDesignated || staffing.experts[apparatus] == 0))
            seats.push_back({apparatus, firstExpert});
    }
    for (const Apparatus apparatus : allApparatus) {
        const bool taken = std::ranges::any_of(staying, [&](const Judge& judge) {
            return judge.NumAparell == int(apparatus) && judge.NumJut == secondExpert;
        });
        if (options.secondExperts && !taken)
            seats.push_back({apparatus, secondExpert});
    }
    return seats;
}

/// Up to `count` further seats, always on the apparatus with the fewest, and to `most` on each.
std::vector<Seat> judgeSeats(const PerApparatus<int>& seated, int count, int most) {
    std::vector<Seat> seats;
    // Each round offers one seat number to the apparatus that have fewer judges than that. One
    // with two judges is passed over in rounds 1 and 2 and gets J-3 in round 3, if `count` is not
    // used up by then. This relies on its two judges holding J-1 and J-2.
    for (int number = 1; number <= most; ++number) {
        for (const Apparatus apparatus : allApparatus) {
            if (seated[apparatus] < number && std::ssize(seats) < count)
                seats.push_back({apparatus, "J-" + QString::number(number)});
        }
    }
    return seats;
}

} // namespace

bool Staffing::expertOnEveryApparatus() const {
    return std::ranges::count(experts, 0) == 0;
}

Staffing readStaffing(Database& competition) {
    return staffingOf(readJudges(competition));
}

std::optional<Message> SortejarJutgesses(Database& competition, Language language,
                                         const JudgeDrawOptions& options, std::mt19937& random) {
    const auto refusal = [language](Text reason, int count = 0) {
        QString message = text(language, reason);
        if (count > 0)
            message += ' ' + QString::number(count) + ' ' + text(language, Text::JudgesInListingSuffix);
        return Message{text(language, Text::DrawCheckTitle), message, Severity::Critical};
    };

    Transaction write(competition);
    std::vector<Judge> pool;
    std::vector<Judge> staying;
    for (const Judge& judge : readJudges(competition))
        (takesPart(judge, options) ? pool : staying).push_back(judge);
    if (pool.empty())
        return refusal(Text::AllJudgesDesignated);
    if (std::ranges::any_of(pool, &Judge::SiNoRes))
        return refusal(Text::ScoringJudgeNotDeleted);

    std::vector<Seat> seats = expertSeats(staying, options);
    // With 12 expert seats and a pool of 10 this is -2, and the refusal gives 2 as the number
    // missing.
    const int others = int(std::ssize(pool) - std::ssize(seats));
    if (others < 0)
        return refusal(Text::TooFewJudgesPrefix, -others);
    const int most = options.includeDesignated ? mostJudgesInFullDraw : mostJudgesPerApparatus;
    std::ranges::copy(judgeSeats(staffingOf(staying).judges, others, most), std::back_inserter(seats));
    // judgeSeats() adds at most `others` seats, so the list is never longer than the pool. It is
    // shorter when every apparatus has reached `most`.
    if (seats.size() < pool.size())
        return refusal(Text::TooManyJudgesPrefix, int(pool.size() - seats.size()));
    // A full draw has to load the apparatus evenly. With 6 apparatus and 20 others, 2 are left
    // over, so 4 are missing.
    if (options.includeDesignated && others % apparatusCount != 0)
        return refusal(Text::TooFewJudgesPrefix, apparatusCount - others % apparatusCount);

    std::ranges::shuffle(pool, random);
    for (std::size_t index = 0; index < pool.size(); ++index) {
        const auto& [apparatus, NumJut] = seats[index];
        competition.update("Jutges", pool[index].key,
                           {{"Aparell", judgedApparatusName(language, int(apparatus))},
                            {"NumAparell", apparatus},
                            {"NumJut", NumJut}});
    }
    write.commit();
    return std::nullopt;
}

} // namespace brivol::entries
