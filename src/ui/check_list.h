#pragma once

#include "common/language.h"

#include <QListWidget>

class QPushButton;

namespace brivol::ui {

/// A list with a check box on each line. Enter turns over the current one.
class CheckList : public QListWidget {
    Q_OBJECT

public:
    explicit CheckList(const QString& name);

    /// `key` tells what the line stands for.
    void addLine(const QString& text, bool ticked, qint64 key = 0);
    bool isTicked(int row) const;
    std::vector<qint64> tickedKeys() const;
    /// Also makes the first line current, unless the list keeps its current line.
    void tickAll(bool ticked);
    void keepCurrentLine() { m_keepsCurrentLine = true; }

    /// A button that unticks and ticks every line by turns, and says which comes next. Its first press
    /// ticks them if they have been `cleared`.
    QPushButton* makeSelectionButton(const QString& name, Language language, bool cleared = false);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setTicked(int row, bool ticked);

    bool m_keepsCurrentLine = false;
};

} // namespace brivol::ui
