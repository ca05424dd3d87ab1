#pragma once

#include "common/progress.h"
#include "entries/passage/order_list.h"

#include <random>

namespace brivol::entries {

/// What keeps entries together in a draw.
enum class Grouping { None = 0, Club = 1, Category = 2, Group = 3 };

inline constexpr std::array allGroupings{Grouping::Club, Grouping::Category, Grouping::Group};

/// Everything that is called differently from one grouping to the next.
struct GroupingNames {
    QString CampAgrupament; ///< The field of `gim`.
    Text singular;
    Text plural;
    bool feminine;
};

/// Not for Grouping::None.
const GroupingNames& groupingNames(Grouping grouping);

/// How many named entries lack the field. A grouping that some entries lack would leave them out of the draw.
int countUngrouped(Database& competition, Grouping grouping);
/// The values of the field among the entries, in alphabetical order.
QStringList groupValues(Database& competition, Grouping grouping);

enum class GroupOrder { Random = 0, Ascending = 1, Descending = 2, Predefined = 3 };

struct DrawChoices {
    Grouping grouping = Grouping::None;
    GroupOrder order = GroupOrder::Random;
    QStringList predefined; ///< The groups to draw, for GroupOrder::Predefined.
    bool wholeGroups = false;
    int groupsPerSubdivision = 1; ///< Counts with whole groups.
    int subdivisions = 0;         ///< 0, or 2 to 20. With whole groups the plan works it out.
};

/// The numbers of entries that are drawn among themselves. One without a number takes a turn and is left out.
using DrawGroup = std::vector<std::optional<int>>;

struct DrawPlan {
    DrawChoices choices;               ///< As asked, with the two counts brought within what is possible.
    std::vector<DrawGroup> OrdreGrups; ///< In drawing order. Without a grouping, one that holds everybody.
    int NumParticipants = 0;

    int ParticipantsSubdivisio() const;
};

/// Throws DatabaseError.
DrawPlan PlanificarSorteig(Database& competition, DrawChoices choices, std::mt19937& random);

/// The plan in one sentence, for the operator.
QString describeDraw(const DrawPlan& plan, Language language);

/// Draws the first rotation: each group in turn, its entries in random order, broken into subdivisions.
GeneratedOrder Sortejar(const DrawPlan& plan, const ApparatusChooser& chooser, std::mt19937& random,
                        const Progress& progress = {});

} // namespace brivol::entries
