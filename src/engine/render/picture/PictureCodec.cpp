/*
 * Converts between Picture and PNG or JPEG files in memory, using libpng's simplified interface
 * and TurboJPEG. Decoding picks the library by the leading bytes, reads the header, checks the
 * size, and only then allocates and fills the pixels. Small owner types release the library state
 * when an error is thrown midway. Rows are flipped in both directions, because the files run from
 * the top down and Picture from the bottom up.
 */
#include "engine/render/picture/PictureCodec.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <png.h>
#include <turbojpeg.h>

namespace engine {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG";
constexpr std::string_view kJpegSignature = "\xFF\xD8";

// Owns libpng's control structure, whose internal state png_image_free releases. A copy would
// release the same state twice, hence the deleted copy constructor.
struct PngImage : png_image {
    PngImage() : png_image{.version = PNG_IMAGE_VERSION} {}
    PngImage(const PngImage&) = delete;
    ~PngImage() { png_image_free(this); }

    void Check(int succeeded) const {
        if (!succeeded) throw std::runtime_error(std::string("bad PNG picture: ") + message);
    }
};

class JpegCodec {
public:
    explicit JpegCodec(tjhandle handle) : m_Handle(handle, tjDestroy) {
        if (!handle) throw std::bad_alloc();
    }

    tjhandle Get() const { return m_Handle.get(); }

    // TurboJPEG reports success as 0, the reverse of the libpng calls that PngImage checks.
    void Check(int status) const {
        if (status == 0) return;
        throw std::runtime_error(std::string("bad JPEG picture: ") + tjGetErrorStr2(Get()));
    }

private:
    std::unique_ptr<void, int (*)(tjhandle)> m_Handle;
};

// A negative stride tells libpng that the first row in memory is the bottom one. A picture 3
// pixels wide gives -12.
png_int_32 BottomUpStride(const Picture& picture) {
    return -picture.GetWidth() * Picture::kBytesPerPixel;
}

Picture DecodePng(std::string_view file) {
    PngImage image;
    image.Check(png_image_begin_read_from_memory(&image, file.data(), file.size()));
    // The header's unsigned sizes are checked as 64-bit numbers before they are narrowed to int.
    Picture::CheckSize(image.width, image.height);
    Picture picture(static_cast<int>(image.width), static_cast<int>(image.height));
    image.format = PNG_FORMAT_RGBA;
    // Has 16-bit files that carry no gamma information treated as sRGB rather than linear.
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    image.Check(png_image_finish_read(&image, nullptr, picture.Bytes().data(),
                                      BottomUpStride(picture), nullptr));
    return picture;
}

Picture DecodeJpeg(std::string_view file) {
    const JpegCodec codec(tjInitDecompress());
    const auto* bytes = reinterpret_cast<const unsigned char*>(file.data());
    int width = 0, height = 0, subsampling = 0, colorSpace = 0;
    codec.Check(tjDecompressHeader3(codec.Get(), bytes, file.size(), &width, &height, &subsampling,
                                    &colorSpace));
    // The constructor refuses a bad size from the header before it allocates.
    Picture picture(width, height);
    // A pitch of 0 means tightly packed rows. The flags limit the scans of a progressive file,
    // which could otherwise cost a great deal of time, and make damaged data an error instead of a
    // partly decoded picture.
    codec.Check(tjDecompress2(codec.Get(), bytes, file.size(), picture.Bytes().data(), width, 0,
                              height, TJPF_RGBA,
                              TJFLAG_BOTTOMUP | TJFLAG_LIMITSCANS | TJFLAG_STOPONWARNING));
    return picture;
}

}  // namespace

Picture DecodePicture(std::string_view file) {
    if (file.starts_with(kPngSignature)) return DecodePng(file);
    if (file.starts_with(kJpegSignature)) return DecodeJpeg(file);
    throw std::runtime_error("not a PNG or JPEG picture");
}

std::string EncodePng(const Picture& picture) {
    PngImage image;
    image.width = picture.GetWidth();
    image.height = picture.GetHeight();
    image.format = PNG_FORMAT_RGBA;
    // This is an upper bound for the file; the write below replaces it with the length used, and
    // the rest is cut off.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string file(size, '\0');
    image.Check(png_image_write_to_memory(&image, file.data(), &size, 0, picture.Bytes().data(),
                                          BottomUpStride(picture), nullptr));
    return file.substr(0, size);
}

std::string EncodeJpeg(const Picture& picture, int quality) {
    const JpegCodec codec(tjInitCompress());
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    const int status = tjCompress2(codec.Get(), picture.Bytes().data(), picture.GetWidth(), 0,
                                   picture.GetHeight(), TJPF_RGBA, &bytes, &size, TJSAMP_420,
                                   std::clamp(quality, 1, 100), TJFLAG_BOTTOMUP);
    // TurboJPEG allocates the output itself when given a null pointer. Ownership is taken before
    // the status is checked, so that a failure frees the buffer too.
    const std::unique_ptr<unsigned char, void (*)(unsigned char*)> owner(bytes, tjFree);
    codec.Check(status);
    return {reinterpret_cast<const char*>(bytes), size};
}

}  // namespace engine
