/*
 * Checks the one-pass PNG decoder and the PNG writer, with SDL_image as the outside judge. PngFile
 * turns known samples into a file in stages (filtered rows, zlib stream, chunks), and its hooks
 * alter one stage while the later ones are still computed over the altered data. The decoder must
 * either give SDL_image's pixels, premultiplied, or return nothing, which leaves the file to the
 * general decoder. The writer is tested by sending noise through it and reading the file back with
 * both decoders.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "eng/layer.h"
#include "eng/sprite.h"
#include "plain_png.h"
#include "png_bytes.h"
#include "render_fixture.h"
#include "worker_pool.h"

using namespace eng;

namespace {

// Most significant byte first, as PNG stores sizes, lengths and CRCs: 300 becomes 00 00 01 2C.
std::string be32(uint32_t v) { return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; }

std::string chunk(const std::string& type, const std::string& data) {
  // The CRC covers type and data but not the length, so those two are joined first. A chunk
  // without data takes 12 bytes.
  const std::string body = type + data;
  return be32(uint32_t(data.size())) + body +
         be32(uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
}

// Picks the neighbour closest to a + b - c, ties going to a, then b. For a = 10, b = 20, c = 15
// the estimate is 15, so c wins. The tie order belongs to the format: with another one the decoder
// would restore other bytes.
int paeth(int a, int b, int c) {
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// A PNG file written here, independently of the code under test, with its parts open to change.
struct PngFile {
  int width = 1, height = 1;
  int channels = 4;                 // 4 RGBA, 3 RGB
  std::vector<uint8_t> samples;     // rows of width x channels bytes
  std::vector<uint8_t> filters{0};  // row y takes filters[y % size]; 5 does not exist
  int windowBits = 15;
  size_t idatBytes = 0;                                   // 0: the data in one IDAT chunk
  // Replaces only what IHDR declares; rows() still follows width, height and channels.
  std::string header;                                     // IHDR's data; made from the above when empty
  std::function<void(std::string& rows)> changeRows;      // the rows with their filter bytes, before deflate
  std::function<void(std::string& stream)> changeStream;  // the zlib stream
  std::string beforeEnd;                                  // chunks between the data and IEND

  std::string rows() const {
    const size_t rowBytes = size_t(width) * size_t(channels);
    std::string out;
    for (size_t y = 0; y < size_t(height); ++y) {
      const uint8_t filter = filters[y % filters.size()];
      out += char(filter);
      const uint8_t* row = &samples[y * rowBytes];
      for (size_t i = 0; i < rowBytes; ++i) {
        // Neighbours are taken from the unfiltered samples, one whole pixel to the left so that a
        // channel is predicted from itself. Outside the image they count as 0.
        const int a = i >= size_t(channels) ? row[i - size_t(channels)] : 0;
        const int b = y > 0 ? row[i - rowBytes] : 0;
        const int c = y > 0 && i >= size_t(channels) ? row[i - rowBytes - size_t(channels)] : 0;
        // The sum for filter 3 is formed in int, so 200 and 100 average to 150 instead of
        // wrapping. An unknown filter predicts 0 and so stores the samples unchanged.
        const int predicted = filter == 1   ? a
                              : filter == 2 ? b
                              : filter == 3 ? (a + b) / 2
                              : filter == 4 ? paeth(a, b, c)
                                            : 0;
        // The difference wraps modulo 256: sample 5 predicted as 10 is stored as 251, and adding
        // 10 again gives 5.
        out += char(uint8_t(row[i] - predicted));
      }
    }
    // Runs before compression, so the zlib check still matches the changed rows and only their
    // content or length is wrong.
    if (changeRows) changeRows(out);
    return out;
  }

  std::string bytes() const {
    const std::string raw = rows();
    z_stream z{};
    EXPECT_EQ(deflateInit2(&z, 6, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY), Z_OK);
    // The bound holds for the settings given to deflateInit2, so it is asked for after that call.
    // With this much room a single Z_FINISH call can end the stream.
    std::string stream(deflateBound(&z, uLong(raw.size())), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.data()));
    z.avail_in = uInt(raw.size());
    z.next_out = reinterpret_cast<Bytef*>(stream.data());
    z.avail_out = uInt(stream.size());
    EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    // Without this cut the unused zero bytes would follow the stream into IDAT.
    stream.resize(z.total_out);
    deflateEnd(&z);
    // Comes before the chunks are built, so their CRCs match even a damaged stream and the damage
    // shows only in the zlib data.
    if (changeStream) changeStream(stream);
    std::string file = "\x89PNG\r\n\x1a\n";
    const std::string ihdr = header.empty() ? be32(uint32_t(width)) + be32(uint32_t(height)) + char(8) +
                                                  char(channels == 4 ? 6 : 2) + std::string(3, '\0')
                                            : header;
    file += chunk("IHDR", ihdr);
    // One more than the stream's size puts it all in one chunk and keeps the step above 0. With
    // idatBytes at 7, a 20-byte stream is split into 7, 7 and 6.
    const size_t step = idatBytes ? idatBytes : stream.size() + 1;
    for (size_t at = 0; at < stream.size(); at += step) file += chunk("IDAT", stream.substr(at, step));
    return file + beforeEnd + chunk("IEND", "");
  }
};

// Samples from a small generator; every fifth pixel's alpha is 0 or 255 so that clear and opaque runs come by.
std::vector<uint8_t> noise(size_t count, uint32_t seed) {
  std::vector<uint8_t> out(count);
  for (size_t i = 0; i < count; ++i) {
    // Unsigned wrap-around is part of the generator, so a seed gives the same bytes on every run.
    seed = seed * 1103515245u + 12345u;
    out[i] = uint8_t(seed >> 16);
  }
  return out;
}

PngFile plainFile(int width, int height, int channels, std::vector<uint8_t> filters) {
  PngFile f;
  f.width = width;
  f.height = height;
  f.channels = channels;
  f.samples = noise(size_t(width) * size_t(height) * size_t(channels), uint32_t(width * 31 + height));
  // Byte 3 is the first pixel's alpha and 20 bytes are five pixels: pixels 0, 10, 20 become clear
  // and 5, 15, 25 opaque. Even a one-pixel RGBA file therefore has a clear pixel.
  if (channels == 4)
    for (size_t i = 3; i < f.samples.size(); i += 20) f.samples[i] = i % 40 == 3 ? 0 : 255;
  f.filters = std::move(filters);
  return f;
}

// What SDL_image makes of a file, each pixel premultiplied by the plain formula: the renderer's pixels
// from the general decoder.
std::vector<uint32_t> decodedBySdlImage(const std::string& file) {
  // The stream reads the string's memory in place, so the string must outlive the load. The loader
  // leaves the stream open, hence the separate close.
  SDL_RWops* in = SDL_RWFromConstMem(file.data(), int(file.size()));
  test::SurfacePtr decoded(IMG_LoadPNG_RW(in), &SDL_FreeSurface);
  SDL_RWclose(in);
  if (!decoded) return {};
  test::SurfacePtr argb(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0), &SDL_FreeSurface);
  std::vector<uint32_t> out;
  for (int y = 0; y < argb->h; ++y)
    for (int x = 0; x < argb->w; ++x) {
      const uint32_t p = static_cast<const uint32_t*>(argb->pixels)[y * (argb->pitch / 4) + x], a = p >> 24;
      // Adding 127 rounds to the nearest value: 201 at alpha 128 is 100.89 and gives 101. The
      // division comes before the shift back into place.
      const auto scaled = [&](int shift) { return ((p >> shift & 255) * a + 127) / 255 << shift; };
      out.push_back(a << 24 | scaled(16) | scaled(8) | scaled(0));
    }
  return out;
}

std::vector<uint32_t> pixelsOf(const PremultipliedImage& image) {
  return {image.pixels.get(), image.pixels.get() + size_t(image.width) * size_t(image.height)};
}

struct Shape {
  int width, height, channels;
  std::vector<uint8_t> filters;
  size_t idatBytes;
};

// Each filter alone and all mixed, RGBA and RGB, odd sizes, the data in one chunk and split into many:
// the one-pass decoder gives SDL_image's pixels, premultiplied.
TEST(PlainPng, DecodesWhatSdlImageDecodes) {
  // Among these, 7-byte chunks split single rows and even pixels, and the 1024-wide image has
  // 81940 bytes of filtered rows, more than the 32 KiB window.
  const Shape shapes[] = {
      {1, 1, 4, {0}, 0},
      {2, 3, 4, {1}, 0},
      {17, 9, 4, {2}, 0},
      {64, 64, 4, {3}, 0},
      {301, 47, 4, {4}, 0},
      {301, 47, 4, {0, 1, 2, 3, 4}, 7},
      {1024, 20, 4, {4, 3, 2, 1, 0}, 8192},
      {1, 5, 3, {0, 1, 2, 3, 4}, 0},
      {33, 21, 3, {4, 2, 3}, 100},
      {250, 40, 3, {1, 0, 4}, 0},
  };
  for (const Shape& s : shapes) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height) + "x" + std::to_string(s.channels) +
                 ", filters from " + std::to_string(s.filters[0]));
    PngFile f = plainFile(s.width, s.height, s.channels, s.filters);
    f.idatBytes = s.idatBytes;
    const std::string file = f.bytes();
    const std::optional<PremultipliedImage> image = decodePlainPng(file);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, s.width);
    EXPECT_EQ(image->height, s.height);
    const std::vector<uint32_t> want = decodedBySdlImage(file);
    ASSERT_EQ(want.size(), size_t(s.width) * size_t(s.height));
    EXPECT_EQ(pixelsOf(*image), want);
    bool opaque = true;
    for (uint32_t p : want) opaque &= p >> 24 == 255;
    EXPECT_EQ(image->opaque, opaque);
    // Guards the test data itself: both values of the opaque flag have to come up among the
    // shapes.
    EXPECT_EQ(opaque, s.channels == 3) << "RGBA noise has clear pixels";
  }
}

void flipByte(std::string& bytes, size_t at) { bytes[at] = char(bytes[at] ^ 0x10); }

// Each file that is not of the plainest kind, or is flawed, is left to the general decoder, which judges
// it as before: a broken check is not overlooked.
TEST(PlainPng, LeavesEveryOtherFileToTheGeneralDecoder) {
  // A case's change acts on the parts, so checks computed later agree with it; changeFile acts on
  // the finished bytes. Offset 8 + 25 + 8 + 3 skips the signature, the whole IHDR chunk and IDAT's
  // length and type, and hits the fourth data byte; 8 + 8 + 13 is the first byte of IHDR's CRC.
  // Cutting 4 bytes removes IEND's CRC, cutting 12 the whole chunk.
  const struct {
    const char* what;
    std::function<void(PngFile&)> change;
    std::function<void(std::string&)> changeFile;
  } cases[] = {
      {"an IDAT whose CRC does not match", nullptr, [](std::string& b) { flipByte(b, 8 + 25 + 8 + 3); }},
      {"an IHDR whose CRC does not match", nullptr, [](std::string& b) { flipByte(b, 8 + 8 + 13); }},
      {"a data check that does not match",
       [](PngFile& f) { f.changeStream = [](std::string& s) { flipByte(s, s.size() - 1); }; }, nullptr},
      {"a corrupt deflate stream", [](PngFile& f) { f.changeStream = [](std::string& s) { s[2] = char(0xFF); }; },
       nullptr},
      {"data short of the image", [](PngFile& f) { f.changeRows = [](std::string& r) { r.pop_back(); }; }, nullptr},
      {"data beyond the image", [](PngFile& f) { f.changeRows = [](std::string& r) { r += '\0'; }; }, nullptr},
      {"bytes after the deflate stream", [](PngFile& f) { f.changeStream = [](std::string& s) { s += '\0'; }; },
       nullptr},
      {"a filter that does not exist",
       [](PngFile& f) {
         // Rows 1 and 3 of the four get filter 5.
         f.filters = {0, 5};
       },
       nullptr},
      {"a window of less than 32 KiB", [](PngFile& f) { f.windowBits = 14; }, nullptr},
      {"a text chunk", [](PngFile& f) { f.beforeEnd = chunk("tEXt", std::string("Title\0x", 7)); }, nullptr},
      {"a transparent colour", [](PngFile& f) { f.beforeEnd = chunk("tRNS", std::string(6, '\0')); }, nullptr},
      {"an unknown ancillary chunk", [](PngFile& f) { f.beforeEnd = chunk("zzZz", "x"); }, nullptr},
      {"16-bit samples", [](PngFile& f) { f.header = be32(6) + be32(4) + "\x10\x06" + std::string(3, '\0'); }, nullptr},
      {"a palette", [](PngFile& f) { f.header = be32(6) + be32(4) + "\x08\x03" + std::string(3, '\0'); }, nullptr},
      {"grey with alpha", [](PngFile& f) { f.header = be32(6) + be32(4) + "\x08\x04" + std::string(3, '\0'); },
       nullptr},
      {"interlacing", [](PngFile& f) { f.header = be32(6) + be32(4) + "\x08\x06" + std::string(2, '\0') + "\x01"; },
       nullptr},
      {"a side beyond the limit",
       [](PngFile& f) { f.header = be32(8193) + be32(4) + "\x08\x06" + std::string(3, '\0'); }, nullptr},
      {"a truncated file", nullptr, [](std::string& b) { b.resize(b.size() - 4); }},
      {"bytes after IEND", nullptr, [](std::string& b) { b += '\0'; }},
      {"no IEND", nullptr, [](std::string& b) { b.resize(b.size() - 12); }},
      {"no PNG signature", nullptr, [](std::string& b) { b[1] = 'Q'; }},
      {"IHDR not first", nullptr, [](std::string& b) { b.insert(8, chunk("IDAT", "")); }},
  };
  const std::string plain = plainFile(6, 4, 4, {0, 1, 2, 3, 4}).bytes();
  // Without this, a decoder that refuses everything would pass all the cases below.
  ASSERT_TRUE(decodePlainPng(plain)) << "the file every case changes is of the plainest kind";
  for (const auto& c : cases) {
    PngFile f = plainFile(6, 4, 4, {0, 1, 2, 3, 4});
    if (c.change) c.change(f);
    std::string file = f.bytes();
    if (c.changeFile) c.changeFile(file);
    // Catches a case whose change had no effect on the file.
    EXPECT_NE(file, plain) << c.what;
    EXPECT_FALSE(decodePlainPng(file)) << c.what;
  }
}

// The renderer draws an image the general decoder takes (here a text chunk makes it so) with the pixels
// the one-pass decoder gives the same image without it, and one whose data check fails as its placeholder.
class PlainPngDrawn : public test::RenderFixture {};

TEST_F(PlainPngDrawn, BothDecodersGiveTheSamePixelsAndABrokenFileDrawsItsPlaceholder) {
  PngFile f = plainFile(1024, 768, 4, {0, 1, 2, 3, 4});
  test::writeFile(assets_.file("plain.png"), f.bytes());
  // The explicit length keeps the zero byte between keyword and text, where a plain C string would
  // end.
  f.beforeEnd = chunk("tEXt", std::string("Title\0x", 7));
  test::writeFile(assets_.file("general.png"), f.bytes());
  // The text chunk goes, so that the failing data check is all that sets this file apart from
  // plain.png.
  f.beforeEnd.clear();
  f.changeStream = [](std::string& s) { flipByte(s, s.size() - 1); };
  test::writeFile(assets_.file("broken.png"), f.bytes());
  const auto draw = [](const char* image) {
    Ref<Scene> scene = Scene::create();
    Ref<Sprite> s = Sprite::create(image);
    s->setPosition({512, 384});
    scene->addChild(s);
    auto renderer = SdlRenderer::createOffscreen();
    renderer->clear({0, 0, 0, 0});
    renderer->drawTree(scene);
    std::vector<uint8_t> rgba(1024 * 768 * 4);
    renderer->copyRgba(rgba.data());
    return rgba;
  };
  const std::vector<uint8_t> plain = draw("plain.png");
  EXPECT_EQ(draw("general.png"), plain);
  // Starts after the good images are drawn, so the one line expected below belongs to the broken
  // file.
  const test::CapturedLog log;
  const std::vector<uint8_t> broken = draw("broken.png");
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].text.find("\"broken.png\" cannot be decoded"), std::string::npos) << log.lines()[0].text;
  EXPECT_EQ(std::vector<uint8_t>(broken.begin(), broken.begin() + 4), (std::vector<uint8_t>{0xA0, 0xA0, 0xA0, 0xFF}));
}

// Pixels of every kind through the writer: SDL_image reads them back exactly, and so does the one-pass
// decoder; the file is the same for any number of threads.
TEST(PngBytes, WritesWhatDecodersReadBackOnAnyNumberOfThreads) {
  for (Size size : {Size(1, 1), Size(3, 2), Size(1024, 300), Size(8000, 9)}) {
    const int width = int(size.width), height = int(size.height);
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    const std::vector<uint8_t> rgba = noise(size_t(width) * size_t(height) * 4, uint32_t(width + height));
    // Only reads the shared samples and writes to the given row, so rows may be asked for in any
    // order.
    const RgbaRow row = [&](int y, uint8_t* out) {
      std::copy_n(&rgba[size_t(y) * size_t(width) * 4], size_t(width) * 4, out);
    };
    std::string why;
    WorkerPool one(1), several(3);
    const std::optional<std::string> file = pngBytes(width, height, row, one, why);
    ASSERT_TRUE(file) << why;
    // Compares the whole files, so splitting the work among three threads must not change a single
    // byte.
    EXPECT_EQ(pngBytes(width, height, row, several, why), file);
    SDL_RWops* in = SDL_RWFromConstMem(file->data(), int(file->size()));
    test::SurfacePtr decoded(IMG_LoadPNG_RW(in), &SDL_FreeSurface);
    SDL_RWclose(in);
    ASSERT_TRUE(decoded) << IMG_GetError();
    ASSERT_EQ(decoded->format->format, SDL_PIXELFORMAT_ABGR8888);  // R, G, B, A bytes
    // Counts differing rows, so that a mismatch gives one failure instead of one for each row.
    int differing = 0;
    for (int y = 0; y < height; ++y)
      differing += std::memcmp(static_cast<const uint8_t*>(decoded->pixels) + y * decoded->pitch,
                               &rgba[size_t(y) * size_t(width) * 4], size_t(width) * 4) != 0;
    EXPECT_EQ(differing, 0);
    const std::optional<PremultipliedImage> image = decodePlainPng(*file);
    ASSERT_TRUE(image);
    // The one-pass decoder premultiplies, so its pixels are compared with the premultiplied
    // SDL_image ones and not with rgba.
    EXPECT_EQ(pixelsOf(*image), decodedBySdlImage(*file));
  }
}

TEST(PngBytes, AnEmptyPictureIsRefused) {
  std::string why;
  WorkerPool pool(1);
  // The row callback can stay empty, as a picture of width 0 has no pixels to supply.
  EXPECT_FALSE(pngBytes(
      0, 5, [](int, uint8_t*) {}, pool, why));
  EXPECT_EQ(why, "the picture is empty");
}

}  // namespace
