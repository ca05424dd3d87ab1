#pragma once

#include "importing/mapping.h"
#include "ui/window.h"

#include <array>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;

namespace brivol::importing {

/// The import of gymnasts into the open competition: a source file chosen with Examine, one of its tables,
/// and the column that feeds each of the ten fields of an entry; Import runs the import over its rows.
/// The last folder, table and mapping are remembered in the settings. Modal: `Importar(desktop).exec()`.
/// `entriesImported` is emitted after a run that has written the entries and renumbered them.
class Importar : public ui::Window {
    Q_OBJECT

public:
    /// `reader` is the Access reader program.
    explicit Importar(ui::Desktop& desktop, QString reader = readerBesideProgram());

    /// The name format that the next run composes names with, as last read.
    const QStringList& nameFormat() const { return m_nameFormat; }

signals:
    void entriesImported();

protected:
    void activated() override;
    bool mayClose() override;

private:
    void setCaptions();
    void readNameFormat();
    void reset();
    void examine();
    void openChosenSource(const QString& path);
    void chooseTable(int position);
    void dropTable(int position);
    void showChoices(const FieldChoices& choices);
    void runImport();
    void focusAfterRun();
    void report(const SourceError& error);
    SourceReading reading() const;

    QString m_reader;
    QString m_folder;
    QString m_path; ///< The source file's, as shown; empty while there is none.
    std::optional<Source> m_source;
    FieldChoices m_choices;
    QStringList m_nameFormat;

    QLabel* LbFitxer;
    QLabel* LbTaula;
    QComboBox* CbTaula;
    std::array<QLabel*, fieldCount> LbCamp{};
    std::array<QComboBox*, fieldCount> CbCamp{};
    QLabel* Label1;
    QPushButton* BtImportar;
    QPushButton* BtOpcions;
    QPushButton* BtExaminar;
    QPushButton* BtSortir;
};

} // namespace brivol::importing
