// The scoreboard window: its panes, their layout from the store, the mailbox and the look-ups.

#include "scoreboard/windows/panel.h"

#include "common/text.h"
#include "data/category_apparatus.h"
#include "data/organizer_options.h"
#include "scoreboard/windows/list_grid.h"
#include "scoreboard/windows/panel_look.h"
#include "scoring/acceptance.h"
#include "scoring/live_list.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QWindow>

namespace brivol::scoreboard {
namespace {

constexpr int darkBlue = 4194304;

void setBackground(QWidget& widget, int stored) {
    widget.setAutoFillBackground(true);
    QPalette look = widget.palette();
    look.setColor(QPalette::Window, colourOf(stored));
    widget.setPalette(look);
}

/// The font that a row asks for; a face that this desktop lacks is found by its fallbacks.
QFont fontOf(const LayoutRow& row, const QFont& current) {
    QFont font = current;
    if (row.Font)
        font.setFamily(row.Font->isEmpty() ? QStringLiteral("Arial") : *row.Font);
    if (row.Tamany)
        font.setPointSize(std::clamp(*row.Tamany, 1, 1000));
    if (row.Bold)
        font.setBold(*row.Bold);
    if (row.Italic)
        font.setItalic(*row.Italic);
    if (row.Under)
        font.setUnderline(*row.Under);
    return font;
}

/// A label that sizes itself to its text, placed by its left edge or, for the marks, by its right edge.
QLabel* newLabel(QWidget* pane, const QString& name, bool rightAligned = false) {
    auto* label = new QLabel(pane);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAutoFillBackground(true);
    label->setProperty("rightAligned", rightAligned);
    label->hide();
    return label;
}

/// The apply routine of all three panes: what the row has, and only that, changes the control.
void placeText(QLabel& label, const LayoutRow& row) {
    label.setFont(fontOf(row, label.font()));
    QPalette look = label.palette();
    if (row.CFons)
        look.setColor(QPalette::Window, colourOf(*row.CFons));
    if (row.CFont)
        look.setColor(QPalette::WindowText, colourOf(*row.CFont));
    label.setPalette(look);
    if (label.property("rightAligned").toBool()) {
        if (row.Left)
            label.setProperty("rightEdge", pixels(*row.Left));
        label.move(label.x(), row.Top ? pixels(*row.Top) : label.y());
    } else {
        label.move(row.Left ? pixels(*row.Left) : label.x(), row.Top ? pixels(*row.Top) : label.y());
    }
    fit(label);
}

void placePicture(QWidget& picture, const LayoutRow& row) {
    picture.setGeometry(row.Left ? pixels(*row.Left) : picture.x(), row.Top ? pixels(*row.Top) : picture.y(),
                        row.Llarg ? std::max(1, pixels(*row.Llarg)) : picture.width(),
                        row.Tamany ? std::max(1, pixels(*row.Tamany)) : picture.height());
}

/// A line row: the line itself, from `Left` to `Llarg` or the pane's width, and the pane's background.
void placeLine(QWidget& pane, QWidget& line, const LayoutRow& row) {
    if (row.CFons)
        setBackground(pane, *row.CFons);
    const int left = row.Left ? pixels(*row.Left) : 0;
    const int right = row.Llarg.value_or(0) > 0 ? pixels(*row.Llarg) : pane.width();
    line.setGeometry(left, row.Top ? pixels(*row.Top) : line.y(), std::max(1, right - left), 2);
    if (row.CFont)
        setBackground(line, *row.CFont);
    if (row.Visible)
        line.setVisible(*row.Visible);
}

void setPicture(QLabel& label, const QImage& image) {
    label.setScaledContents(true);
    label.setPixmap(QPixmap::fromImage(image));
}

} // namespace

void Panel::showPictures(std::span<QLabel* const> pictures, const LayoutRow& box,
                         const std::vector<PictureSlot>& placed) {
    for (QLabel* picture : pictures) {
        placePicture(*picture, box);
        picture->hide();
    }
    const int step = pictures[1]->width();
    for (const PictureSlot& slot : placed) {
        // The first digit stands before the apparatus, the second before the second apparatus.
        QLabel& picture = *pictures[slot.ofBox ? 1 : slot.apparatus ? 3 : slot.digit == 2 ? 2 : 0];
        picture.move(picture.x() + slot.column * step, picture.y());
        if (slot.apparatus) {
            picture.setText({});
            setPicture(picture, m_pictures.apparatus(*slot.apparatus));
        } else {
            picture.setPixmap({});
            picture.setText(QString::number(slot.digit));
            picture.setAlignment(Qt::AlignCenter);
            QFont font = picture.font();
            font.setPixelSize(std::max(8, picture.height() * 2 / 3));
            font.setBold(true);
            picture.setFont(font);
            picture.setStyleSheet("color: white");
        }
        picture.setVisible(!slot.ofBox || box.Visible.value_or(true));
    }
}

QColor colourOf(int stored) {
    return QColor(stored & 0xFF, stored >> 8 & 0xFF, stored >> 16 & 0xFF);
}

void fit(QLabel& label) {
    label.adjustSize();
    // A clock's cell keeps its width, whatever its digit or colon.
    if (const int cell = label.property("cellWidth").toInt(); cell > 0)
        label.resize(cell, label.height());
    if (label.property("rightAligned").toBool())
        label.move(label.property("rightEdge").toInt() - label.width(), label.y());
}

void setText(QLabel& label, const QString& text) {
    if (label.text() == text)
        return;
    label.setText(text);
    fit(label);
}

Panel::Panel(Workstation& station, Clocks& clocks, ListSwitches& switches, formats::Pictures& pictures,
             QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_station(station), m_clocks(clocks),
      m_switches(switches), m_pictures(pictures) {
    setObjectName("Panel");
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    setBackground(*this, 0);
    build();
    readSettings();
    fillCategories();
    applyLayouts();
    connect(&m_Timer, &QTimer::timeout, this, &Panel::followUpTick);
    connect(&m_TmAuto, &QTimer::timeout, this, &Panel::pagingTick);
}

Panel::~Panel() = default;

void Panel::build() {
    m_panes = new QStackedWidget(this);
    for (auto [pane, name] : {std::pair{&m_PnLocal, "PnLocal"},
                              {&m_FrNotes, "FrNotes"},
                              {&m_PnCrono, "PnCrono"},
                              {&m_PnVideo, "PnVideo"}}) {
        *pane = new QWidget;
        (*pane)->setObjectName(name);
        setBackground(**pane, name == std::string_view("PnVideo") ? 0 : darkBlue);
        m_panes->addWidget(*pane);
    }
    const auto add = [this](QWidget* pane, const QString& name, bool right = false) {
        return m_labels[name] = newLabel(pane, name, right);
    };
    for (const char* name : {"ImApa", "LbApa", "ImApa2", "LbApa2", "ImFlag", "ImGo"})
        add(m_PnLocal, name);
    for (const char* name : {"LbNom", "LbEquip", "LbPredeN", "LbPredeN2", "LbPredeN3", "LbPredeN4"})
        add(m_PnLocal, name);
    for (const char* name : {"LbExe", "LbJut", "LbEle", "LbPenal", "LbPunts", "LbRan", "LbSalt"})
        add(m_PnLocal, name, true);
    // The score's box stands well above its digits, up into the team's line in the built-in layouts: the name
    // and the team go over it, so that its background leaves their descenders whole. Everything else keeps
    // the order in which it was made.
    for (const char* name : {"LbNom", "LbEquip"})
        m_labels[name]->stackUnder(m_labels["LbRan"]);
    QFont digits("DejaVu Sans Mono", 120, QFont::Bold);
    for (const char* name : {"LbTime2(0)", "LbTime2(1)", "LbTime(0)", "LbTime(1)", "LbTime(2)", "LbTime(3)"})
        add(m_PnLocal, name)->setFont(digits);
    m_labels["LbNom"]->show();
    m_labels["LbEquip"]->show();
    for (const char* name :
         {"ImClassi", "LbClassi", "ImClassi2", "LbClassi2", "LbSub", "LbRot", "LbCate", "TxCompe", "LbPrede"})
        add(m_FrNotes, name);
    m_labels["TxCompe"]->setText(m_station.state().TitolCompeticio);
    m_labels["TxCompe"]->setAlignment(Qt::AlignCenter);
    for (const char* name : {"ImCrono", "LbEnt(0)", "LbEnt(1)", "LbPredeC"})
        add(m_PnCrono, name);
    m_labels["LbEnt(0)"]->setFont(digits);
    m_labels["LbEnt(1)"]->setFont(digits);
    m_Linia = new QWidget(m_PnLocal);
    m_Line1 = new QWidget(m_FrNotes);
    m_Line2 = new QWidget(m_PnCrono);
    m_Linia->setObjectName("Linia");
    m_Line1->setObjectName("Line1");
    m_Line2->setObjectName("Line2");
    m_SgClas = new ListGrid;
    m_SgClas->setParent(m_FrNotes);
    m_SgClas->setFlags([this](const QString& Fed) { return m_pictures.BUSCARBANDERES(Fed); });
    m_SgClas->hide();
    buildMediaPane();
}

void Panel::readSettings() {
    const Settings& settings = m_station.settings();
    const OrganizerOptions options = OrganizerOptions::read(settings);
    m_state.SenseAcces = options.SenseAcces;
    m_state.TerminalAparell = options.Terminal == TerminalRole::Apparatus;
    m_state.OpcionsSeleccio = options.allows(Permission::ListOptions);
    m_state.IntervalPaginacio = pagingPeriod(settings.text("Pantalla/IntervalAuto"));
    m_state.PassarCategoria = settings.flag("Pantalla/SiPassarCate", true);
    m_state.CentrarLlistes = settings.flag("Pantalla/CentrarElements", true);
}

/// Reads the three tables, each with the store opened for the read alone. A table that cannot be read keeps
/// the layout it had.
void Panel::applyLayouts() {
    const auto read = [this](LayoutTable table, PaneLayout& layout) {
        Workstation::attemptQuietly(
            [&] { applyLayout(table, readLayout(m_station.folder(), m_station.access(), table), layout); });
    };
    read(LayoutTable::Notes, m_notes);
    read(LayoutTable::Llistats, m_llistats);
    read(LayoutTable::Crono, m_crono);
    placeScorePane();
    placeListPane();
    placeClockPane();
}

void Panel::placeScorePane() {
    using namespace notes;
    placeLine(*m_PnLocal, *m_Linia, m_notes[Linia]);
    const std::pair<const char*, const char*> marks[] = {
        {NP, "LbExe"},   {Dnotes, "LbJut"}, {Elem, "LbEle"},  {Penal, "LbPenal"},
        {NF, "LbPunts"}, {Ranq, "LbRan"},   {Nsalt, "LbSalt"}};
    for (const auto& [key, label] : marks)
        placeText(*m_labels[label], m_notes[key]);
    placePicture(*m_labels["ImGo"], m_notes[Go]);
    // The clocks stand in cells of one digit's width, side by side: the digits right-aligned in theirs and
    // the exercise clock's colon centred in its own, so that it reads as a clock in any face.
    const auto placeCells = [this](const char* prefix, int count, const LayoutRow& row) {
        QLabel& first = *m_labels[QString("%1(0)").arg(prefix)];
        const int cell = QFontMetrics(fontOf(row, first.font())).horizontalAdvance(u'0') + 4;
        for (int digit = 0; digit < count; ++digit) {
            QLabel& label = *m_labels[QString("%1(%2)").arg(prefix).arg(digit)];
            label.setProperty("cellWidth", cell);
            label.setAlignment((count == 4 && digit == 1 ? Qt::AlignHCenter : Qt::AlignRight) |
                               Qt::AlignVCenter);
            placeText(label, row);
            label.move(first.x() + digit * cell, label.y());
        }
    };
    placeCells("LbTime2", 2, m_notes[Time1]);
    placeCells("LbTime", 4, m_notes[Time2]);
    const char* freeTexts[] = {"LbPredeN", "LbPredeN2", "LbPredeN3", "LbPredeN4"};
    for (int text = 0; text < 4; ++text) {
        if (const std::optional<LayoutRow>& row = m_notes.freeTexts.at(text)) {
            QLabel& label = *m_labels[freeTexts[text]];
            label.setText(row->NomObjecte);
            placeText(label, *row);
            label.setVisible(row->Visible.value_or(false));
        }
    }
    if (m_sheets)
        showSheet();
}

void Panel::placeListPane() {
    using namespace lists;
    placeLine(*m_FrNotes, *m_Line1, m_llistats[Linia]);
    for (const auto& [key, label] : {std::pair{Sub, "LbSub"}, {Rot, "LbRot"}, {Cate, "LbCate"}}) {
        placeText(*m_labels[label], m_llistats[key]);
        m_labels[label]->setVisible(m_llistats.isVisible(key, true));
    }
    const LayoutRow& compe = m_llistats[Compe];
    QLabel& title = *m_labels["TxCompe"];
    placeText(title, {.Tamany = compe.Llarg,
                      .Bold = compe.Bold,
                      .Italic = compe.Italic,
                      .Font = compe.Font,
                      .CFons = compe.CFons,
                      .CFont = compe.CFont});
    // What the row lacks stays as it was.
    title.setGeometry(compe.Left ? pixels(*compe.Left) : title.x(),
                      compe.Top ? pixels(*compe.Top) : title.y(),
                      compe.Left ? width() - 2 * pixels(*compe.Left) : title.width(),
                      compe.Tamany ? std::max(1, pixels(*compe.Tamany)) : title.height());
    const LayoutRow& list = m_llistats[Llistat];
    m_listFont = fontOf(list, m_listFont);
    m_listAt = {list.Left ? pixels(*list.Left) : m_listAt.x(), list.Top ? pixels(*list.Top) : m_listAt.y()};
    if (list.CFont)
        m_listText = colourOf(*list.CFont);
    if (const std::optional<LayoutRow>& row = m_llistats.freeTexts.at(0)) {
        m_labels["LbPrede"]->setText(row->NomObjecte);
        placeText(*m_labels["LbPrede"], *row);
        m_labels["LbPrede"]->setVisible(row->Visible.value_or(false));
    }
    placePicture(*m_labels["ImClassi"], m_llistats[Aparell]);
    if (m_state.shown == Pane::FrNotes && m_state.listButton != 0)
        buildList();
}

void Panel::placeClockPane() {
    using namespace clock;
    placeLine(*m_PnCrono, *m_Line2, m_crono[Linia]);
    placePicture(*m_labels["ImCrono"], m_crono[Aparell]);
    m_labels["ImCrono"]->setVisible(m_crono.isVisible(Aparell, true));
    QLabel& tens = *m_labels["LbEnt(0)"];
    QLabel& units = *m_labels["LbEnt(1)"];
    placeText(tens, m_crono[Crono]);
    placeText(units, m_crono[Crono]);
    if (const std::optional<LayoutRow>& row = m_crono.freeTexts.at(0)) {
        m_labels["LbPredeC"]->setText(row->NomObjecte);
        placeText(*m_labels["LbPredeC"], *row);
        m_labels["LbPredeC"]->setVisible(row->Visible.value_or(false));
    }
}

void Panel::resizeEvent(QResizeEvent*) {
    // Each pane is as large as the window, the hidden ones too: the stack sizes only the one it shows, and
    // lines and lists are laid out on the others' widths.
    m_panes->setGeometry(rect());
    for (QWidget* pane : {m_PnLocal, m_FrNotes, m_PnCrono, m_PnVideo})
        pane->setGeometry(rect());
    placeScorePane();
    placeListPane();
    placeClockPane();
    // Full screen comes after the window is shown, later than the first thumbnail. Taking one resizes a
    // window that has not been shown yet.
    if (!std::exchange(m_resizing, true)) {
        emit shown();
        m_resizing = false;
    }
}

void Panel::closeEvent(QCloseEvent* event) {
    m_Timer.stop();
    m_TmAuto.stop();
    forgetEditorPlace();
    QWidget::closeEvent(event);
}

void Panel::setDriven(bool driven) {
    m_state.SegonMonitor = driven;
    setAttribute(Qt::WA_ShowWithoutActivating, driven);
    const Qt::WindowFlags flags = windowFlags().setFlag(Qt::WindowDoesNotAcceptFocus, driven);
    // A window whose flags change is hidden, to be made anew: a scoreboard that has changed screen while
    // shown stays shown, and only its window is told whether it may take the keyboard.
    if (QWindow* window = windowHandle(); window && isVisible()) {
        overrideWindowFlags(flags);
        window->setFlags(flags);
    } else {
        setWindowFlags(flags);
    }
    setFocusPolicy(driven ? Qt::NoFocus : Qt::StrongFocus);
}

void Panel::fillCategories() {
    m_categories = QStringList(m_station.text(Text::AllCategories));
    Workstation::attemptQuietly([&] { m_categories += scoring::categoriesInUse(m_station.competition()); });
    m_state.categoryIndex = 0;
}

/// The category combo's choice: paging goes on to the next category only from a category, never from "(All)".
void Panel::takeCategory(int index) {
    m_state.categoryIndex = index;
    m_state.PassarCategoria = index != 0 && m_station.settings().flag("Pantalla/SiPassarCate", true);
}

void Panel::chooseCategory(int index) {
    if (index < 0 || index >= m_categories.size())
        return;
    takeCategory(index);
    if (m_state.listButton != 0 && m_state.shown == Pane::FrNotes)
        buildList();
}

const std::vector<ListRow>& Panel::listRows() const {
    return m_SgClas->rows();
}

QString Panel::caption(const QString& name) const {
    const auto found = m_labels.find(name);
    return found == m_labels.end() || !found->second->isVisible() ? QString() : found->second->text();
}

void Panel::stopPaging() {
    m_TmAuto.stop();
    m_state.PaginacioActiva = false;
}

void Panel::showPane(Pane pane) {
    m_state.shown = pane;
    m_panes->setCurrentIndex(int(pane));
}

void Panel::receive() {
    const Mail mail = std::exchange(Tag, Mail{});
    m_state.MarcarGimnasta = false;
    // A computer that no longer follows the file as its control computer, since its organizer's options were
    // changed, no longer follows it here either, until the scoreboard is opened again.
    if (m_followUp && OrganizerOptions::read(m_station.settings()).Terminal != TerminalRole::Control) {
        m_Timer.stop();
        m_followUp.reset();
    }
    if (m_state.SegonMonitor && !m_state.PaginarAuto)
        stopPaging();
    switch (mail.word) {
    case Word::Empty:
    case Word::Score:
        // As a key would: a walk that found no served apparatus is tried anew for this entry.
        m_state.ModeNavegacio = NavigationMode::Show;
        if (std::exchange(m_state.PrimeraVegada, false)) {
            // The first start shows the entry of the organizer's list when the number box is empty, and
            // opens on the all-around list of the first category while nothing is being judged.
            if (TxNum.trimmed().isEmpty()) {
                if (const std::optional<int> Num = SgGim())
                    TxNum = QString::number(*Num);
            }
            showPane(Pane::PnLocal);
            stopPaging();
            lookUpShown();
            if (!scoring::takesMarks(m_station.state())) {
                chooseCategory(m_categories.size() > 1 ? 1 : 0);
                emit firstCategoryChosen(m_state.categoryIndex);
                listKey(int(ListKind::AllAround), false);
            }
            break;
        }
        if (m_state.shown == Pane::FrNotes && mail.word == Word::Empty) {
            lookUpShown();
            showPane(Pane::FrNotes);
            buildList();
            TrobarCategoriaGimnasta();
            markFollowed();
        } else {
            showPane(Pane::PnLocal);
            stopPaging();
            lookUpShown();
        }
        break;
    case Word::List: listKey(mail.listButton, m_state.PaginarAuto); break;
    case Word::Media:
        hideMediaPictures();
        showPane(Pane::PnVideo);
        break;
    case Word::Imatges: BUSCARRECURS({}, mail.resource); break;
    case Word::Time: startTraining(); break;
    case Word::Black:
    case Word::Go:
    case Word::GoExercici:
    case Word::Stop: showGo(mail.word); break;
    case Word::Cate:
        if (m_state.PaginarAuto) {
            m_state.PaginacioActiva = true;
            m_TmAuto.start(m_state.IntervalPaginacio);
        }
        showCategoryTitle();
        break;
    case Word::Next:
        if (m_state.shown == Pane::FrNotes)
            pageForward();
        else if (m_state.shown == Pane::PnLocal)
            stepPassage(Direction::Next);
        break;
    case Word::Previous:
        if (m_state.shown == Pane::FrNotes)
            pageBack();
        else if (m_state.shown == Pane::PnLocal)
            stepPassage(Direction::Previous);
        break;
    case Word::VincOpcions:
    case Word::Opcions:
    case Word::VincOpcionsLlistat:
    case Word::VincOpcionsLlistat2:
    case Word::VincOpcionsAnular: receiveFromEditor(mail.word); break;
    }
    emit shown();
}

std::optional<DatabaseError::Kind> Panel::lookUpShown() {
    bool ok = false;
    const int Num = TxNum.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    m_TxNumSelected = true;
    LookUp request{.Num = Num, .mode = m_state.ModeNavegacio};
    if (BtNumTag != 0)
        request.Aparell = std::exchange(BtNumTag, 0);
    std::optional<DatabaseError::Kind> failure;
    Workstation::attemptQuietly([&] {
        try {
            NavigationMode mode =
                m_state.ModeNavegacio == NavigationMode::None ? NavigationMode::Show : m_state.ModeNavegacio;
            request.mode = mode;
            if (std::optional<SheetChoice> found =
                    lookUp(m_station.competition(), request, m_state.SenseAcces, mode)) {
                m_state.ModeNavegacio = mode;
                m_sheets = std::move(found);
                const Row& sheet = m_sheets->sheets.at(m_sheets->current);
                m_state.NumGimnasta = sheet["Num"].toInt();
                m_state.NomGimnasta = sheet["Nom"].toText();
                m_state.ClubGimnasta = sheet["Club"].toText();
                m_state.CategoriaGimnasta = sheet["Categoria"].toText();
                m_state.ConjuntGimnasta = sheet["Conjunt"].toBool();
                m_station.state().NumActual = m_state.NumGimnasta;
                if (!request.Aparell)
                    m_station.state().OrdrePasActual = sheet["OrdrePas"].toInt();
                showSheet();
                TrobarCategoriaGimnasta();
            }
        } catch (const DatabaseError& error) {
            failure = error.kind();
            throw;
        }
    });
    return failure;
}

void Panel::TrobarCategoriaGimnasta() {
    // While ranking is per category the lists take the category of the entry shown; otherwise her places are
    // among every entry, and the title names no category.
    if (!m_station.state().RanquinPerCategoria) {
        m_labels["LbCate"]->clear();
        return;
    }
    if (const int index = int(m_categories.indexOf(m_state.CategoriaGimnasta)); index > 0)
        takeCategory(index);
}

void Panel::showSheet() {
    if (!m_sheets)
        return;
    const Row& sheet = m_sheets->sheets.at(m_sheets->current);
    const std::optional<Apparatus> apparatus = apparatusFromNumber(sheet.valueOrNull("Aparell").toInt());
    ShownEntry entry;
    Workstation::attemptQuietly([&] { entry = readShownEntry(m_station.competition(), sheet); });
    const bool group = entry.composition.has_value();
    const ScoreTexts texts = scoreTexts(sheet, entry.rank);
    using namespace notes;
    QLabel& name = *m_labels["LbNom"];
    placeText(name, m_notes[group ? NomC : Nom]);
    // The rows are read once: a field that a damaged file lacks shows nothing, on every key.
    setText(name, sheet.valueOrNull("Num").toText() + "  " + sheet.valueOrNull("Nom").toText());
    name.setVisible(m_notes.isVisible(group ? NomC : Nom, true));
    QLabel& club = *m_labels["LbEquip"];
    placeText(club, m_notes[group ? EquipC : Equip]);
    setText(club, texts.LbEquip);
    club.setVisible(m_notes.isVisible(group ? EquipC : Equip, true) && !texts.LbEquip.isEmpty());

    // The flag is hidden when its file cannot be found, so that another entry's never stays.
    QLabel& flag = *m_labels["ImFlag"];
    placePicture(flag, m_notes[group ? BanderesC : Banderes]);
    const QImage flagImage = entry.Fed.isEmpty() ? QImage() : m_pictures.BUSCARBANDERES(entry.Fed);
    setPicture(flag, flagImage);
    flag.setVisible(!flagImage.isNull() && m_notes.isVisible(group ? BanderesC : Banderes, true));

    QLabel* pictures[] = {m_labels["LbApa"], m_labels["ImApa"], m_labels["LbApa2"], m_labels["ImApa2"]};
    showPictures(pictures, m_notes[group ? AparellC : Aparell],
                 apparatus ? apparatusSlots(*apparatus, entry.composition) : std::vector<PictureSlot>());

    // The marks: shown by the layout's switch when they have a text, hidden and empty otherwise.
    const std::pair<const char*, const QString*> marks[] = {
        {NP, &texts.LbExe},   {Dnotes, &texts.LbJut}, {Elem, &texts.LbEle},  {Penal, &texts.LbPenal},
        {NF, &texts.LbPunts}, {Ranq, &texts.LbRan},   {Nsalt, &texts.LbSalt}};
    const char* labels[] = {"LbExe", "LbJut", "LbEle", "LbPenal", "LbPunts", "LbRan", "LbSalt"};
    for (int mark = 0; mark < 7; ++mark) {
        QLabel& label = *m_labels[labels[mark]];
        setText(label, *marks[mark].second);
        label.setVisible(!marks[mark].second->isEmpty() && m_notes.isVisible(marks[mark].first, true));
    }
    // Once the entry of the sequence has a score, the score replaces the Go picture and the clocks.
    const bool ofSequence = m_clocks.SequenciaNum == m_state.NumGimnasta;
    if (!texts.LbPunts.isEmpty() || !ofSequence) {
        for (const char* clock :
             {"ImGo", "LbTime2(0)", "LbTime2(1)", "LbTime(0)", "LbTime(1)", "LbTime(2)", "LbTime(3)"})
            m_labels[clock]->hide();
    } else if (QLabel& go = *m_labels["ImGo"]; !go.pixmap().isNull()) {
        // Back on the entry of the sequence, after another.
        go.show();
        emit sequenceShown();
    }
}

} // namespace brivol::scoreboard
