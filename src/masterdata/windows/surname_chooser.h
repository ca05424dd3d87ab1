#pragma once

#include "ui/window.h"

class QComboBox;

namespace brivol::masterdata {

/// Asks which of several texts is a person's first, or second, surname. It can only be left through OK.
class BuscarCog : public ui::Window {
public:
    BuscarCog(ui::Desktop& desktop, bool PrimerCognom, const QStringList& OpcionsCognom);

    /// Always one of the candidates.
    QString CognomTriat() const;

protected:
    void activated() override;
    bool mayClose() override { return m_answered; }

private:
    QComboBox* m_CbBuscar;
    bool m_answered = false;
};

} // namespace brivol::masterdata
