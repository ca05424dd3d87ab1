#pragma once

#include "entries/dialog/lookups.h"
#include "entries/entry_editor.h"
#include "entries/windows/dialog/members_panel.h"
#include "ui/date_box.h"

class QCheckBox;
class QLabel;

namespace brivol::entries {

/// The boxes of one entry, an individual or a group. It checks the code and the name as they are left, and
/// stores nothing.
class EntryPage : public QWidget {
    Q_OBJECT

public:
    /// A box, and the field of `gim` that it holds.
    struct Typed {
        Field field;
        QWidget* box;
    };

    EntryPage(Workstation& station, EntryEditor& editor);

    /// Shows `entry`, and a group's members.
    void load(const Row& entry);
    /// Shows the boxes of a group, or those of an individual.
    void setGroup(bool group);
    void focusFirstBox();

    QString category() const { return m_category->text(); }
    /// The category has been changed, and its box not left yet.
    bool isTypingCategory() const { return category() != m_settledCategory; }
    /// The first of name, category and team that is empty, if any.
    QWidget* missingBox() const;
    /// What has been typed, in the order in which it goes into the entry.
    std::vector<Typed> values() const;
    MembersPanel& members() const { return *m_members; }

signals:
    void categoryTyped();
    /// Another category has been settled on, by leaving its box or through a code.
    void categoryChanged();
    /// Enter has been pressed in the last box.
    void finished();

protected:
    /// Gets the keys that the boxes leave.
    void keyPressEvent(QKeyEvent* event) override;

private:
    ui::LineEdit* makeCompletingBox(int index, int maxLength, Completion kind);
    void arrange();
    void focusAfter(const QWidget* box);
    void showPerson(const Row& person, const char* nameField, const char* institutionField);
    bool checkCode();
    bool checkName();
    bool settleCategory();

    Workstation& m_station;
    EntryEditor& m_editor;
    ui::LineEdit* m_code;
    ui::LineEdit* m_name;
    ui::DateBox* m_birthDate;
    MembersPanel* m_members;
    ui::LineEdit* m_category;
    ui::LineEdit* m_team;
    ui::LineEdit* m_institution;
    ui::LineEdit* m_federation;
    QCheckBox* m_ChEquip;
    QLabel* m_nameLabel;
    std::vector<QWidget*> m_individualOnly;

    bool m_group = false;
    RowKey m_key = 0;
    int m_ownCode = 0;
    int m_checkedCode = 0;
    QString m_checkedName;
    QString m_settledCategory;
};

} // namespace brivol::entries
