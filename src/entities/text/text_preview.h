// The text box that follows the pointer while the user drags out a new one. The text layer owns it.
#pragma once

#include <QPointF>

#include <memory>

namespace pavilune {

class Text;

class TextPreview {
public:
    /// Does nothing once there is a box.
    void Start(QPointF point);
    void UpdatePreview(QPointF point);

    /// Both need a box.
    bool IsTap() const;
    /// On ruled paper, also moves the box onto the line that was tapped.
    void ExtendToPageWidth();

    /// Null before Start.
    const std::shared_ptr<Text>& GetElement() const { return _currentText; }

private:
    std::shared_ptr<Text> _currentText;
};

} // namespace pavilune
