/*
 * Keeps a picture's pixels in main memory and brings the graphics copy up to date when the texture
 * is bound. Writes change m_Bytes and note the touched rows in m_DirtyRows; Upload then sends just
 * those rows, or the whole picture if m_Uploaded has been reset. A texture that is not readable
 * gives up its bytes after the first upload, and from then on the methods that need them throw
 * through CheckPixelsKept. Loading a new picture supplies fresh bytes and so works even then.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/render/Kept.h"
#include "engine/script/TypeBuilder.h"

namespace engine {

void Texture2D::Describe(TypeBuilder<Texture2D>& type) {
    type.Constructor<int, int, TextureFormat>("(width, height, format)", TextureFormat::Rgba)
        .Property<&Texture2D::White>("white")
        .Function<&Texture2D::Decode>("Decode(file, name)")
        .Property<&Texture2D::GetFormat>("format")
        .Property<&Texture2D::IsReadable, &Texture2D::SetReadable>("isReadable")
        .Method<&Texture2D::Load>("Load(file)")
        .Method<&Texture2D::EncodePng>("EncodePng")
        .Method<&Texture2D::EncodeJpeg>("EncodeJpeg(quality)", kDefaultJpegQuality)
        .Method<&Texture2D::Resize>("Resize(width, height)")
        .Method<&Texture2D::GetPixel>("GetPixel(x, y)")
        .Method<&Texture2D::SetPixel>("SetPixel(x, y, color)");
}

Ref<Texture2D> Texture2D::White() {
    return Kept([] {
        const auto texture = MakeAsset<Texture2D>(1, 1);
        texture->SetName("White");
        texture->SetPixel(0, 0, Color::White());
        return texture;
    });
}

Ref<Texture2D> Texture2D::Decode(std::string_view file, const std::string& name) {
    const auto texture = MakeAsset<Texture2D>(1, 1);
    // The name is set before loading because Load puts it in the message that it logs on failure.
    texture->SetName(name);
    return texture->Load(file) ? texture : nullptr;
}

Texture2D::Texture2D(int width, int height, TextureFormat format) : m_Format(format) {
    Resize(width, height);
}

Texture2D::Texture2D(Picture picture) {
    SetPicture(std::move(picture));
}

bool Texture2D::Load(std::string_view file) {
    try {
        // Decoding finishes before SetPicture touches the texture, so a file that cannot be
        // decoded leaves the old pixels as they were.
        SetPicture(DecodePicture(file));
        return true;
    } catch (const std::exception& error) {
        LogError(Format("Cannot load the picture \"{0}\": {1}", GetName(), error.what()));
        return false;
    }
}

std::string Texture2D::EncodePng() const {
    // The qualifier is needed because the member's own name hides the free function.
    return engine::EncodePng(GetPicture());
}

std::string Texture2D::EncodeJpeg(int quality) const {
    return engine::EncodeJpeg(GetPicture(), quality);
}

Picture Texture2D::GetPicture() const {
    CheckPixelsKept();
    Picture picture(GetWidth(), GetHeight());
    const auto bytes = picture.Bytes();
    if (m_Format == TextureFormat::Rgba) {
        std::ranges::copy(m_Bytes, bytes.begin());
        return picture;
    }
    // An Alpha texture becomes white with its own alpha, the same colours that GetPixel reports.
    std::ranges::fill(bytes, 0xFF);
    for (std::size_t i = 0; i < m_Bytes.size(); ++i) {
        // Picks the last byte of pixel i: with 4 bytes per pixel, pixel 2 has its alpha at 3 * 4 -
        // 1 = 11.
        bytes[(i + 1) * Picture::kBytesPerPixel - 1] = m_Bytes[i];
    }
    return picture;
}

void Texture2D::SetPicture(Picture picture) {
    SetSize(picture.GetWidth(), picture.GetHeight());
    // Pictures have four channels, so loading one into an Alpha texture turns it into an Rgba one.
    m_Format = TextureFormat::Rgba;
    m_Bytes = std::move(picture).TakeBytes();
    m_Uploaded = {};
}

// Keeps the pixels that fit, counted from the bottom left, and fills the rest with zeros. Going
// from 4 x 4 to 2 x 8 in Rgba copies 8 bytes from each of 4 rows, which start 16 bytes apart in
// the old buffer and 8 in the new.
void Texture2D::Resize(int width, int height) {
    CheckPixelsKept();
    // Offset depends on the current width, so the old stride must be taken before SetSize changes
    // it.
    const std::size_t oldStride = Offset(0, 1);
    // The clamp keeps a negative width from becoming a huge unsigned count; SetSize has yet to
    // judge the size.
    const std::size_t keptBytes = Offset(std::clamp(width, 0, GetWidth()), 0);
    const int keptRows = std::min(height, GetHeight());
    SetSize(width, height);
    const auto old = std::exchange(m_Bytes, std::vector<std::uint8_t>(Offset(0, height)));
    for (int y = 0; y < keptRows; ++y) {
        std::copy_n(&old[y * oldStride], keptBytes, &m_Bytes[Offset(0, y)]);
    }
    m_Uploaded = {};
}

Color Texture2D::GetPixel(int x, int y) const {
    CheckPixelsKept();
    CheckArea(x, y, 1, 1);
    const std::uint8_t* pixel = &m_Bytes[Offset(x, y)];
    if (m_Format == TextureFormat::Alpha) return Color32(0xFF, 0xFF, 0xFF, pixel[0]).ToColor();
    return Color32(pixel[0], pixel[1], pixel[2], pixel[3]).ToColor();
}

void Texture2D::SetPixel(int x, int y, Color color) {
    const Color32 pixel(color);
    const std::uint8_t bytes[] = {pixel.r, pixel.g, pixel.b, pixel.a};
    // Rgba takes all four bytes, while Alpha takes only the last one, so the colour's red, green
    // and blue are dropped.
    WritePixels(x, y, 1, 1, std::span(bytes).last(BytesPerPixel(m_Format)));
}

void Texture2D::WritePixels(int x, int y, int width, int height,
                            std::span<const std::uint8_t> bytes) {
    CheckPixelsKept();
    CheckArea(x, y, width, height);
    // The source rows are packed without gaps, so their stride comes from the area's width and not
    // the texture's.
    const std::size_t stride = Offset(width, 0);
    if (bytes.size() < stride * height) throw std::invalid_argument("too few bytes for the area");
    // An empty area may start at the very edge of the texture, where the indexing below would go
    // past the end of the buffer.
    if (width == 0 || height == 0) return;
    for (int row = 0; row < height; ++row) {
        std::copy_n(&bytes[row * stride], stride, &m_Bytes[Offset(x, y + row)]);
    }
    // Only rows are tracked, so even a single changed pixel has its full row uploaded.
    m_DirtyRows.Add(y, height);
}

GlTexture& Texture2D::Upload() const {
    // Taken and cleared in either case, since creating the texture sends every row anyway.
    const DirtyRange rows = std::exchange(m_DirtyRows, {});
    if (!m_Uploaded) {
        m_Uploaded.Create(GetWidth(), GetHeight(), m_Format, m_Bytes.data());
        // From here on WritePixels throws, so no dirty rows can reach the branch below while the
        // bytes are gone.
        if (!m_IsReadable) m_Bytes = {};
    } else if (!rows.IsEmpty()) {
        const int first = static_cast<int>(rows.begin);
        m_Uploaded.WriteRows(first, static_cast<int>(rows.Size()), &m_Bytes[Offset(0, first)]);
    }
    return m_Uploaded;
}

void Texture2D::CheckArea(int x, int y, int width, int height) const {
    const auto fits = [](int start, int length, int size) {
        // Subtracting avoids the overflow that start + length could cause for a start near the
        // largest int. The length is checked first, so the subtraction cannot overflow either.
        return start >= 0 && length >= 0 && start <= size - length;
    };
    if (fits(x, width, GetWidth()) && fits(y, height, GetHeight())) return;
    throw std::out_of_range(Format("{0} x {1} at ({2}, {3}) is outside the {4} x {5} texture",
                                   width, height, x, y, GetWidth(), GetHeight()));
}

void Texture2D::CheckPixelsKept() const {
    // The last test lets a texture of no size through: its buffer is empty because it has no
    // pixels, as when the constructor first calls Resize.
    if (m_IsReadable || !m_Bytes.empty() || Offset(0, GetHeight()) == 0) return;
    throw std::logic_error(
        Format("the pixels of \"{0}\" were given back when it was drawn: its "
               "import settings do not make it readable",
               GetName()));
}

std::size_t Texture2D::Offset(int x, int y) const {
    // The cast makes the product a size_t rather than an int. At width 256 in Rgba, pixel (3, 2)
    // starts at (2 * 256 + 3) * 4 = 2060, and (0, height) gives the size of the whole buffer.
    return (static_cast<std::size_t>(y) * GetWidth() + x) * BytesPerPixel(m_Format);
}

}  // namespace engine
