#pragma once

#include <QCollatorSortKey>
#include <QHash>
#include <QString>

#include <algorithm>
#include <numeric>
#include <optional>
#include <span>
#include <vector>

namespace brivol {

/// Orders names as a dictionary does, ignoring case but not accents; the same on every computer's locale.
/// The database compares its name fields with this very function.
int compareNames(QStringView a, QStringView b);

/// What orders a name as compareNames() does: two keys compare as their names. A key costs about as much as
/// one comparison and a key comparison far less, so a sort of many names makes one key for each.
QCollatorSortKey nameKey(QStringView name);

/// The place of each of `count` things in the order of `compare(a, b)`, which gives a number below, at or
/// above 0 as `a` comes before, with or after `b`; from 0, and things that compare equal share one.
template <typename Compare>
std::vector<std::size_t> ranksBy(std::size_t count, Compare compare) {
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, [&](std::size_t a, std::size_t b) { return compare(a, b) < 0; });
    std::vector<std::size_t> ranks(count);
    std::size_t rank = 0;
    for (std::size_t index = 0; index < order.size(); ++index) {
        if (index > 0 && compare(order[index - 1], order[index]) != 0)
            ++rank;
        ranks[order[index]] = rank;
    }
    return ranks;
}

/// ranksBy() compareNames(). Thousands of names cost about as many comparisons, as each gets one sort key.
std::vector<std::size_t> nameRanks(std::span<const QString> names);

/// The spellings of names met, each numbered in the order first met, so that each is ranked once.
class Spellings {
public:
    /// The number of the spelling of `name`.
    std::size_t add(const QString& name) {
        const auto known = m_numbers.find(name);
        if (known != m_numbers.end())
            return *known;
        m_all.push_back(name);
        return m_numbers.insert(name, m_all.size() - 1).value();
    }
    /// Nothing for a spelling never added.
    std::optional<std::size_t> find(const QString& name) const {
        const auto known = m_numbers.find(name);
        return known == m_numbers.end() ? std::nullopt : std::optional(*known);
    }
    const std::vector<QString>& all() const { return m_all; }

private:
    QHash<QString, std::size_t> m_numbers;
    std::vector<QString> m_all;
};

inline bool sameName(QStringView a, QStringView b) {
    return compareNames(a, b) == 0;
}

/// For sorting names, and as the order of a map or a set of names.
struct NameLess {
    using is_transparent = void;
    bool operator()(QStringView a, QStringView b) const { return compareNames(a, b) < 0; }
};

} // namespace brivol
