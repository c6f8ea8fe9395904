#include "rendering/drawing_session.h"

#include "entities/text/text_snapshot.h"
#include "platform/error.h"
#include "platform/ink/ink_renderer.h"
#include "rendering/page_paper.h"
#include "rendering/page_snapshot.h"
#include "rendering/text/draw_text_session.h"
#include "services/logging.h"

namespace pavilune {

void DrawingSession::Draw(Road road)
{
    if (_page.paper.saveBackground)
        DrawPaper(_painter, _page.pageSize, _page.paper, _page.customPaper);
    // The elements of pictures and shapes draw straight from their content, so the roads part only at the text.
    DrawEntities(_page.pictures);
    DrawEntities(_page.shapes);
    if (road == Road::FromEntities)
        DrawTexts();
    else
        DrawEntities(_page.texts);
    DrawStrokes();
}

void DrawingSession::DrawEntities(const EntitySnapshots& entities)
{
    for (const auto& entity : entities)
        entity->Paint(_painter);
}

void DrawingSession::DrawTexts()
{
    DrawTextSession session(_painter);
    for (const auto& text : _page.texts)
        session.Draw(dynamic_cast<const TextSnapshot&>(*text));
}

void DrawingSession::DrawStrokes()
{
    // A picture without its ink is better than a page that isn't saved: the strokes are still in their chunk.
    try {
        InkRenderer::Draw(_painter, _page.ink);
    } catch (const std::exception& failure) {
        Logging::Message(MessageOf(failure));
    }
}

} // namespace pavilune
