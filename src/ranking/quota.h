#pragma once

// Who goes through from one list, be it of gymnasts, groups or teams. For use inside this folder.

#include "ranking/finals.h"

#include <span>

namespace brivol::ranking {

struct Quota {
    int finalists = 0;
    int maximum = 0; ///< Most finalists and reserves of one affiliation; 0 for no limit.
    int reserves = 0;
    bool operator==(const Quota&) const = default;
};

/// The quotas of a competition; one that its `Dades` lacks has its usual value.
struct Quotas {
    explicit Quotas(Database& competition);

    Quota allAround;
    Quota apparatus;
    Quota groups;
    Quota teams;
    QString affiliationField; ///< `Club` or `Fed`: what the maxima count.
    bool operator==(const Quotas&) const = default;
};

struct Candidate {
    int rank = 0;
    QString affiliation; ///< No maximum applies to those without one.
};

class Entry;

/// The finals of a competition, marked on entries in memory from the ranks that they hold, as
/// MarcarClassificatsFinals() marks them in the file.
class FinalsMarks {
public:
    explicit FinalsMarks(Database& competition);

    /// What mark() reads and sets, besides what readEntries() always reads.
    QStringList fields() const;
    void mark(std::vector<Entry>& entries) const;
    /// The same on entries already split as listsOf() splits them by perCategory().
    void mark(const std::vector<std::vector<Entry*>>& lists) const;
    bool perCategory() const { return m_perCategory; }
    /// Whether the two mark alike.
    bool operator==(const FinalsMarks&) const = default;

private:
    Quotas m_quotas;
    bool m_perCategory; ///< As the file stores it.
};

/// The mark of each candidate. All who are tied with the last finalist are finalists; a tie at the last
/// reserve is cut. A candidate whose affiliation has reached the maximum is passed over.
std::vector<FinalsMark> qualify(std::span<const Candidate> bestFirst, const Quota& quota);
/// The same for the best candidates of a longer list, unless they are `all` of them: nothing when a candidate
/// after them might yet be marked.
std::optional<std::vector<FinalsMark>> qualifyFirst(std::span<const Candidate> bestFirst, const Quota& quota,
                                                    bool all);

} // namespace brivol::ranking
