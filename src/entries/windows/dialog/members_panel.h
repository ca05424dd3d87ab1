#pragma once

#include "data/workstation.h"
#include "entries/dialog/group_members.h"
#include "ui/grid/grid.h"

namespace brivol::entries {

/// The members of a group, typed by name or by code. It stores nothing.
class MembersPanel : public QWidget {
public:
    explicit MembersPanel(Workstation& station);

    void load(std::vector<Member> members);
    /// Ends the typing, and gives the members if they are no longer those loaded.
    std::optional<std::vector<Member>> changedMembers();

private:
    bool onKey(const QKeyEvent& key);
    void fillFromCode();
    void addMember();
    void deleteMembers();
    bool hasName() const;

    Workstation& m_station;
    ui::Grid* m_SgConju;
    std::vector<Member> m_loaded;
};

} // namespace brivol::entries
