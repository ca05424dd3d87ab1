#pragma once

// The designer never shows a field code, only its label. The catalogue says which labels a table offers, and
// turns a label back into its code.

#include "formats/format.h"
#include "formats/phrase.h"

namespace brivol::formats {

/// The table being edited, and whether the open file is a consultation.
struct FieldContext {
    DocumentKind kind;
    Section section;
    bool consultation = false;
};

struct FieldEntry {
    QString code;
    Phrase label;
};
using FieldEntries = std::vector<FieldEntry>;

/// Every entry that exists in a context, offered or not, in the order in which a label is looked up.
/// A code may come several times, under different labels.
FieldEntries ValorsVariables(const FieldContext& context);

/// What a new element can be, in the order of the editor's list: a fixed text, the logo (on the page only), a
/// line, a box, a picture file, and then the values that the table's documents print.
FieldEntries offeredFields(const FieldContext& context);

/// The labels of offeredFields().
QStringList OmplirCbTipus(const FieldContext& context, Language language);

/// The code of the entry that has exactly that label, blanks and capitals included; else `storedCode`.
QString codeOfLabel(const FieldContext& context, Language language, const QString& label,
                    const QString& storedCode = {});

/// Whether `label` is that of a value which the sub-row of a team's or judges' body repeats.
bool isGroupedLabel(const QString& label, Language language);

/// What an element stores for the label chosen, besides that label as its `Tipus`.
struct ChosenField {
    QString NomCamp; ///< The codeOfLabel().
    QString Titol;   ///< The typed text of a fixed text, the file name of a picture, else the label.

    bool operator==(const ChosenField&) const = default;
};

/// Nothing for a picture file whose `pictureName` is empty: there is then nothing to store.
std::optional<ChosenField> AssignarCampsALesVariables(const FieldContext& context, Language language,
                                                      const QString& label, const QString& typedText,
                                                      const QString& pictureName,
                                                      const QString& storedCode = {});

} // namespace brivol::formats
