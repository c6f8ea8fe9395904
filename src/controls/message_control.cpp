#include "controls/message_control.h"

#include "platform/ui/theme.h"
#include "services/dictionary.h"
#include "storage/file_helper.h"

namespace pavilune {
namespace {

/// A line breaks only between words, so a long name in the message would run past its end.
constexpr qsizetype QuotedLetters = 24;

QString Shortened(const QString& name)
{
    if (name.size() <= QuotedLetters)
        return name;
    qsizetype head = QuotedLetters / 2;
    qsizetype tail = QuotedLetters - head - 1;
    // Neither half of a letter beyond the basic plane stays alone.
    head -= name[head - 1].isHighSurrogate() ? 1 : 0;
    tail -= name[name.size() - tail].isLowSurrogate() ? 1 : 0;
    return name.left(head) + u'…' + name.right(tail);
}

} // namespace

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

QString TypedName(const QString& text)
{
    return text.trimmed();
}

QString InvalidNameMessage(const QString& name, const QString& invalidKey)
{
    if (FileHelper::HasInvalidLetters(name))
        return Dictionary::GetString(invalidKey, Shortened(name));
    if (FileHelper::IsHiddenName(name))
        return Dictionary::GetString("HiddenName", Shortened(name));
    if (const qsizetype excess = FileHelper::ExcessLetters(name))
        return Dictionary::GetString("NameTooLong", QString::number(excess));
    return {};
}

} // namespace pavilune
