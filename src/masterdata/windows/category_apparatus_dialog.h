#pragma once

#include "data/category_apparatus.h"
#include "ui/window.h"

namespace brivol::masterdata {

class CategoryApparatusTabs;

/// Asks for the apparatus of a category. It is left through OK, once both individuals and groups have one.
class CatConju : public ui::Window {
public:
    /// Stores the choice. A DatabaseError is reported, and the user may then try again or press Escape.
    using Store = std::function<void(const CategoryApparatus&)>;

    CatConju(ui::Desktop& desktop, const QString& Categoria, const CategoryApparatus& shown, Store store);

protected:
    bool mayClose() override { return m_triedToStore; }
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ControlValidar();
    bool hasTick(bool Conjunt) const;
    void explainMissingTick();
    void confirm();

    Store m_store;
    CategoryApparatusTabs* m_TbOpcions;
    QPushButton* m_BtAcord;
    bool m_triedToStore = false;
};

} // namespace brivol::masterdata
