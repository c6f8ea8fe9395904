#include "controls/message_control.h"

#include "platform/ui/theme.h"
#include "services/dictionary.h"
#include "storage/file_helper.h"

namespace pavilune {

MessageControl::MessageControl(QWidget* parent) : QLabel(parent)
{
    Theme::SetRole(this, Theme::Role::Error);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    // A long name in the message must not widen the dialog under the user's hands.
    QSizePolicy policy = sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Ignored);
    setSizePolicy(policy);
    hide();
}

void MessageControl::Set(const QString& text)
{
    setText(text);
    setVisible(!text.isEmpty());
}

QString InvalidNameMessage(const QString& name)
{
    return FileHelper::IsInvalidName(name) ? Dictionary::GetString("InvalidName", name) : QString();
}

} // namespace pavilune
