/*
 * Draws the first rotation in two stages. PlanificarSorteig reads the entries into groups, puts
 * the groups in order and fits the counts to them. Sortejar then walks that plan, shuffles within
 * each group and feeds an OrderBuilder, asking Breaks before each entry whether a header is due.
 * describeDraw needs nothing but the plan. Both stages take numbers from the caller's random
 * generator, so the result depends on its state.
 */
#include "entries/passage/draw.h"

#include "common/text.h"

namespace brivol::entries {
namespace {

// Rounds up: 7 by 3 is (7 + 2) / 3 = 3. The divisor must not be 0.
int dividedUp(int count, int divisor) {
    return (count + divisor - 1) / divisor;
}

using GroupsByValue = std::map<QString, DrawGroup, NameLess>;

/// Entries that lack the field are listed under "".
GroupsByValue readGroups(Database& competition, Grouping grouping) {
    // Selecting the constant NULL gives every entry the same empty value, so without a grouping
    // they all gather under "", where inDrawingOrder fetches them.
    const QString field = grouping == Grouping::None ? "NULL" : groupingNames(grouping).CampAgrupament;
    GroupsByValue groups;
    // Comparing names is slow, so each spelling is looked up once.
    QHash<QString, DrawGroup*> bySpelling;
    forEachEntry(competition, field + ", Dorsal", [&](const Row& entry) {
        const QString value = entry[0].toText();
        // These pointers stay good while `groups` grows, because a std::map does not move its
        // elements. Spellings that NameLess holds equal get the same group.
        DrawGroup*& group = bySpelling[value];
        if (!group)
            group = &groups[value];
        group->push_back(entry[1].toOptionalInt());
    });
    return groups;
}

std::vector<DrawGroup> inDrawingOrder(GroupsByValue groups, const DrawChoices& choices,
                                      std::mt19937& random) {
    if (choices.grouping == Grouping::None)
        return {std::move(groups[""])};

    std::vector<DrawGroup> ordered;
    if (choices.order == GroupOrder::Predefined) {
        for (const QString& value : choices.predefined) {
            // Taking the node out of the map means that a name listed twice is drawn once. A name
            // that no entry has is skipped.
            if (auto group = groups.extract(value))
                ordered.push_back(std::move(group.mapped()));
        }
        return ordered;
    }
    for (auto& [value, group] : groups) {
        if (!value.isEmpty())
            ordered.push_back(std::move(group));
    }
    if (choices.order == GroupOrder::Random)
        std::ranges::shuffle(ordered, random);
    else if (choices.order == GroupOrder::Descending)
        std::ranges::reverse(ordered);
    return ordered;
}

// Needs OrdreGrups and NumParticipants filled in. With whole groups the subdivisions follow from
// the groups: if the limit is 20, 45 groups asked for one at a time are raised to 3 per
// subdivision, which gives 15.
void adjustCounts(DrawPlan& plan) {
    DrawChoices& choices = plan.choices;
    if (choices.wholeGroups) {
        const int NumGrups = int(plan.OrdreGrups.size());
        const int fewest = std::max(1, dividedUp(NumGrups, mostSubdivisions));
        // std::clamp requires a lower bound that does not exceed the upper. Without groups both
        // are 1, and the subdivisions come out as 0.
        choices.groupsPerSubdivision =
            std::clamp(choices.groupsPerSubdivision, fewest, std::max(1, NumGrups));
        choices.subdivisions = dividedUp(NumGrups, choices.groupsPerSubdivision);
    } else {
        choices.subdivisions = std::min(choices.subdivisions, plan.NumParticipants);
    }
    // A single subdivision is treated as none, and 0 is what makes Breaks ask for no header.
    if (choices.subdivisions == 1)
        choices.subdivisions = 0;
}

/// Decides where the subdivisions of a draw begin.
class Breaks {
public:
    explicit Breaks(const DrawPlan& plan)
        : m_plan(plan), m_share(plan.ParticipantsSubdivisio()), m_limit(m_share) {}

    /// Asked for each entry in turn: the `drawn`-th of the draw, from 1, in the group with index `group`.
    bool before(int drawn, int group, bool opensGroup) {
        const DrawChoices& choices = m_plan.choices;
        if (choices.subdivisions == 0)
            return false;
        if (drawn == 1)
            return true;
        if (!choices.wholeGroups)
            return passesLimit(drawn);
        if (!opensGroup)
            return false;
        if (choices.groupsPerSubdivision > 1)
            return group % choices.groupsPerSubdivision == 0;
        // An entry who is a group by herself joins the subdivision before while there is room.
        return m_plan.OrdreGrups[group].size() > 1 || passesLimit(drawn);
    }

private:
    // Moves the limit when it is passed, so it must not be asked twice about one entry. With 10
    // entries in 4 subdivisions the share is 3, and entries 4, 7 and 10 pass: 3, 3, 3 and 1.
    bool passesLimit(int drawn) {
        if (drawn <= m_limit)
            return false;
        m_limit += m_share;
        return true;
    }

    const DrawPlan& m_plan;
    int m_share;
    int m_limit;
};

QString groupSizes(const DrawPlan& plan, Language language) {
    if (plan.OrdreGrups.empty())
        return "0";
    const auto [smallest, largest] = std::ranges::minmax_element(plan.OrdreGrups, {}, &DrawGroup::size);
    const QString from = QString::number(smallest->size());
    if (smallest->size() == largest->size())
        return from;
    return from + u' ' + text(language, Text::To) + u' ' + QString::number(largest->size());
}

} // namespace

const GroupingNames& groupingNames(Grouping grouping) {
    static const std::array<GroupingNames, allGroupings.size()> names{{
        {"Club", Text::Team, Text::Teams, false},
        {"Categoria", Text::Category, Text::Categories, true},
        {"Grup", Text::Group, Text::Groups, false},
    }};
    // The enum counts from 1 and the array from 0, so the rows above must keep the order of the
    // enum. For None the index wraps to a huge value and at() throws.
    return names.at(int(grouping) - 1);
}

int countUngrouped(Database& competition, Grouping grouping) {
    return competition
        .queryValue("SELECT count(*) FROM gim WHERE Cognoms IS NOT NULL AND ifnull(" +
                    groupingNames(grouping).CampAgrupament + ", '') = ''")
        .toInt();
}

QStringList groupValues(Database& competition, Grouping grouping) {
    QStringList values;
    for (const auto& [value, group] : readGroups(competition, grouping)) {
        if (!value.isEmpty())
            values << value;
    }
    return values;
}

int DrawPlan::ParticipantsSubdivisio() const {
    // The size of a full subdivision: 50 in 4 gives 13, which leaves 11 for the last.
    return choices.subdivisions == 0 ? NumParticipants : dividedUp(NumParticipants, choices.subdivisions);
}

DrawPlan PlanificarSorteig(Database& competition, DrawChoices choices, std::mt19937& random) {
    DrawPlan plan{std::move(choices)};
    GroupsByValue groups = readGroups(competition, plan.choices.grouping);
    // Counted here because `groups` is moved from below.
    int entryCount = 0;
    for (const auto& [value, group] : groups)
        entryCount += int(group.size());

    plan.OrdreGrups = inDrawingOrder(std::move(groups), plan.choices, random);
    for (const DrawGroup& group : plan.OrdreGrups)
        plan.NumParticipants += int(group.size());
    if (plan.choices.order != GroupOrder::Predefined)
        plan.NumParticipants = entryCount;
    // Cleared before adjustCounts reads it. describeDraw also relies on this: with whole groups it
    // looks up the names of the grouping, which would throw for None.
    plan.choices.wholeGroups &= plan.choices.grouping != Grouping::None;
    adjustCounts(plan);
    return plan;
}

QString describeDraw(const DrawPlan& plan, Language language) {
    const auto word = [language](Text id) { return text(language, id); };
    const auto number = [](int value) { return QString::number(value); };
    const DrawChoices& choices = plan.choices;
    const int subdivisions = choices.subdivisions;
    const QString participants = word(Text::Gymnasts).toLower() + u'/' + word(Text::Ensembles).toLower();

    QStringList whole{word(Text::ThereAreNonePrefix), word(Text::Subdivision), ""};
    if (subdivisions > 0)
        whole = {word(Text::CompetitionComposedOfPrefix), number(subdivisions),
                 word(Text::Subdivisions).toLower()};

    QStringList each;
    if (choices.wholeGroups) {
        each = {word(subdivisions > 0 ? Text::InEachSubdivisionPrefix : Text::DrawThereArePrefix),
                number(choices.groupsPerSubdivision),
                word(groupingNames(choices.grouping).plural).toLower(),
                word(Text::Of),
                groupSizes(plan, language),
                participants};
    } else {
        each = {word(Text::GroupSizePrefix), number(plan.ParticipantsSubdivisio()), participants};
        // The first test also keeps the remainder from dividing by 0. 50 entries in 4 leave 2
        // over, so the size is given as approximate.
        if (subdivisions > 0 && plan.NumParticipants % subdivisions != 0)
            each << word(Text::ApproximateSuffix);
    }
    return whole.join(u' ') + ". " + each.join(u' ') + ", " + word(Text::ForATotalOf) + u' ' +
           number(plan.NumParticipants) + u'.';
}

GeneratedOrder Sortejar(const DrawPlan& plan, const ApparatusChooser& chooser, std::mt19937& random,
                        const Progress& progress) {
    OrderBuilder builder(chooser, 1);
    std::vector<InsertRefusal> refusals;
    Breaks breaks(plan);
    int drawn = 0;
    int Subdivisio = 0;
    for (int index = 0; index < int(plan.OrdreGrups.size()); ++index) {
        DrawGroup group = plan.OrdreGrups[index];
        std::ranges::shuffle(group, random);
        for (std::size_t turn = 0; turn < group.size(); ++turn) {
            // Breaks has to be asked about each entry in turn, so it stands first in the condition
            // and is still asked once the last header number is used.
            if (breaks.before(++drawn, index, turn == 0) && Subdivisio < mostSubdivisions)
                builder.addHeader(++Subdivisio);
            // An entry without a number has advanced `drawn`, and so fills a place in the
            // subdivision, but adds no row.
            if (const auto refusal =
                    group[turn] ? builder.addNext(builder.candidate(*group[turn])) : std::nullopt)
                refusals.push_back(*refusal);
            if (progress)
                progress(drawn * 100 / plan.NumParticipants);
        }
    }
    return {builder.finish(), std::move(refusals)};
}

} // namespace brivol::entries
