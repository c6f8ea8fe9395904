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

/// The name that a box holds: its text without the spaces around it, so that spaces alone are no name yet.
QString TypedName(const QString& text);
/// Why no note or project can have this name, in the words of `invalidKey` where it holds a letter that won't do.
/// Empty when one can, and for no name yet.
QString InvalidNameMessage(const QString& name, const QString& invalidKey = "InvalidName");

} // namespace pavilune
