#pragma once

#include "formats/format.h"
#include "ui/window.h"

namespace brivol::formats {

/// The printable millimetres of the chosen printer's page.
using PageSizes = std::function<QSizeF(Orientation)>;

/// What the print dialog tells the designer. It outlives the designer's windows.
struct DesignContext {
    ui::Desktop& desktop;
    Database& store;
    DocumentKind kind;
    Audience audience = Audience::Competition;
    QString listingName; ///< What captions call the kind, unless it is a classification.
    PageSizes printableSize;
};

/// A modal window of the designer. Enter moves on as Tab does, from any control but a button.
///
/// The constructors of these windows throw DatabaseError when the store cannot be read.
class DesignerWindow : public ui::Window {
    Q_OBJECT

protected:
    DesignerWindow(const DesignContext& context, const QString& name);

    Language language() const { return station().state().Idioma; }
    /// The kind of document, for a caption. See classificationName().
    QString kindName(bool adjectiveFirst) const;
    /// The title of the questions and refusals about formats.
    QString messageTitle() const;
    void refuse(const QString& reason) const;
    /// Asks whether to delete `what`, which is named after an article and a noun. No is the default.
    bool confirmDeletion(const QString& title, Text article, Text noun, const QString& what) const;
    /// The Close button, which Escape presses.
    QPushButton* makeCloseButton();

    void keyPressEvent(QKeyEvent* event) override;

    const DesignContext& m_context;
};

} // namespace brivol::formats
