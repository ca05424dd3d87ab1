/*
 * Previews the picture of an element in one of three forms: a chosen file, the document's logo or
 * the row of apparatus pictures. load() decides from the kind which widgets are visible and fills
 * them. setFile() keeps m_path, m_fileName, the label and the preview in step, both for a loaded
 * element and for a file picked in browse(), and the editor reads the choice back through path()
 * and fileName().
 */
#include "formats/windows/picture_frame.h"

#include "common/text.h"
#include "formats/element_editing.h"
#include "formats/pictures.h"
#include "ui/controls.h"
#include "ui/picture_picker.h"

namespace brivol::formats {

// The context and its station are kept as references, so both must outlive the frame.
PictureFrame::PictureFrame(const DesignContext& context)
    : m_context(context), m_station(context.desktop.station()),
      BtImatge(ui::makeButton("BtImatge", m_station.text(Text::ExamineButton), [this] { browse(); })),
      LbImatge(ui::makeLabel("LbImatge")), ImImatge(new ui::PictureBox("ImImatge", {150, 150})),
      FrImatgeCombi(new QWidget) {
    setObjectName("FrImatge");
    FrImatgeCombi->setObjectName("FrImatgeCombi");
    LbImatge->setFrameShape(QFrame::StyledPanel);
    LbImatge->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    auto* file = new QHBoxLayout;
    file->addWidget(BtImatge);
    file->addWidget(LbImatge, 1);
    auto* column = new QVBoxLayout(this);
    column->addLayout(file);
    column->addWidget(ImImatge, 0, Qt::AlignHCenter);
    column->addWidget(FrImatgeCombi);
    column->addStretch();
}

void PictureFrame::load(const Element& element, ElementKind kind) {
    const bool isFile = kind == ElementKind::PictureFile;
    const bool isLogo = kind == ElementKind::Logo;
    const bool isCombined = kind == ElementKind::ApparatusPicture;
    setVisible(isFile || isLogo || isCombined);
    setTitle(m_station.text(isCombined ? Text::CombinedImage : Text::Picture));
    BtImatge->setVisible(isFile);
    LbImatge->setVisible(isFile);
    ImImatge->setVisible(!isCombined);
    FrImatgeCombi->setVisible(isCombined);

    setFile(element.Imatge, element.Titol);
    // A stored file that gives no picture is forgotten, so that path() and fileName() do not hand
    // back a file that cannot be shown.
    if (ImImatge->pixmap().isNull())
        setFile({}, {});
    // The layout that showApparatus() installs also serves as the mark that the row has been
    // built. Without this test a second load() would add the boxes again.
    if (isCombined && !FrImatgeCombi->layout())
        showApparatus();
    // This must follow setFile(), which sets the same preview and would replace the logo.
    if (isLogo)
        m_station.attempt([this] {
            ImImatge->setPixmap(
                QPixmap::fromImage(QImage::fromData(documentLogo(m_station, m_context.kind))));
        });
}

void PictureFrame::browse() {
    // A cancelled choice gives no value, and the earlier file stays.
    if (const auto choice = ui::Form23(m_context.desktop, Text::PrintFormat).choose())
        setFile(choice->path, choice->fileName);
}

void PictureFrame::setFile(const QString& path, const QString& fileName) {
    m_path = path;
    m_fileName = fileName;
    // The placeholder goes only into the label; m_path itself stays empty.
    LbImatge->setText(path.isEmpty() ? m_station.text(Text::NonePlaceholder) : path);
    LbImatge->setToolTip(ui::literalToolTip(path));
    ImImatge->setPixmap(path.isEmpty() ? QPixmap()
                                       : QPixmap::fromImage(Pictures(m_station.folder()).file(path)));
}

void PictureFrame::showApparatus() {
    Pictures pictures(m_station.folder());
    auto* row = new QHBoxLayout(FrImatgeCombi);
    row->setContentsMargins({});
    for (const Apparatus apparatus : allApparatus) {
        // The count is taken before the box is added, so the names are numbered from 0.
        auto* box = new ui::PictureBox(ui::indexedName("ImCombi", row->count()), {52, 52});
        box->setPixmap(QPixmap::fromImage(pictures.apparatus(apparatus)));
        row->addWidget(box);
    }
}

} // namespace brivol::formats
