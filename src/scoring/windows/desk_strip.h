#pragma once

#include <QFrame>

namespace brivol::scoring {

/// One of the desk's three panels. A click on its surface or its labels takes no focus.
///
/// Its controls and their layout go on surface(), which covers the panel's inside. The panels stand one above
/// another across the whole work area, whose layout takes from them only their height and their least width.
/// So a change that leaves those as they were, such as the next gymnast's name and scores, lays out the panel
/// alone, and the window around it is laid out again only when one of them changes.
class DeskStrip : public QFrame {
    Q_OBJECT

public:
    explicit DeskStrip(const QString& name);

    QWidget* surface() const { return m_surface; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent*) override { emit clicked(); }
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// What the layout around the panel takes from it.
    struct Hints {
        QSize minimum;
        int height = 0;
        int heightForWidth = -1; ///< At its present width, when its height depends on its width.

        bool operator==(const Hints&) const = default;
    };
    Hints hints() const;
    /// Has the layout around the panel take its hints again, when they differ from those it last took.
    void takeHints();

    QWidget* m_surface;
    Hints m_hints; ///< As the layout around the panel last took them.
};

} // namespace brivol::scoring
