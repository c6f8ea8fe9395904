/*
 * Lets a new text box follow the pointer. Start fixes one corner and UpdatePreview moves the
 * other; IsTap then measures how far apart they are. ExtendToPageWidth replaces the dragged size
 * with one line between the margins.
 */
#include "entities/text/text_preview.h"

#include "base/geometry/point_helper.h"
#include "entities/text/text.h"
#include "platform/richtext/rich_edit_box.h"
#include "setting/settings.h"
#include "setting/settings_current.h"
#include "storage/papers/papers.h"

#include <cmath>

namespace pavilune {
namespace {

constexpr double TapDistance = 30;
/// A line of text that begins this far below a rule of the paper stands on the next one.
constexpr double DropBelowRule = 6;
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
    if (Papers::IsRuledForText(SettingsCurrent::Paper().paperName)) {
        auto& geometry = _currentText->Geometry();
        // Both corners get the same height, so a pointer that drifted up or down does not matter.
        // A tap at 2.4 line heights gives 2 line heights plus 6, from which SetText takes the
        // padding.
        geometry.p1.ry() = geometry.p2.ry() = std::floor(geometry.p1.y() / LineHeight) * LineHeight + DropBelowRule;
    }
    _currentText->SetText({});
    _currentText->UpdatePoints();
}

} // namespace pavilune
