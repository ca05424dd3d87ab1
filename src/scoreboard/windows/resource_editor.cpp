/*
 * Runs the dialog that creates or changes one media resource, and builds the list of links that a
 * video can follow when it ends. The constructor lays out the controls, OmplirLlistesRecurs fills
 * the choices, and typeChosen enables what the kind needs, at the start and after each choice of a
 * type. The enabled state is more than looks: BtTancar reads it to decide whether file, link and
 * full-screen switch go into the resource. The dialog is accepted after the store has taken the
 * resource, and the caller then fetches it with saved().
 */
#include "scoreboard/windows/resource_editor.h"

#include "common/names.h"
#include "common/text.h"
#include "scoreboard/layout_store.h"
#include "scoring/live_list.h"
#include "ui/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace brivol::scoreboard {
namespace {

/// The classification titles of the links "{brivol} 01." to "{brivol} 08.", the lists of F3 to F10.
constexpr Text linkTitles[] = {Text::IndividualClassificationCommand, Text::TeamClassificationCommand,
                               Text::RopeClassificationCommand,       Text::HoopClassificationCommand,
                               Text::BallClassificationCommand,       Text::ClubsClassificationCommand,
                               Text::RibbonClassificationCommand,     Text::FreeHandsClassificationCommand};

/// "Te&cla": the key's caption, with its access key before the third letter, or the first in English.
QString keyCaption(const Workstation& station) {
    QString caption = station.text(Text::Key);
    // The position is capped at the caption's length, because QString::insert pads with spaces
    // when it is given a position past the end.
    caption.insert(station.state().Idioma == Language::English ? 0 : std::min(2, int(caption.size())), '&');
    return caption;
}

} // namespace

// The place of "(None)" at index 0 is relied on elsewhere: BtTancar stores a link when the index
// is above 0, and -1 stands for a stored link that is not among the choices.
QStringList linkChoices(const Workstation& station, const std::vector<Resource>& resources) {
    QStringList choices(station.text(Text::NonePlaceholder));
    for (int list = 1; list <= 8; ++list) {
        // Only the first "&" marks an access key.
        QString title = station.text(linkTitles[list - 1]);
        // Without an "&" indexOf gives -1, which QString::remove counts from the end; the length 0
        // then keeps the last character from being cut off.
        title.remove(title.indexOf('&'), title.contains('&') ? 1 : 0);
        // The number is padded to two digits, so list 3 has "03." after the mark. When a video
        // ends, Panel::BUSCARENLLAS turns that number into a key: F3 + 3 - 1 is F5.
        choices << QString("%1 %2.").arg(brivolMark).arg(list, 2, 10, QChar('0')) + title;
    }
    // Videos and category keys are not offered, so a link chosen here leads to a classification or
    // a picture.
    for (const Resource& resource : resources) {
        if (resource.Recurs == pictureKind)
            choices << resource.Nom;
    }
    return choices;
}

PanelRecurs2::PanelRecurs2(ui::Desktop& desktop, std::optional<Resource> existing, const QStringList& listed)
    : Window(desktop, "PanelRecurs2"), m_existing(std::move(existing)) {
    const auto t = [this](Text id) { return text(id); };
    setWindowTitle(m_existing ? t(Text::Modify) + " : " + m_existing->Nom : t(Text::NewMasculine));
    m_type = new QComboBox;
    m_type->setObjectName("CbRecurs(0)");
    m_name = new QLineEdit;
    m_name->setObjectName("TxRecurs(0)");
    m_name->setMaxLength(100);
    m_LbDirec = new QLabel;
    m_LbDirec->setObjectName("LbDirec");
    m_LbDirec->setTextFormat(Qt::PlainText);
    m_LbDirec->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_LbDirec->setMinimumWidth(360);
    m_browse = ui::makeButton("BtDir(0)", "...", [this] { browse(); });
    m_key = new QComboBox;
    m_key->setObjectName("CbRecurs(1)");
    m_link = new QComboBox;
    m_link->setObjectName("CbRecurs(2)");
    m_ChComplert = ui::makeCheckBox("ChComplert", t(Text::FullScreenOption));
    m_ChComplert->setChecked(true);
    m_BtTancar = ui::makeButton("BtTancar", t(Text::OkButton), [this] { BtTancar(); });
    setEnterButton(m_BtTancar);

    auto* layout = new QGridLayout(this);
    layout->addWidget(ui::makeLabel("LbRecurs(0)", '&' + t(Text::Type), m_type), 0, 0);
    layout->addWidget(m_type, 1, 0);
    layout->addWidget(ui::makeLabel("LbRecurs(1)", '&' + t(Text::Name), m_name), 0, 1);
    layout->addWidget(m_name, 1, 1, 1, 2);
    layout->addWidget(ui::makeLabel("LbRecurs(2)", withoutAccessKey(t(Text::FileMenu))), 2, 0);
    layout->addWidget(m_LbDirec, 3, 0, 1, 2);
    layout->addWidget(m_browse, 3, 2);
    layout->addWidget(ui::makeLabel("LbRecurs(3)", keyCaption(station()), m_key), 4, 0);
    layout->addWidget(m_key, 5, 0);
    layout->addWidget(ui::makeLabel("LbRecurs(4)", '&' + t(Text::LinkTo), m_link), 4, 1);
    layout->addWidget(m_link, 5, 1, 1, 2);
    layout->addWidget(m_ChComplert, 6, 0, 1, 2);
    layout->addWidget(m_BtTancar, 7, 2);

    if (m_existing) {
        m_name->setText(m_existing->Nom);
        m_name->setEnabled(false);
        m_LbDirec->setText(m_existing->Direccio);
        m_ChComplert->setChecked(m_existing->Completa.value_or(false));
    }
    // The lists come before typeChosen, which reads the kind of a new resource from the type's
    // current index.
    OmplirLlistesRecurs(listed);
    connect(m_type, &QComboBox::activated, this, [this] { typeChosen(); });
    // QComboBox::activated is emitted for the user's choices alone, not for setCurrentIndex, so
    // the first state has to be set by this call.
    typeChosen();
    m_BtTancar->setFocus();
}

void PanelRecurs2::OmplirLlistesRecurs(const QStringList& listed) {
    const auto t = [this](Text id) { return text(id); };
    if (m_existing) {
        // A saved resource gets one entry in a disabled choice. Its kind is read from m_existing,
        // not from the index, in chosenKind.
        m_type->addItem(m_existing->category()  ? m_existing->Nom
                        : m_existing->isVideo() ? t(Text::Video)
                                                : t(Text::Images));
        m_type->setEnabled(false);
    } else {
        // The order is fixed by chosenKind, which reads index 0 as a picture, 1 as a video and
        // takes the text of later entries as the kind itself. An entry put before or between these
        // two would be saved as the wrong kind.
        m_type->addItems({t(Text::Images), t(Text::Video)});
        QStringList categories;
        // The result is assigned inside the attempt, so when the read fails the list stays empty
        // and just pictures and videos are offered.
        Workstation::attemptQuietly([&] { categories = scoring::categoriesInUse(station().competition()); });
        for (const QString& category : categories) {
            const QString key = categoryKeyName(category);
            if (std::ranges::none_of(listed, [&](const QString& name) { return sameName(name, key); }))
                m_type->addItem(key);
        }
    }
    m_type->setCurrentIndex(0);
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        m_key->addItem(QString(QChar(letter)));
    // findText minds capitals, hence toUpper: a stored "g" finds "G" at index 6. A key outside A
    // to Z gives -1, which max turns into 0, the letter A.
    m_key->setCurrentIndex(m_existing ? std::max(0, int(m_key->findText(m_existing->Tecla.toUpper()))) : 0);

    std::vector<Resource> resources;
    Workstation::attemptQuietly([&] { resources = readResources(station().folder(), station().access()); });
    m_link->addItems(linkChoices(station(), resources));
    // A stored link that is none of the choices, as one saved in another language, is kept unless another
    // is chosen.
    const int stored = m_existing && m_existing->Enllas ? int(m_link->findText(*m_existing->Enllas)) : 0;
    // Three cases: no stored link selects "(None)" at 0, a listed one selects its own index, and
    // an unlisted one leaves the choice blank at -1, which tells BtTancar to keep what is stored.
    m_link->setCurrentIndex(!m_existing || !m_existing->Enllas ? 0 : stored > 0 ? stored : -1);
}

QString PanelRecurs2::chosenKind() const {
    // Whatever else a stored picture holds as its kind, it is a picture.
    if (m_existing)
        return m_existing->category() ? m_existing->Recurs : m_existing->isVideo() ? videoKind : pictureKind;
    const int index = m_type->currentIndex();
    return index == 0 ? pictureKind : index == 1 ? videoKind : m_type->currentText();
}

bool PanelRecurs2::isCategoryKey() const {
    return chosenKind().startsWith(brivolMark);
}

// Enables the controls that the kind uses. A category key takes the text of its type entry as its
// name and has no file.
void PanelRecurs2::typeChosen() {
    const bool category = isCategoryKey();
    if (category) {
        m_name->setText(m_type->currentText());
        m_LbDirec->clear();
    } else if (!m_existing) {
        // Going back from a category key to a picture or video drops the name that the key had
        // filled in; a name that the user typed is kept.
        if (m_name->text().startsWith(brivolMark))
            m_name->clear();
    }
    m_name->setEnabled(!m_existing && !category);
    m_browse->setEnabled(!category);
    // The switch counts for pictures and the link for videos. BtTancar leaves the value of a
    // disabled one out of the resource.
    m_ChComplert->setEnabled(chosenKind() == pictureKind);
    m_link->setEnabled(chosenKind() == videoKind);
}

bool PanelRecurs2::browse() {
    const bool picture = chosenKind() == pictureKind;
    // The filter lists every extension of the kind; for videos, the open formats that the player decodes too.
    const QString path = station().prompts().fileToOpen(
        {.title = text(Text::OpenCompetitionOrQueryTitle),
         .description = text(picture ? Text::Images : Text::Video),
         .extension = picture
                          ? "jpg *.jpeg *.gif *.bmp *.ico *.png"
                          : "wmv *.mpa *.mpe *.mpg *.mpeg *.avi *.wmm *.mp3 *.mov *.mp4 *.webm *.mkv *.ogv"});
    if (path.isEmpty())
        return false;
    // An absolute path does not depend on the working directory of whoever opens the file later.
    m_LbDirec->setText(QFileInfo(path).absoluteFilePath());
    return true;
}

// Checks the name first, then the file. When the file is missing it opens the file dialog and
// returns, so OK has to be pressed again once a file is chosen.
void PanelRecurs2::BtTancar() {
    const QString Nom = m_name->text().trimmed();
    if (Nom.isEmpty()) {
        m_name->setFocus();
        return;
    }
    if (!isCategoryKey() && m_LbDirec->text().isEmpty()) {
        browse();
        return;
    }
    // A saved resource is written under its own stored name, not the trimmed text of the field, so
    // that the update meets the same record.
    Resource resource{.Nom = m_existing ? m_existing->Nom : Nom,
                      .Recurs = chosenKind(),
                      .Tecla = m_key->currentText(),
                      .Direccio = m_browse->isEnabled() ? m_LbDirec->text() : QString()};
    if (m_link->isEnabled() && m_link->currentIndex() > 0)
        resource.Enllas = m_link->currentText();
    else if (m_link->isEnabled() && m_link->currentIndex() < 0 && m_existing)
        resource.Enllas = m_existing->Enllas;
    if (m_ChComplert->isEnabled())
        resource.Completa = m_ChComplert->isChecked();
    // A name already taken comes back from addResource as false, not as a failure of the store.
    // The flag carries that out of the lambda and is looked at before the result of the attempt.
    bool exists = false;
    const bool stored = station().attempt([&] {
        Database store = station().open(layoutStorePath(station().folder()));
        if (m_existing)
            updateResource(store, resource);
        else
            exists = !addResource(store, resource);
    });
    if (exists) {
        station().prompts().show({.title = text(Text::NameCheckTitle),
                                  .text = Nom.toUpper() + text(Text::AlreadyExistsSuffix),
                                  .severity = Severity::Critical});
        m_name->setFocus();
        return;
    }
    if (!stored)
        return;
    // Set before accept, because the list reads saved() as soon as exec returns.
    m_saved = resource;
    accept();
}

} // namespace brivol::scoreboard
