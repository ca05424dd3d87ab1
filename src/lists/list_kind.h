#pragma once

// The eight master lists of the general database, and how each is laid out on screen.

#include "common/language.h"

#include <QString>

#include <optional>
#include <span>
#include <vector>

namespace brivol::lists {

/// The list that the general lists window shows. The value is its stored number, `TipusLlistatGeneral`.
enum class ListKind {
    Gimnastes = 0,
    Clubs = 1,
    CategoriesGim = 2,
    Jutges = 3,
    Federacions = 4,
    CategoriesJut = 5,
    Entrenadors = 6,
    CategoriesEnt = 7,
};

/// In the order of the window's list buttons.
inline constexpr ListKind allListKinds[] = {
    ListKind::Gimnastes,     ListKind::Clubs,       ListKind::Jutges,        ListKind::Entrenadors,
    ListKind::CategoriesGim, ListKind::Federacions, ListKind::CategoriesJut, ListKind::CategoriesEnt};

/// People and clubs, edited through record cards; the others are lookup lists, edited in the grid.
bool isRecordList(ListKind kind);
/// Its rows carry the discipline flag `Rit`, and only this discipline's are listed.
bool hasDisciplineFlag(ListKind kind);

/// The table of a list, whose name column has the table's name but for the federations'.
QString tableOf(ListKind kind);
QString nameFieldOf(ListKind kind);

/// A caption made of catalogue texts joined by blanks; those marked lower are lower-cased.
struct Caption {
    struct Part {
        Text text;
        bool lower = false;
    };
    std::vector<Part> parts;

    QString in(Language language) const;
};

enum class ColumnLook { Plain, Check, Date, Flag, Button };

/// A column as the list shows it. Columns not listed are not shown; none of them is a picture.
struct ColumnLayout {
    QString field;
    Caption caption; ///< No parts for an empty caption.
    int twips = 1500;
    ColumnLook look = ColumnLook::Plain;
    bool centred = false;
    int maxLength = 0;    ///< 0 for the field's own limit.
    bool editable = true; ///< In the lookup lists; the record lists are never typed into.
};

/// The visible columns of a list, in their order on screen.
std::span<const ColumnLayout> columnsOf(ListKind kind);
/// The column that a list makes current when it is shown.
int firstColumnOf(ListKind kind);
/// In twips, when no height is stored for the list.
double defaultRowHeight(ListKind kind);

/// A way to order a record list: its caption and the field that sorts first; the name always sorts next.
struct OrderChoice {
    Caption caption;
    QString field;
};
/// None for a lookup list.
std::span<const OrderChoice> ordersOf(ListKind kind);

/// The field that a record list can be narrowed by (club, federation or judge category), and the text of
/// its "(All)" choice. Nothing for a lookup list.
std::optional<QString> selectionFieldOf(ListKind kind);
Text allChoiceOf(ListKind kind);

/// The window's title while the list is shown.
QString windowCaption(ListKind kind, Language language);
/// The orders of the fields that the substitution of values offers, in its order; none for a lookup list.
std::span<const OrderChoice> substitutionOrders(ListKind kind);
/// The plural that the enrolment and substitution commands name.
Text pluralOf(ListKind kind);

/// Which of the window's commands a list offers.
struct ListCommands {
    bool select = false; ///< Select and Remove selection: the pick-list mark.
    bool card = false;
    bool enrol = false;
    bool apparatus = false;
    bool groups = false;
    bool categoryControl = false;
    bool substitution = false;
};
ListCommands commandsOf(ListKind kind);

} // namespace brivol::lists
