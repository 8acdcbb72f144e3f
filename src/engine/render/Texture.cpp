/*
 * Shows scripts what all textures have in common, with the size read-only, and lets derived
 * classes set that size.
 */
#include "engine/render/Texture.h"

#include "engine/render/picture/Picture.h"
#include "engine/script/TypeBuilder.h"

namespace engine {

void Texture::Describe(TypeBuilder<Texture>& type) {
    type.Property<&Texture::GetWidth>("width")
        .Property<&Texture::GetHeight>("height")
        .Property<&Texture::GetSize>("size")
        .Property<&Texture::GetFilter, &Texture::SetFilter>("filter")
        .Property<&Texture::GetWrap, &Texture::SetWrap>("wrap")
        .Property<&Texture::HasMipmaps, &Texture::SetMipmaps>("mipmaps");
}

void Texture::SetSize(int width, int height) {
    // Comes first because it throws for a bad size, which leaves the old width and height in
    // place.
    Picture::CheckSize(width, height);
    m_Width = width;
    m_Height = height;
}

}  // namespace engine
