// The line under a name box that says why the name won't do. It takes no room while there is nothing to say.
#pragma once

#include <QLabel>

namespace pavilune {

class MessageControl : public QLabel {
    Q_OBJECT

public:
    explicit MessageControl(QWidget* parent = nullptr);

    /// The empty text hides the line.
    void Set(const QString& text);
    bool HasMessage() const { return !isHidden(); }
};

/// Why no note or project can have this name. Empty when one can, and for the empty name.
QString InvalidNameMessage(const QString& name);

} // namespace pavilune
