/*
 * Checks that pictures survive encoding and decoding, and that broken files are refused. The tests
 * share HalfRed() as their source and make damaged files by cutting or patching freshly encoded
 * bytes, so they need no sample files. PNG is compared byte for byte, JPEG only by a few samples.
 */
#include <gtest/gtest.h>

#include "engine/render/picture/PictureCodec.h"
#include "support/Throws.h"

namespace engine {
namespace {

constexpr int kSide = 32;

/// Translucent red in the lower half, transparent black above.
Picture HalfRed() {
    Picture picture(kSide, kSide);
    for (int i = 0; i < kSide * kSide / 2; ++i) {
        const auto pixel = picture.At(i % kSide, i / kSide);
        pixel[0] = 255;
        pixel[3] = 128;
    }
    return picture;
}

TEST(Picture, PngKeepsEveryByteAndJpegKeepsTheLook) {
    const Picture picture = HalfRed();
    EXPECT_TRUE(std::ranges::equal(DecodePicture(EncodePng(picture)).Bytes(), picture.Bytes()));

    const Picture jpeg = DecodePicture(EncodeJpeg(picture));
    // Both samples lie well away from row 16, where JPEG may smear the two halves together.
    EXPECT_GT(jpeg.At(4, 4)[0], 240);
    EXPECT_LT(jpeg.At(4, kSide - 4)[0], 15);
    // JPEG stores no alpha, so the 128 of the source comes back as 255.
    EXPECT_EQ(jpeg.At(4, 4)[3], 255);
    EXPECT_LT(EncodeJpeg(picture, -5).size(), EncodeJpeg(picture, 500).size());
}

TEST(Picture, DamagedFilesAreRefused) {
    EXPECT_THROW(DecodePicture("GIF89a"), std::runtime_error);
    for (const std::string& file : {EncodePng(HalfRed()), EncodeJpeg(HalfRed())}) {
        // Cutting off 24 bytes takes more than PNG's 12-byte end chunk, so the picture data is
        // damaged too.
        for (const std::size_t size : {std::size_t{0}, std::size_t{8}, file.size() - 24}) {
            EXPECT_THROW(DecodePicture(file.substr(0, size)), std::exception) << size;
        }
    }
}

TEST(Picture, AHugeSizeIsRefusedFromTheHeader) {
    std::string file = EncodeJpeg(HalfRed());
    // Two marker bytes, two length bytes and one precision byte come before the height and width.
    constexpr std::size_t kSizeInFrameHeader = 5;
    file.replace(file.find("\xFF\xC0") + kSizeInFrameHeader, 4, "\x7F\xFF\x7F\xFF");
    EXPECT_THROWS(DecodePicture(file), "32767 x 32767");
}

}  // namespace
}  // namespace engine
