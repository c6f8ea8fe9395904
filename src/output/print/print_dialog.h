// Lets the user leaf through the pages to be printed, and choose the printer, the paper, its orientation and the
// number of copies. The primary button means to print.
#pragma once

#include "output/print/print_job.h"
#include "platform/ui/dialog.h"

class QComboBox;
class QSpinBox;

namespace pavilune {

class IconButton;
class PrintPreview;

class PrintDialog : public Dialog {
    Q_OBJECT

public:
    /// `pages` and `paper` as in PrintJob.
    PrintDialog(QStringList pages, QList<PrintDestination> destinations, const PaperSettings& paper);

    /// What has been chosen. For the PDF file, neither the printer nor the file is set.
    PrintJob Job() const;

protected:
    QRect PlaceCard(const QRect& room) const override;

private:
    QLayout* NewPreview(const PaperSettings& paper);
    QWidget* NewOptions(bool landscape);
    const PrintDestination& Destination() const;
    QPageLayout Layout() const;
    void OfferPapers();
    void UpdatePaper();
    void ShowPage(int index);

    QStringList _pages;
    PaperSettings _notePaper;
    QList<PrintDestination> _destinations;
    int _shown = 0;

    PrintPreview* _preview = nullptr;
    IconButton* _previous = nullptr;
    IconButton* _next = nullptr;
    QLabel* _position = nullptr;
    QComboBox* _printer = nullptr;
    QComboBox* _paper = nullptr;
    QComboBox* _orientation = nullptr;
    QSpinBox* _copies = nullptr;
};

} // namespace pavilune
