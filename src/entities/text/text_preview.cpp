#include "entities/text/text_preview.h"

#include "base/geometry/point_helper.h"
#include "entities/text/text.h"
#include "platform/richtext/rich_edit_box.h"

namespace pavilune {
namespace {

constexpr double TapDistance = 30;
constexpr QColor PreviewBorder(255, 165, 0);

} // namespace

void TextPreview::Start(QPointF point)
{
    if (_currentText)
        return;
    _currentText = std::make_shared<Text>();
    _currentText->Box().SetEditable(true);
    _currentText->Box().SetBorderColor(PreviewBorder);
    _currentText->Geometry().p1 = point;
    UpdatePreview(point);
}

void TextPreview::UpdatePreview(QPointF point)
{
    if (!_currentText)
        return;
    _currentText->Geometry().p2 = point;
    _currentText->UpdatePoints();
}

bool TextPreview::IsTap() const
{
    return PointHelper::Distance(_currentText->Geometry().p1, _currentText->Geometry().p2) < TapDistance;
}

void TextPreview::ExtendToPageWidth()
{
    _currentText->SetText({});
    _currentText->UpdatePoints();
}

} // namespace pavilune
