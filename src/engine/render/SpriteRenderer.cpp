/*
 * Draws a sprite as one quad, stretched to the picture's size and, for a billboard, turned to the
 * eye.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/Picture.h"

namespace quarry {

REFLECT(SpriteRenderer, BASE(Renderer), CONFIGURED(sprite, color, pixelsPerUnit, billboard));

void SpriteRenderer::Submit(DrawList& list) const {
    if (!sprite || pixelsPerUnit <= 0) return;

    Affine place = transform().ToWorld();
    if (billboard) {
        const Affine& eye = list.Eye();
        // Takes the eye's axes but keeps the object's own scale in width and height.
        place = {eye.x * Length(place.x), eye.y * Length(place.y), eye.z, place.origin};
    }
    // A sprite 32 pixels wide at 16 per unit doubles the quad's x axis.
    place.x *= sprite->Width() / pixelsPerUnit;
    place.y *= sprite->Height() / pixelsPerUnit;
    list.Add({&Mesh::Quad(), DrawList::OrFlat(SharedMaterials()), place, color, sprite.get()});
}

AssetPtr<Material> SpriteRenderer::BlankMaterial() const {
    return DrawList::OrFlat({}).front()->Copy();
}

}  // namespace quarry
