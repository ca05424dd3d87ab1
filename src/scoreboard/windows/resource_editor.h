#pragma once

#include "scoreboard/resources.h"
#include "ui/window.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace brivol::scoreboard {

/// `PanelRecurs2`: creates one media resource, or changes the file, key, link and full-screen switch of one.
/// A saved resource keeps its name and its kind. It closes once the store holds what it shows; a save that
/// fails is reported and leaves it open with what was typed.
class PanelRecurs2 : public ui::Window {
    Q_OBJECT

public:
    /// A new resource when `existing` is nothing. `listed` are the names already in the store, whose
    /// category keys are not offered again.
    PanelRecurs2(ui::Desktop& desktop, std::optional<Resource> existing, const QStringList& listed);

    /// The resource as stored, once OK has saved it.
    const std::optional<Resource>& saved() const { return m_saved; }

private:
    void OmplirLlistesRecurs(const QStringList& listed);
    void typeChosen();
    bool browse();
    void BtTancar();
    /// The kind that the type choice stands for.
    QString chosenKind() const;
    bool isCategoryKey() const;

    std::optional<Resource> m_existing;
    std::optional<Resource> m_saved;
    QComboBox* m_type;
    QLineEdit* m_name;
    QLabel* m_LbDirec;
    QPushButton* m_browse;
    QComboBox* m_key;
    QComboBox* m_link;
    QCheckBox* m_ChComplert;
    QPushButton* m_BtTancar;
};

/// The entries of the link choice: "(None)", the eight classification links, then the pictures' names.
QStringList linkChoices(const Workstation& station, const std::vector<Resource>& resources);

} // namespace brivol::scoreboard
