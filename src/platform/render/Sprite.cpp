/*
 * Builds sprites from a looked-up picture and a size, with variants for slicing and plain
 * rectangles. When no picture is found the pointer stays null, and steps that need its
 * measurements are skipped.
 */
#include "platform/render/Sprite.h"

#include "platform/render/Picture.h"

Sprite::Sprite(std::string_view pictureName, float width) : Sprite(pictureName, Vec2{width}) {
    // A picture of 200 by 50 at width 100 gets height 25; without a picture the size stays square.
    if (picture) size.y *= picture->size.y / picture->size.x;
}

Sprite::Sprite(std::string_view pictureName, Vec2 stretchedSize)
    : picture(Picture::find(pictureName)), size(stretchedSize) {}

Sprite Sprite::sliced(std::string_view pictureName, Vec2 size, float scale) {
    Sprite sprite(pictureName, size);
    sprite.sliceScale = scale;
    return sprite;
}

Sprite Sprite::slicedSideways(std::string_view pictureName, Vec2 size) {
    Sprite sprite(pictureName, size);
    // A picture 120 pixels high shown at height 60 gives 0.5 units a pixel.
    if (sprite) sprite.sliceScale = size.y / sprite.picture->size.y;
    return sprite;
}

Sprite Sprite::solid(Vec2 size) {
    Sprite sprite;
    sprite.picture = Picture::white();
    sprite.size = size;
    return sprite;
}

Sprite Sprite::withPivot(Vec2 newPivot) const {
    Sprite moved = *this;
    moved.pivot = newPivot;
    return moved;
}

const std::string& Sprite::name() const {
    static const std::string none;
    return picture ? picture->name : none;
}
