#pragma once

#include <QComboBox>
#include <QStringList>

#include <array>
#include <vector>

namespace brivol::ui {

/// Makes `combo` a pick list of names beside their abbreviations: its drop-down shows both columns, the
/// abbreviations `twips[1]` wide, and the box shows the name alone.
void showTwoColumns(QComboBox& combo, const std::array<int, 2>& twips);
/// Widens a two-column drop-down to its columns' widths, and its names to the longest of `rows`, whatever
/// the box's width.
void fitDropDown(QComboBox& combo, const std::array<int, 2>& twips, const std::vector<QStringList>& rows);
/// Adds `rows`, a name and, in a two-column pick list, its abbreviation, drawn grey on white.
void fillPickList(QComboBox& combo, const std::vector<QStringList>& rows);
/// Shows the start of an editable box's text, which a choice or a long text leaves scrolled to its end.
void showStart(QComboBox& combo);

} // namespace brivol::ui
