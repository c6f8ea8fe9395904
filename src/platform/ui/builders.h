// Small parts that widgets are put together from. Each result is owned by the widget or layout that takes it.
#pragma once

#include "platform/ui/theme.h"

#include <QLabel>
#include <QLayout>

namespace pavilune {

inline QLabel* NewLabel(const QString& text, Theme::Role role)
{
    auto* label = new QLabel(text);
    Theme::SetRole(label, role);
    return label;
}

/// A layout without margins.
template <typename Layout>
Layout* NewFlushLayout(QWidget* parent = nullptr, int spacing = 0)
{
    auto* layout = new Layout(parent);
    layout->setContentsMargins({});
    layout->setSpacing(spacing);
    return layout;
}

} // namespace pavilune
