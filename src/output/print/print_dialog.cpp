/*
 * Builds a dialog with a page preview beside a column of choices, and turns the choices into a
 * PrintJob without printing anything itself. The boxes are read by index: the printer's points
 * into the destinations, and the paper's into the papers of the chosen destination, so boxes and
 * lists must keep the same order. A new printer refills the papers, and the paper box's signal
 * then updates the preview. Leafing goes through ShowPage, which keeps the index, the buttons, the
 * caption and the preview in step.
 */
#include "output/print/print_dialog.h"

#include "output/print/print_preview.h"
#include "platform/ui/builders.h"
#include "platform/ui/icon_button.h"
#include "platform/ui/metrics.h"
#include "platform/ui/theme.h"
#include "services/dictionary.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace pavilune {
namespace {

constexpr QSize LargestCard(1040, 860);
constexpr int OptionsWidth = 240;
// Leaves 72 of the column's 240 pixels for the rest of the box, such as its icon and arrow.
constexpr int ChoiceTextWidth = 168;
constexpr int MostCopies = 999;

// One key finds the caption's text and names the field. As the label's buddy, the field gets the
// focus when a mnemonic in the caption is pressed.
void AddOption(QVBoxLayout* column, const QString& key, QWidget* field)
{
    auto* label = NewLabel(Dictionary::GetString(key), Theme::Role::Caption);
    label->setBuddy(field);
    field->setObjectName(key);
    field->setAccessibleName(label->text());
    column->addWidget(label);
    column->addWidget(field);
    column->addSpacing(Metrics::Spacing);
}

/// Printers and their papers may have names of any length.
void AddChoice(QComboBox* box, const QString& text, const QIcon& icon = {})
{
    // The shortened text is for display only. Choices are read by index, so two names that look
    // alike once shortened stay distinct, and the tooltip shows them in full.
    box->addItem(icon, box->fontMetrics().elidedText(text, Qt::ElideMiddle, ChoiceTextWidth));
    box->setItemData(box->count() - 1, text, Qt::ToolTipRole);
}

} // namespace

PrintDialog::PrintDialog(QStringList pages, QList<PrintDestination> destinations, const PaperSettings& paper)
    : Dialog(Dictionary::GetString("Print/Title")),
      _pages(std::move(pages)),
      _notePaper(paper),
      _destinations(std::move(destinations))
{
    auto* content = new QWidget;
    auto* columns = NewFlushLayout<QHBoxLayout>(content, Metrics::Margin);
    columns->addLayout(NewPreview(paper), 1);
    columns->addWidget(NewOptions(paper.landscape));
    content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    AddContent(content);
    AddButton(Result::Primary, Dictionary::GetString("Print/Title"))->setEnabled(!_pages.isEmpty());
    AddButton(Result::Secondary, Dictionary::GetString("Cancel"));

    // Both calls need the widgets made above. The printer box chose its first entry while it was
    // being filled, before its signal was connected, so the papers must be offered explicitly
    // here.
    OfferPapers();
    ShowPage(0);
}

PrintJob PrintDialog::Job() const
{
    // The note's paper is passed on unchanged, since the pages lie on it. The sheet that the user
    // chose travels in the layout.
    return {.pages = _pages,
            .paper = _notePaper,
            .printer = Destination().printer,
            .layout = Layout(),
            .copies = _copies->value()};
}

QRect PrintDialog::PlaceCard(const QRect& room) const
{
    // The card shrinks with the room but never grows past its limit: a room of 1280 by 700 gives a
    // card of 1040 by 700.
    QRect card({}, LargestCard.boundedTo(room.size()));
    card.moveCenter(room.center());
    return card;
}

QLayout* PrintDialog::NewPreview(const PaperSettings& paper)
{
    _preview = new PrintPreview(paper);
    _previous = new IconButton(Glyph::Back, Dictionary::GetString("Print/Previous"));
    _next = new IconButton(Glyph::Forward, Dictionary::GetString("Print/Next"));
    _position = new QLabel;
    _position->setObjectName("Print/Position");
    // ShowPage disables each button at its end of the list, so these steps stay within the pages.
    connect(_previous, &IconButton::clicked, this, [this] { ShowPage(_shown - 1); });
    connect(_next, &IconButton::clicked, this, [this] { ShowPage(_shown + 1); });

    auto* pager = new QHBoxLayout;
    pager->setSpacing(Metrics::Padding);
    pager->addStretch();
    pager->addWidget(_previous);
    pager->addWidget(_position);
    pager->addWidget(_next);
    pager->addStretch();

    auto* column = new QVBoxLayout;
    column->setSpacing(Metrics::Gap);
    column->addWidget(_preview, 1);
    column->addLayout(pager);
    return column;
}

QWidget* PrintDialog::NewOptions(bool landscape)
{
    _printer = new QComboBox;
    for (const PrintDestination& destination : _destinations)
        AddChoice(_printer, destination.description, GlyphIcon(destination.IsFile() ? Glyph::Pdf : Glyph::Print));
    _paper = new QComboBox;
    _orientation = new QComboBox;
    // The order is that of QPageLayout::Orientation, where portrait is 0 and landscape is 1,
    // because Layout casts the index back to it.
    _orientation->addItem(GlyphIcon(Glyph::Portrait), Dictionary::GetString("Print/Portrait"));
    _orientation->addItem(GlyphIcon(Glyph::Landscape), Dictionary::GetString("Print/Landscape"));
    _orientation->setCurrentIndex(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    _copies = new QSpinBox;
    _copies->setRange(1, MostCopies);
    // Connected only after the printers have been added. The first one added is selected at once,
    // and OfferPapers would then run before the other boxes exist.
    connect(_printer, &QComboBox::currentIndexChanged, this, &PrintDialog::OfferPapers);
    connect(_paper, &QComboBox::currentIndexChanged, this, &PrintDialog::UpdatePaper);
    connect(_orientation, &QComboBox::currentIndexChanged, this, &PrintDialog::UpdatePaper);

    auto* options = new QWidget;
    options->setFixedWidth(OptionsWidth);
    auto* column = NewFlushLayout<QVBoxLayout>(options, Metrics::Gap);
    AddOption(column, "Print/Printer", _printer);
    AddOption(column, "Print/Paper", _paper);
    AddOption(column, "Print/Orientation", _orientation);
    AddOption(column, "Print/Copies", _copies);
    column->addStretch();
    return options;
}

const PrintDestination& PrintDialog::Destination() const
{
    // The list must not be empty, or the index would be -1.
    return _destinations.at(_printer->currentIndex());
}

QPageLayout PrintDialog::Layout() const
{
    const auto orientation = QPageLayout::Orientation(_orientation->currentIndex());
    // Clearing the paper box reports index -1 for a moment. Here value() then gives an invalid
    // page size, where at() would fail.
    return {Destination().papers.value(_paper->currentIndex()), orientation, {}};
}

void PrintDialog::OfferPapers()
{
    const PrintDestination& destination = Destination();
    _paper->clear();
    for (const QPageSize& paper : destination.papers)
        AddChoice(_paper, paper.name());
    // A default that is not in the list gives -1, which becomes the first paper. Among A3, A4 and
    // A5, a default of A4 selects index 1.
    _paper->setCurrentIndex(qMax(0, int(destination.papers.indexOf(destination.defaultPaper))));
    // Copies are for printers only. Choosing the file resets the number to 1, and it stays 1 when
    // a printer is chosen again.
    _copies->setEnabled(!destination.IsFile());
    if (destination.IsFile())
        _copies->setValue(1);
}

void PrintDialog::UpdatePaper()
{
    // The full rectangle already has the orientation applied, so landscape A4 arrives wider than
    // it is high.
    _preview->SetPaper(Layout().fullRect().size());
}

// The index counts from 0 and the caption from 1. Without pages, index 0 disables both buttons and
// gives the preview an empty path, hence an empty sheet.
void PrintDialog::ShowPage(int index)
{
    _shown = index;
    _previous->setEnabled(index > 0);
    _next->setEnabled(index + 1 < _pages.size());
    _position->setText(_pages.isEmpty() ? Dictionary::GetString("Print/NoPages")
                                        : Dictionary::GetString("Print/Position", QString::number(index + 1),
                                                                QString::number(_pages.size())));
    _preview->SetPage(_pages.value(index));
}

} // namespace pavilune
