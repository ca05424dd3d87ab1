#pragma once

#include "data/workstation.h"
#include "scoring/windows/desk_boxes.h"
#include "scoring/windows/desk_strip.h"

namespace brivol::scoring {

/// `PnLocal`: the number box, and who is on the desk with what apparatus and score.
class DeskHeader : public DeskStrip {
    Q_OBJECT

public:
    explicit DeskHeader(Workstation& station);

    DeskBox& TxNum() const { return *m_TxNum; }
    /// Nothing while the box is empty.
    std::optional<int> number() const;
    void setNumber(std::optional<int> number);

    /// Shows `entry` with her score on `apparatus`, or without one with her total. `composition` tells who of
    /// a group holds what (CategoryApparatus::groups).
    void showEntry(const Row& entry, std::optional<Apparatus> apparatus, std::optional<int> composition);
    void clear();
    /// "12   Ana Puig"
    QString heading() const;
    bool showsScore() const;

signals:
    /// The load button has been clicked.
    void loadRequested();

private:
    void BuscarImatgeImApa(std::optional<Apparatus> apparatus, std::optional<int> composition);
    void showPicture(QLabel& label, std::optional<Apparatus> apparatus);

    PerApparatus<QPixmap> m_pictures; ///< Each drawn when it is first shown.
    DeskBox* m_TxNum;
    QLabel* m_LbNom;
    QLabel* m_LbPunts;
    QLabel* m_LbApa;
    QLabel* m_ImApa2;
    QLabel* m_LbApa2;
    QLabel* m_ImApa;
};

} // namespace brivol::scoring
