/*
 * Gives a UI graphic its rectangle, its colour and its default drawing. EmitDraw has BuildMesh
 * fill a local mesh and, unless that is empty, EmitMesh turns it into one draw command in screen
 * space. Changes of colour or material raise the version number.
 */
#include "engine/ui/Visual.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectNode.h"

namespace eng {

// Called for its side effect: the object has a RectNode from creation on.
void Visual::OnCreate() { Rect(); }

RectNode& Visual::Rect() const {
    if (!rect_) rect_ = GetComp<RectNode>();
    if (!rect_) rect_ = Owner().AddComp<RectNode>();
    return *rect_;
}

void Visual::SetColor(Color c) {
    // Setting the same colour again leaves the version alone, so it does not count as a change.
    if (c == color_) return;
    color_ = c;
    SetDirty();
}

void Visual::SetAlpha(float a) { SetColor({color_.r, color_.g, color_.b, a}); }

void Visual::SetMaterial(MaterialRef m) {
    material_ = std::move(m);
    SetDirty();
}

void Visual::BuildMesh(UiMesh& mesh) const {
    UiRect r = Rect().Rect();
    mesh.AddQuad(r.Min(), r.Max(), ToColor32(color_));
}

DrawCommand& Visual::EmitMesh(DrawList& list, const UiMesh& mesh, float alpha, const UiClip* clip,
                               SpriteRef sprite) const {
    DrawCommand& cmd = list.Add();
    cmd.layer = DrawCommand::Layer::Ui;
    cmd.sprite = std::move(sprite);
    cmd.material = material_;
    cmd.source = Owner().Name();
    if (clip) {
        cmd.clipped = true;
        cmd.clip = *clip;
    }
    const Transform& t = GetTransform();
    cmd.vertices.reserve(mesh.vertices.size());
    for (const UiVertex& v : mesh.vertices) {
        // The group alpha scales only the fourth channel: a vertex alpha of 255 under 0.5 gives
        // 0.5, with the colour unchanged.
        Color c{v.color[0] / 255.0f, v.color[1] / 255.0f, v.color[2] / 255.0f, v.color[3] / 255.0f * alpha};
        cmd.vertices.push_back({t.TransformPoint(v.position), c, v.uv});
    }
    cmd.indices = mesh.indices;
    return cmd;
}

void Visual::EmitDraw(DrawList& list, float alpha, const UiClip* clip) const {
    UiMesh mesh;
    BuildMesh(mesh);
    if (mesh.indices.empty()) return;
    EmitMesh(list, mesh, alpha, clip, Texture());
}

bool Visual::HitAt(Vec2 screen, const Camera* camera) const {
    return RectNode::ContainsScreenPoint(Rect(), screen, camera);
}

}  // namespace eng
