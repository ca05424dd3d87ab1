// The scoreboard's keyboard, lists, paging, clocks and follow-up of the shared file.

#include "common/text.h"
#include "scoreboard/windows/list_grid.h"
#include "scoreboard/windows/panel.h"
#include "scoreboard/windows/panel_look.h"

#include <QKeyEvent>

namespace brivol::scoreboard {
namespace {

QColor warningColour(Warning warning, int normal) {
    switch (warning) {
    case Warning::Normal: return colourOf(normal);
    case Warning::Yellow: return QColor(255, 255, 0);
    case Warning::Orange: return QColor(255, 128, 0);
    case Warning::Red: return QColor(255, 0, 0);
    }
    return colourOf(normal);
}

void colour(QLabel& label, const QColor& colour) {
    if (label.palette().color(QPalette::WindowText) == colour)
        return;
    QPalette look = label.palette();
    look.setColor(QPalette::WindowText, colour);
    label.setPalette(look);
}

/// The pictures of the all-around and team lists.
enum class ListIcon { Individuals, Groups, Teams };

/// One dot for the individuals, two for the groups, a pyramid of six for the teams.
QImage listIcon(ListIcon icon) {
    constexpr int size = 384;
    QImage picture(size, size, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    const auto dot = [&](double x, double y, double radius) {
        painter.drawEllipse(QPointF(x * size, y * size), radius * size, radius * size);
    };
    switch (icon) {
    case ListIcon::Individuals: dot(0.5, 0.5, 0.3); break;
    case ListIcon::Groups:
        dot(0.28, 0.5, 0.2);
        dot(0.72, 0.5, 0.2);
        break;
    case ListIcon::Teams:
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column <= row; ++column)
                dot(0.5 + (column - row / 2.0) * 0.3, 0.2 + row * 0.3, 0.12);
        }
        break;
    }
    return picture;
}

} // namespace

void Panel::keyPressEvent(QKeyEvent* event) {
    if (event->isAutoRepeat())
        return;
    const int key = event->key();
    const bool control = event->modifiers() & Qt::ControlModifier;
    // Any key stops a video, as one typed over it does; any but Esc takes the pictures away. The Esc that
    // stops a video does nothing more, so that two more in a row are needed to close the scoreboard.
    if (playsVideo()) {
        player().stop();
        if (key == Qt::Key_Escape) {
            m_state.EscPremut = false;
            return;
        }
    }
    if (key != Qt::Key_Escape) {
        m_state.EscPremut = false;
        hideMediaPictures();
    }
    // Driven from the organizer, the hall's screen takes only what its commands send.
    if (m_state.SegonMonitor && !(key == Qt::Key_PageUp || key == Qt::Key_PageDown ||
                                  (key >= Qt::Key_F2 && key <= Qt::Key_F10) || key == Qt::Key_F12))
        return;
    // An apparatus terminal lists only the apparatus that it serves, and the others only while its organizer
    // offers the selection by criterion.
    if (m_state.TerminalAparell && ((key >= Qt::Key_F5 && key <= Qt::Key_F10 &&
                                     m_state.SenseAcces[*apparatusFromNumber(key - Qt::Key_F5 + 1)]) ||
                                    ((key == Qt::Key_F3 || key == Qt::Key_F4) && !m_state.OpcionsSeleccio)))
        return;
    if (m_help && m_help->isVisible()) {
        if (key == Qt::Key_Space)
            m_help->hide();
        return;
    }
    m_state.MarcarGimnasta = false;
    // Every key asks for the display again: a walk that found no served apparatus is tried anew.
    m_state.ModeNavegacio = NavigationMode::Show;
    const bool onScores = m_state.shown == Pane::PnLocal;
    const bool onList = m_state.shown == Pane::FrNotes;
    if (key >= Qt::Key_F3 && key <= Qt::Key_F10) {
        listKey(key - Qt::Key_F3 + 1, control);
    } else if (key == Qt::Key_Escape) {
        if (std::exchange(m_state.EscPremut, !m_state.EscPremut)) {
            emit closedByUser();
            close();
            return;
        }
    } else if (key == Qt::Key_F2) {
        // Back from a list, which hid the marks, the entry shown shows her marks again.
        showPane(Pane::PnLocal);
        stopPaging();
        showSheet();
    } else if (key == Qt::Key_F11) {
        showPane(Pane::PnVideo);
    } else if (key == Qt::Key_T && control) {
        startTraining();
    } else if (key == Qt::Key_PageDown) {
        if (onList)
            pageForward();
    } else if (key == Qt::Key_PageUp) {
        if (onList)
            pageBack();
    } else if (key == Qt::Key_Home || key == Qt::Key_End) {
        // With "(All)" chosen, also where it is the only choice, the list is shown again.
        if (onList) {
            chooseCategory(m_state.categoryIndex == 0 ? 0
                           : key == Qt::Key_Home      ? 1
                                                      : int(m_categories.size()) - 1);
            showCategoryTitle();
        }
    } else if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        // Also the keypad's digits, which type digits.
        if (onScores)
            typeDigit(QChar(key));
    } else if (key == Qt::Key_Backspace) {
        if (onScores)
            std::exchange(m_TxNumSelected, false) ? TxNum.clear() : TxNum.chop(1);
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if ((onScores || onList) && !TxNum.isEmpty()) {
            lookUpShown();
            if (onList)
                markFollowed();
        }
    } else if (key == Qt::Key_Plus || key == Qt::Key_Minus) {
        if (onScores) {
            m_state.ModeNavegacio = NavigationMode::Show;
            stepPassage(key == Qt::Key_Plus ? Direction::Next : Direction::Previous);
        }
    } else if (key == Qt::Key_Slash) {
        if (onScores)
            nextApparatus();
    } else if (key == Qt::Key_Less || key == Qt::Key_Greater) {
        if (onList && m_state.categoryIndex != 0) {
            m_state.MostrarCategoria = !m_state.MostrarCategoria;
            if (m_state.MostrarCategoria)
                showCategoryTitle();
            else
                m_labels["LbCate"]->clear();
        }
    } else if (key == Qt::Key_masculine || key == Qt::Key_ordfeminine) {
        m_switches.EsLlistatConjuntPanel = !m_switches.EsLlistatConjuntPanel;
        if (onList)
            buildList();
    } else if (key == Qt::Key_Alt) {
        m_switches.ModePodi = !m_switches.ModePodi;
        if (onList)
            buildList();
    } else if (key == Qt::Key_F1) {
        // The key help: see scoreboard/windows/help.cpp.
        showHelp();
    } else if (key == Qt::Key_F12) {
        openLayoutEditor();
    } else if (key >= Qt::Key_A && key <= Qt::Key_Z && !control) {
        BUSCARRECURS(QString(QChar(key)));
    }
    // The training countdown runs on while its digits stand, those of a hidden pane too: only once a list
    // has hidden them does any key but Ctrl+T stop it.
    if ((key != Qt::Key_T || !control) && m_labels["LbEnt(1)"]->isHidden())
        emit trainingWanted(false);
    emit shown();
}

void Panel::typeDigit(QChar digit) {
    if (std::exchange(m_TxNumSelected, false))
        TxNum.clear();
    if (TxNum.size() < 4)
        TxNum += digit;
}

void Panel::nextApparatus() {
    if (!m_sheets || m_sheets->sheets.empty())
        return;
    m_sheets->current = (m_sheets->current + 1) % int(m_sheets->sheets.size());
    NavigationMode mode = NavigationMode::NextApparatus;
    m_sheets->current = walkServed(m_sheets->sheets, m_sheets->current, m_state.SenseAcces, mode);
    m_station.state().OrdrePasActual = m_sheets->sheets.at(m_sheets->current).valueOrNull("OrdrePas").toInt();
    showSheet();
}

void Panel::stepPassage(Direction direction) {
    m_state.SentitOrdrePas = direction;
    const Row* shown = m_sheets ? &m_sheets->sheets.at(m_sheets->current) : nullptr;
    const int from = shown ? (*shown)["OrdrePas"].toInt() : m_station.state().OrdrePasActual;
    const std::optional<RowKey> sheet = shown ? std::optional((*shown)["RowKey"].toInt64()) : std::nullopt;
    Workstation::attemptQuietly([&] {
        const std::optional<Row> next =
            scoreboard::stepPassage(m_station.competition(), from, sheet, direction, m_state.SenseAcces);
        if (!next)
            return;
        TxNum = (*next)["Num"].toText();
        BtNumTag = (*next)["Aparell"].toInt();
        m_station.state().OrdrePasActual = (*next)["OrdrePas"].toInt();
        lookUpShown();
    });
}

void Panel::listKey(int listButton, bool paging) {
    m_state.listButton = listButton;
    for (const char* mark :
         {"LbExe", "LbJut", "LbEle", "LbPenal", "LbPunts", "LbRan", "LbSalt", "LbEnt(0)", "LbEnt(1)"})
        m_labels[mark]->hide();
    showPane(Pane::FrNotes);
    if (paging) {
        m_state.PaginacioActiva = true;
        m_TmAuto.start(m_state.IntervalPaginacio);
        showCategoryTitle();
    } else {
        stopPaging();
    }
    buildList();
}

bool Panel::showsRotation() const {
    return m_state.listButton != int(ListKind::AllAround) && m_state.listButton != int(ListKind::Teams) &&
           m_switches.rotation().has_value();
}

void Panel::buildList() {
    const std::optional<Round> round = m_switches.rotation();
    const bool rotation = showsRotation();
    if (m_state.listButton == 0 && !rotation)
        return;
    const std::optional<QString> category =
        m_state.categoryIndex > 0 ? std::optional(m_categories.value(m_state.categoryIndex)) : std::nullopt;
    std::vector<ListRow> rows;
    const bool teams = m_state.listButton == int(ListKind::Teams);
    const bool federations = m_llistats.isVisible(lists::Fed);
    const std::optional<Apparatus> apparatus = apparatusOfListButton(m_state.listButton);
    if (!Workstation::attemptQuietly([&] {
            if (!rotation)
                rows = readList(m_station, {.listButton = m_state.listButton,
                                            .Conjunt = m_switches.EsLlistatConjuntPanel && !teams,
                                            .category = category,
                                            .ModePodi = m_switches.ModePodi,
                                            .MostrarFederacio = federations});
            else if (apparatus)
                rows = readRotationList(m_station.competition(), *apparatus, round->subdivision,
                                        round->rotation, federations);
        }))
        return;

    // The grid: its place and font from row Llistat, its size from Llistat2, its columns from the shares.
    QLabel& title = *m_labels["TxCompe"];
    const bool podium = m_switches.ModePodi && !rotation;
    // Whether any row has a flag to show: each federation is looked up once.
    bool flagsFound = false;
    if (m_llistats.isVisible(lists::Flags) && m_pictures.hasFlags()) {
        QSet<QString> looked;
        for (const ListRow& row : rows) {
            if (row.Fed.isEmpty() || looked.contains(row.Fed))
                continue;
            looked.insert(row.Fed);
            if ((flagsFound = !m_pictures.BUSCARBANDERES(row.Fed).isNull()))
                break;
        }
    }
    const ListFit fit = placeList(podium ? title.height() + pixels(100) : 0, teams, flagsFound);
    if (podium) {
        // The title over the list, as wide as it, and the list below it.
        title.setText(m_station.state().TitolCompeticio);
        title.setGeometry(m_SgClas->x(), m_listAt.y(), fit.width, title.height());
        title.show();
    } else {
        title.hide();
    }
    m_pager = Pager(int(rows.size()), m_FilesPagina);
    m_SgClas->setRows(std::move(rows));
    m_SgClas->setVisible(!m_SgClas->rows().empty() || podium);

    // A running order is of groups when it has no individual.
    const bool groups =
        rotation ? !m_SgClas->rows().empty() && std::ranges::all_of(m_SgClas->rows(), &ListRow::Conjunt)
                 : m_switches.EsLlistatConjuntPanel;
    showListPictures(teams, groups, category);
    if (rotation) {
        const RoundCaptions captions =
            roundCaptions(m_station.state().Idioma, round->subdivision, round->rotation, true);
        setText(*m_labels["LbSub"], captions.LbSub);
        setText(*m_labels["LbRot"], captions.LbRot.value_or(QString()));
        m_labels["LbCate"]->hide();
        return;
    }
    m_labels["LbCate"]->setVisible(m_llistats.isVisible(lists::Cate, true));
    if (podium) {
        m_labels["LbSub"]->clear();
        m_labels["LbRot"]->clear();
    } else {
        showRoundCaptions();
    }
    showCategoryTitle();
}

/// The grid's size from row Llistat2 and its columns from the shares of the width. The flag cell takes its
/// room from the club's column, or in the list of teams from the club's name.
ListFit Panel::placeList(int titleHeight, bool teams, bool flagsFound) {
    const int left = m_listAt.x();
    const int top = m_listAt.y() + titleHeight;
    // On the podium the title takes its height from the list's.
    LayoutRow body = m_llistats[lists::Llistat2];
    if (body.Left && titleHeight > 0)
        body.Left = *body.Left - (titleHeight - pixels(100)) * 15;
    ListFit fit = fitList(body, {.left = left,
                                 .top = top,
                                 .paneWidth = m_FrNotes->width(),
                                 .paneHeight = m_FrNotes->height(),
                                 .minRowHeight = QFontMetrics(m_listFont).height(),
                                 .centred = m_state.CentrarLlistes});
    m_FilesPagina = fit.FilesPagina;
    // A running order stands centred on the pane.
    const int shift = showsRotation() ? std::max(0, m_FrNotes->width() - fit.width) / 2 : 0;
    m_SgClas->setGeometry(left + shift, top, fit.width, fit.height);
    const LayoutRow& flags = m_llistats[lists::Flags];
    const QSize flag(flags.Top ? pixels(*flags.Top) : m_SgClas->flagSize().width(),
                     flags.Left ? pixels(*flags.Left) : m_SgClas->flagSize().height());
    m_SgClas->setLook(m_listFont, m_listText, m_FrNotes->palette().color(QPalette::Window), fit.rowHeight,
                      flag);
    const auto share = [&](const char* key, int fallback) {
        return fit.width * std::clamp(m_llistats[key].Left.value_or(fallback), 0, 100) / 100;
    };
    const bool showFlags = m_llistats.isVisible(lists::Flags);
    const auto flagOf = [&](int room) { return showFlags ? std::min(flag.width(), room) : 0; };
    // Where no row has a flag to show, its room goes to the names.
    const auto unused = [&](int room) { return flagsFound ? 0 : flagOf(room); };
    using enum ListGrid::Cell;
    using Column = ListGrid::Column;
    if (showsRotation()) {
        const int side = share(lists::EquI, 24);
        m_SgClas->setColumns({Column{Side, side - flagOf(side)}, Column{Flag, flagOf(side) - unused(side)},
                              Column{Name, fit.width - side + unused(side)}});
    } else if (teams) {
        const int club = share(lists::NomE, 65);
        m_SgClas->setColumns({Column{Rank, share(lists::RanE, 15), Qt::AlignRight},
                              Column{Flag, flagOf(club) - unused(club)},
                              Column{Name, club - flagOf(club) + unused(club)},
                              Column{Score, share(lists::TotE, 20), Qt::AlignRight}});
    } else {
        const int side = share(lists::EquI, 24);
        m_SgClas->setColumns({Column{Rank, share(lists::RanI, 15), Qt::AlignRight},
                              Column{Name, share(lists::NomI, 40) + unused(side)},
                              Column{Side, side - flagOf(side)}, Column{Flag, flagOf(side) - unused(side)},
                              Column{Score, share(lists::TotI, 21), Qt::AlignRight}});
    }
    return fit;
}

/// The pictures above a list: that of its kind for the all-around and the teams; the apparatus for an
/// apparatus list, with the digits and the second apparatus for the groups of a category that has them.
void Panel::showListPictures(bool teams, bool groups, const std::optional<QString>& category) {
    QLabel* pictures[] = {m_labels["LbClassi"], m_labels["ImClassi"], m_labels["LbClassi2"],
                          m_labels["ImClassi2"]};
    const LayoutRow& box = m_llistats[lists::Aparell];
    const std::optional<Apparatus> apparatus = apparatusOfListButton(m_state.listButton);
    if (!apparatus) {
        showPictures(pictures, box, {});
        const ListIcon icon = teams ? ListIcon::Teams : groups ? ListIcon::Groups : ListIcon::Individuals;
        QPixmap& drawn = m_listIcons[int(icon)];
        if (drawn.isNull())
            drawn = QPixmap::fromImage(listIcon(icon));
        pictures[1]->setScaledContents(true);
        pictures[1]->setText({});
        pictures[1]->setPixmap(drawn);
        pictures[1]->setVisible(box.Visible.value_or(true));
        return;
    }
    std::optional<int> composition;
    if (groups && category)
        Workstation::attemptQuietly(
            [&] { composition = groupComposition(m_station.competition(), *category, *apparatus); });
    showPictures(pictures, box, apparatusSlots(*apparatus, composition));
}

/// The round of the sheet shown, or the final's captions once nothing is pending.
void Panel::showRoundCaptions() {
    Workstation::attemptQuietly([&] {
        Database& competition = m_station.competition();
        const std::optional<Row> shown =
            m_sheets ? std::optional(m_sheets->sheets.at(m_sheets->current)) : std::nullopt;
        const bool pending = m_pending.read(competition);
        const RoundCaptions captions =
            roundCaptions(m_station.state().Idioma, shown ? (*shown)["Subdivisio"].toInt() : 0,
                          shown ? (*shown)["Rotacio"].toInt() : 0, pending);
        setText(*m_labels["LbSub"], captions.LbSub);
        if (captions.LbRot)
            setText(*m_labels["LbRot"], *captions.LbRot);
    });
}

void Panel::showCategoryTitle() {
    if (!m_state.MostrarCategoria)
        return;
    QLabel& title = *m_labels["LbCate"];
    title.setText(m_state.categoryIndex > 0 ? m_categories.value(m_state.categoryIndex) : QString());
    title.adjustSize();
}

void Panel::pageForward() {
    if (m_pager.forward()) {
        m_SgClas->setTop(m_pager.top());
        return;
    }
    // A running order pages, but stays on its round.
    if (showsRotation())
        return;
    if (m_state.PassarCategoria && m_state.categoryIndex > 0) {
        nextCategoryWithResults(1);
    } else if (!m_state.PassarCategoria) {
        m_pager.toFirst();
        m_SgClas->setTop(0);
    }
}

void Panel::pageBack() {
    if (m_state.PassarCategoria && !showsRotation() && m_pager.top() == 0 && m_state.categoryIndex > 1) {
        chooseCategory(m_state.categoryIndex - 1);
        showCategoryTitle();
        return;
    }
    m_pager.back();
    m_SgClas->setTop(m_pager.top());
}

void Panel::nextCategoryWithResults(int step) {
    const int count = int(m_categories.size()) - 1;
    int index = m_state.categoryIndex;
    for (int tries = 0; tries < count; ++tries) {
        index = index + step > count ? 1 : index + step;
        bool found = false;
        Workstation::attemptQuietly(
            [&] { found = hasResults(m_station.competition(), m_state.listButton, m_categories.at(index)); });
        if (found) {
            chooseCategory(index);
            showCategoryTitle();
            return;
        }
    }
}

void Panel::markFollowed() {
    m_state.MarcarGimnasta = true;
    const std::vector<ListRow>& rows = m_SgClas->rows();
    const bool teams = m_state.listButton == int(ListKind::Teams);
    const auto found = std::ranges::find_if(rows, [&](const ListRow& row) {
        return teams ? row.name == m_state.ClubGimnasta : row.Dorsal == m_state.NumGimnasta;
    });
    if (found == rows.end()) {
        m_state.MarcarGimnasta = false;
        m_SgClas->setMarked(-1);
        m_pager.toFirst();
    } else {
        const int row = int(found - rows.begin());
        m_SgClas->setMarked(row);
        m_pager.showRow(row);
    }
    m_SgClas->setTop(m_pager.top());
}

void Panel::pagingTick() {
    if (!m_state.PaginacioActiva || m_state.shown != Pane::FrNotes || showsRotation())
        return;
    pageForward();
    emit shown();
}

void Panel::startTraining() {
    showPane(Pane::PnCrono);
    stopPaging();
    QLabel& picture = *m_labels["ImCrono"];
    std::optional<Apparatus> apparatus = apparatusOfListButton(m_state.listButton);
    if (std::ranges::any_of(m_state.SenseAcces, std::identity())) {
        for (const Apparatus each : allApparatus) {
            if (!m_state.SenseAcces[each])
                apparatus = each;
        }
    }
    picture.setScaledContents(true);
    picture.setPixmap(apparatus ? QPixmap::fromImage(m_pictures.apparatus(*apparatus)) : QPixmap());
    emit trainingWanted(true);
}

void Panel::showClocks(const ClockFace& face) {
    const int goNormal = m_notes[notes::Time1].CFont.value_or(0xFFFFFF);
    setText(*m_labels["LbTime2(0)"], face.goTens);
    setText(*m_labels["LbTime2(1)"], face.goUnits);
    for (const char* digit : {"LbTime2(0)", "LbTime2(1)"})
        colour(*m_labels[digit], warningColour(face.goWarning, goNormal));
    setText(*m_labels["LbTime(0)"], face.minutes);
    setText(*m_labels["LbTime(1)"], ":");
    setText(*m_labels["LbTime(2)"], face.tens);
    setText(*m_labels["LbTime(3)"], face.units);

    // Two training digits stand side by side, one stands centred.
    const int normal = m_crono[clock::Crono].CFont.value_or(0xFFFFFF);
    QLabel& tens = *m_labels["LbEnt(0)"];
    QLabel& units = *m_labels["LbEnt(1)"];
    setText(tens, face.trainingTens);
    setText(units, face.trainingUnits);
    const int cell = tens.fontMetrics().horizontalAdvance(u'0') + 8;
    const int unitsAt = face.trainingTens.isEmpty() ? tens.x() + cell / 2 : tens.x() + cell;
    if (units.x() != unitsAt)
        units.move(unitsAt, tens.y());
    tens.setVisible(!face.trainingTens.isEmpty());
    units.show();
    for (QLabel* digit : {&tens, &units})
        colour(*digit, warningColour(face.trainingWarning, normal));
}

void Panel::showGo(Word word) {
    QLabel& picture = *m_labels["ImGo"];
    const auto clocks = [&](const char* prefix, int count, bool shown) {
        for (int digit = 0; digit < count; ++digit)
            m_labels[QString("%1(%2)").arg(prefix).arg(digit)]->setVisible(shown);
    };
    clocks("LbTime", 4, false);
    clocks("LbTime2", 2, false);
    if (word == Word::Black) {
        picture.clear();
        picture.hide();
        return;
    }
    const bool go = word != Word::Stop;
    const QImage image = m_pictures.file(go ? "Go.jpg" : "Stop.jpg");
    if (image.isNull()) {
        // Without the program folder's picture, a disc of the signal's colour.
        QImage disc(200, 200, QImage::Format_ARGB32);
        disc.fill(Qt::transparent);
        QPainter painter(&disc);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(go ? QColor(0, 170, 0) : QColor(200, 0, 0));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(disc.rect().adjusted(10, 10, -10, -10));
        painter.end();
        picture.setScaledContents(false);
        picture.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        picture.setPixmap(QPixmap::fromImage(disc.scaledToHeight(std::max(1, picture.height()))));
    } else {
        picture.setScaledContents(true);
        picture.setPixmap(QPixmap::fromImage(image));
    }
    picture.show();
    if (word == Word::Go) {
        setText(*m_labels["LbTime2(0)"], "");
        setText(*m_labels["LbTime2(1)"], "0");
        clocks("LbTime2", 2, m_notes.isVisible(notes::Time1, true));
    } else if (word == Word::GoExercici && m_notes.isVisible(notes::Time2, true)) {
        for (const char* digit : {"LbTime(0)", "LbTime(2)", "LbTime(3)"})
            setText(*m_labels[digit], "0");
        setText(*m_labels["LbTime(1)"], ":");
        clocks("LbTime", 4, true);
    }
}

void Panel::followFile(int period) {
    m_followUp.emplace(m_station.state().NomBaseDades);
    Workstation::attemptQuietly([&] { m_followUp->CREARMATRIUACTUALITZAR(m_station.competition()); });
    m_Timer.start(std::max(1, period) * 1000);
}

void Panel::followUpTick() {
    if (!m_followUp || !m_followUp->isDue())
        return;
    Workstation::attemptQuietly([&] {
        if (const std::optional<scoring::Exercise> validated =
                m_followUp->nextValidated(m_station.competition())) {
            stopPaging();
            TxNum = QString::number(validated->Num);
            BtNumTag = int(validated->Aparell);
            // A read that failed, because another computer holds the file or a share lost a lock or a page,
            // leaves the score awaited, to be shown at a later tick: passed over now, it would never be.
            if (lookUpShown())
                return;
            m_followUp->remove(*validated);
            if (m_state.shown == Pane::FrNotes) {
                // The list follows her into her category, unless it lists them all.
                const int hers = int(m_categories.indexOf(m_state.CategoriaGimnasta));
                if (m_state.categoryIndex != 0 && hers > 0 && hers != m_state.categoryIndex)
                    chooseCategory(hers);
                else
                    buildList();
                markFollowed();
            }
            emit shown();
        }
    });
}

} // namespace brivol::scoreboard
