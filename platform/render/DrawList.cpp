#include "platform/render/DrawList.h"

#include "platform/render/Renderer.h"

namespace perico {

void DrawList::replay(Renderer& renderer) const {
    for (const DrawCall& call : calls_) {
        switch (call.kind) {
        case DrawCall::Kind::Clear: renderer.clear(call.color); break;
        case DrawCall::Kind::Quad: renderer.drawQuad(call.points.data(), call.color); break;
        case DrawCall::Kind::Picture:
            renderer.drawPicture(*call.picture, call.points.data(), call.color, call.source, call.rasterSize);
            break;
        case DrawCall::Kind::Polygon: renderer.drawPolygon(call.picture.get(), call.points, call.uv, call.color); break;
        case DrawCall::Kind::Line: renderer.drawLine(call.points, call.width, call.color, call.endColor); break;
        case DrawCall::Kind::Mesh: renderer.drawMesh(call.points, call.colors, call.indices); break;
        case DrawCall::Kind::Text:
            renderer.drawText(call.text, call.style, call.width, call.align, call.area, call.toScreen, call.color);
            break;
        case DrawCall::Kind::Clip: renderer.setClip(call.clip ? &*call.clip : nullptr); break;
        }
    }
}

} // namespace perico
