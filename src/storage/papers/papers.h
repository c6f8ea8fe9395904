// The built-in papers. Each is drawn by code from its asset name, such as "/Assets/Paper/Square/HighRes/ruled.png",
// which is how settings and page files refer to it. Everything here is safe to call on a worker.
#pragma once

#include <QColor>
#include <QImage>
#include <QSizeF>
#include <QString>

#include <span>

class QPainter;

namespace pavilune::Papers {

class PaperCanvas;

struct Paper {
    /// The last part of the asset name, without ".png".
    const char* file;
    /// A key of the text resource, or the name itself for a paper that is offered in English only.
    const char* name;
    void (*draw)(PaperCanvas&);
    /// There is one design for portrait and one for landscape.
    bool rectangular = false;
    bool englishOnly = false;
};

/// In the order of the paper chooser.
std::span<const Paper> All();

QString AssetName(const Paper& paper, bool landscape);
/// Null for any name that is not one of our papers, "custom" included.
const Paper* Find(const QString& assetName);

/// Whether the paper has a line at every multiple of `LineHeight`, the distance between lines of typed text.
bool IsRuledForText(const QString& assetName);

/// Draws the design, without the colour under it, in page units. `paperColor` only decides whether the lines
/// are dark or light. An unknown name draws nothing.
void Draw(QPainter& painter, const QString& assetName, QSizeF pageSize, const QColor& paperColor);

/// For the chooser, on transparency: the whole page of a rectangular paper, the corner of any other.
QImage Thumbnail(const Paper& paper, QSize size, const QColor& paperColor);

} // namespace pavilune::Papers
